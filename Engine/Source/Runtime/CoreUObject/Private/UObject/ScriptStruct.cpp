#include "UObject/ScriptStruct.h"

#include "UObject/Property.h"

#include <memory>
#include <unordered_map>

namespace
{
struct FNameHasher
{
	SIZE_T operator()(const FName& Name) const { return GetTypeHash(Name); }
};

std::unordered_map<FName, std::unique_ptr<UScriptStruct::ICppStructOps>, FNameHasher>& DeferredCppStructOps()
{
	static std::unordered_map<FName, std::unique_ptr<UScriptStruct::ICppStructOps>, FNameHasher> Ops;
	return Ops;
}
} // namespace

void UScriptStruct::DeferCppStructOps(FName Target, ICppStructOps* InCppStructOps)
{
	DeferredCppStructOps()[Target].reset(InCppStructOps);
}

UScriptStruct::UScriptStruct(const FPostConstructInitializeProperties& PCIP) : UStruct(PCIP) {}

UScriptStruct::UScriptStruct(const FPostConstructInitializeProperties& PCIP, UScriptStruct* InSuperStruct, ICppStructOps* InCppStructOps,
                             EStructFlags InStructFlags, SIZE_T ExplicitSize, SIZE_T ExplicitAlignment)
    : UStruct(PCIP, InSuperStruct, ExplicitSize, ExplicitAlignment), StructFlags(InStructFlags), CppStructOps(InCppStructOps)
{
}

void UScriptStruct::PrepareCppStructOps()
{
	if (CppStructOps)
	{
		return;
	}
	auto Found = DeferredCppStructOps().find(GetFName());
	if (Found != DeferredCppStructOps().end())
	{
		CppStructOps = Found->second.get();
	}
	if (CppStructOps)
	{
		PropertiesSize = CppStructOps->GetSize();
		MinAlignment = CppStructOps->GetAlignment();
		if (CppStructOps->HasZeroConstructor())
		{
			StructFlags |= STRUCT_ZeroConstructor;
		}
		if (CppStructOps->HasCopy())
		{
			StructFlags |= STRUCT_CopyNative;
		}
		if (CppStructOps->HasExportTextItem())
		{
			StructFlags |= STRUCT_ExportTextItemNative;
		}
		if (CppStructOps->HasImportTextItem())
		{
			StructFlags |= STRUCT_ImportTextItemNative;
		}
	}
}

void UScriptStruct::Link(bool bRelinkExistingProperties)
{
	UStruct::Link(bRelinkExistingProperties);
	PrepareCppStructOps();
}

void UScriptStruct::InitializeScriptStruct(void* Dest, int32 ArrayDim) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		void* Element = (uint8*)Dest + Index * PropertiesSize;
		if (CppStructOps)
		{
			CppStructOps->Construct(Element);
		}
		else
		{
			InitializeStruct(Element);
		}
	}
}

void UScriptStruct::DestroyScriptStruct(void* Dest, int32 ArrayDim) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		void* Element = (uint8*)Dest + Index * PropertiesSize;
		if (CppStructOps)
		{
			CppStructOps->Destruct(Element);
		}
		else
		{
			DestroyStruct(Element);
		}
	}
}

void UScriptStruct::CopyScriptStruct(void* Dest, const void* Src, int32 ArrayDim) const
{
	if (CppStructOps && CppStructOps->HasCopy() && CppStructOps->Copy(Dest, Src, ArrayDim))
	{
		return;
	}
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		CopyStructProperties((uint8*)Dest + Index * PropertiesSize, (const uint8*)Src + Index * PropertiesSize);
	}
}

bool UScriptStruct::CompareScriptStruct(const void* A, const void* B, uint32 PortFlags) const
{
	bool bResult = false;
	if (CppStructOps && CppStructOps->HasIdentical() && CppStructOps->Identical(A, B, bResult))
	{
		return bResult;
	}
	for (UProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
		{
			if (!Property->Identical_InContainer(A, B, Index, PortFlags))
			{
				return false;
			}
		}
	}
	return true;
}
