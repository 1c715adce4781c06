#include "UObject/ArrayProperty.h"

#include "PropertyText.h"

#include <memory>

UArrayProperty::UArrayProperty(const FPostConstructInitializeProperties& PCIP, ECppProperty, int32 InOffset, uint64 InFlags,
                               const FScriptArrayOps& InOps)
    : UProperty(PCIP, EC_CppProperty, InOffset, InFlags), Ops(&InOps)
{
	ElementSize = InOps.ArraySize;
}

void UArrayProperty::AddCppProperty(UProperty* Property)
{
	checkf(!Inner, TEXT("Array %s already has an element property"), *GetName());
	Inner = Property;
}

void UArrayProperty::LinkInternal()
{
	check(Inner);
	Inner->LinkInternal();
	ElementSize = Ops->ArraySize;
}

bool UArrayProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	const int32 Count = Num(A);
	if (Count != Num(B))
	{
		return false;
	}
	for (int32 Index = 0; Index < Count; ++Index)
	{
		if (!Inner->Identical(GetElement(A, Index), GetElement(B, Index), PortFlags))
		{
			return false;
		}
	}
	return true;
}

void UArrayProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void*, UObject* Parent, int32 PortFlags) const
{
	ValueStr += TEXT("(");
	const int32 Count = Num(PropertyValue);
	for (int32 Index = 0; Index < Count; ++Index)
	{
		if (Index > 0)
		{
			ValueStr += TEXT(",");
		}
		Inner->ExportTextItem(ValueStr, GetElement(PropertyValue, Index), nullptr, Parent, PortFlags | PPF_Delimited);
	}
	ValueStr += TEXT(")");
}

bool UArrayProperty::ContainsObjectReference() const
{
	return Inner->ContainsObjectReference();
}

void UArrayProperty::AddReferencedObjectsInValue(void* Value, FReferenceCollector& Collector, const UObject* Referencer) const
{
	const int32 Count = Num(Value);
	for (int32 Index = 0; Index < Count; ++Index)
	{
		Inner->AddReferencedObjectsInValue(GetElement(Value, Index), Collector, Referencer);
	}
}

void UArrayProperty::CopyValuesInternal(void* Dest, const void* Src, int32 Count) const
{
	for (int32 Index = 0; Index < Count; ++Index)
	{
		Ops->Copy((uint8*)Dest + Index * ElementSize, (const uint8*)Src + Index * ElementSize);
	}
}

void UArrayProperty::InitializeValueInternal(void* Dest) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		Ops->Construct((uint8*)Dest + Index * ElementSize);
	}
}

void UArrayProperty::DestroyValueInternal(void* Dest) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		Ops->Destruct((uint8*)Dest + Index * ElementSize);
	}
}

const TCHAR* UArrayProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject) const
{
	if (*Buffer != '(')
	{
		return nullptr;
	}
	// Read into a new array, so that a damaged value leaves the array as it was.
	std::unique_ptr<uint8[]> Storage(new uint8[static_cast<SIZE_T>(Ops->ArraySize)]());
	void* Result = Storage.get();
	Ops->Construct(Result);
	const TCHAR* Cursor = PropertyText::SkipWhitespace(Buffer + 1);
	bool bOk = true;
	while (*Cursor != ')')
	{
		const int32 Index = Num(Result);
		SetNum(Result, Index + 1);
		Cursor = Inner->ImportText(Cursor, GetElement(Result, Index), PortFlags | PPF_Delimited, OwnerObject);
		Cursor = Cursor ? PropertyText::SkipListSeparator(Cursor) : nullptr;
		if (!Cursor)
		{
			bOk = false;
			break;
		}
	}
	if (bOk)
	{
		Ops->Copy(Data, Result);
	}
	Ops->Destruct(Result);
	return bOk ? Cursor + 1 : nullptr;
}
