#pragma once

#include "Misc/OutputDevice.h"
#include "UObject/Struct.h"

#include <new>

// What a C++ struct tells the property system about itself beyond its fields. Specialise for a struct that
// exports or imports its own text form, or that can be copied or compared as a whole.
struct TStructOpsTypeTraitsBase
{
	enum
	{
		WithZeroConstructor = false,
		WithCopy = false,
		WithIdentical = false,
		WithExportTextItem = false, // bool ExportTextItem(FString& ValueStr, const T& DefaultValue, UObject* Parent, int32 PortFlags,
		                            // UObject* ExportRootScope) const
		WithImportTextItem = false, // bool ImportTextItem(const TCHAR*& Buffer, int32 PortFlags, UObject* Parent, FOutputDevice* ErrorText)
	};
};
template <class CPPSTRUCT>
struct TStructOpsTypeTraits : public TStructOpsTypeTraitsBase
{
};

// The reflected form of a USTRUCT: its fields plus the C++ operations of the native type.
class COREUOBJECT_API UScriptStruct : public UStruct
{
	DECLARE_CLASS(UScriptStruct, UStruct, CLASS_Native | CLASS_Intrinsic, 0, CoreUObject, COREUOBJECT_API)

public:
	// Type-erased construction, destruction and optional whole-value operations of a native struct.
	struct ICppStructOps
	{
		ICppStructOps(int32 InSize, int32 InAlignment) : Size(InSize), Alignment(InAlignment) {}
		virtual ~ICppStructOps() = default;
		virtual bool HasZeroConstructor() = 0;
		virtual void Construct(void* Dest) = 0;
		virtual void Destruct(void* Dest) = 0;
		virtual bool HasCopy() = 0;
		virtual bool Copy(void* Dest, const void* Src, int32 ArrayDim) = 0;
		virtual bool HasIdentical() = 0;
		virtual bool Identical(const void* A, const void* B, bool& bOutResult) = 0;
		virtual bool HasExportTextItem() = 0;
		virtual bool ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
		                            int32 PortFlags, UObject* ExportRootScope) = 0;
		virtual bool HasImportTextItem() = 0;
		virtual bool ImportTextItem(const TCHAR*& Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) = 0;
		int32 GetSize() const { return Size; }
		int32 GetAlignment() const { return Alignment; }

	private:
		int32 Size;
		int32 Alignment;
	};

	template <class CPPSTRUCT>
	struct TCppStructOps : public ICppStructOps
	{
		typedef TStructOpsTypeTraits<CPPSTRUCT> TTraits;
		TCppStructOps() : ICppStructOps(sizeof(CPPSTRUCT), alignof(CPPSTRUCT)) {}
		virtual bool HasZeroConstructor() override { return TTraits::WithZeroConstructor; }
		virtual void Construct(void* Dest) override { ::new (Dest) CPPSTRUCT(); }
		virtual void Destruct(void* Dest) override { static_cast<CPPSTRUCT*>(Dest)->~CPPSTRUCT(); }
		virtual bool HasCopy() override { return TTraits::WithCopy; }
		virtual bool Copy(void* Dest, const void* Src, int32 ArrayDim) override
		{
			if constexpr (TTraits::WithCopy)
			{
				for (int32 Index = 0; Index < ArrayDim; ++Index)
				{
					static_cast<CPPSTRUCT*>(Dest)[Index] = static_cast<const CPPSTRUCT*>(Src)[Index];
				}
				return true;
			}
			return false;
		}
		virtual bool HasIdentical() override { return TTraits::WithIdentical; }
		virtual bool Identical(const void* A, const void* B, bool& bOutResult) override
		{
			if constexpr (TTraits::WithIdentical)
			{
				bOutResult = *static_cast<const CPPSTRUCT*>(A) == *static_cast<const CPPSTRUCT*>(B);
				return true;
			}
			return false;
		}
		virtual bool HasExportTextItem() override { return TTraits::WithExportTextItem; }
		virtual bool ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
		                            int32 PortFlags, UObject* ExportRootScope) override
		{
			if constexpr (TTraits::WithExportTextItem)
			{
				const CPPSTRUCT* Default = static_cast<const CPPSTRUCT*>(DefaultValue);
				return static_cast<const CPPSTRUCT*>(PropertyValue)
				    ->ExportTextItem(ValueStr, Default ? *Default : CPPSTRUCT(), Parent, PortFlags, ExportRootScope);
			}
			return false;
		}
		virtual bool HasImportTextItem() override { return TTraits::WithImportTextItem; }
		virtual bool ImportTextItem(const TCHAR*& Buffer, void* Data, int32 PortFlags, UObject* OwnerObject,
		                            FOutputDevice* ErrorText) override
		{
			if constexpr (TTraits::WithImportTextItem)
			{
				return static_cast<CPPSTRUCT*>(Data)->ImportTextItem(Buffer, PortFlags, OwnerObject, ErrorText);
			}
			return false;
		}
	};

	// Hands over the operations of a native struct by its registered name (the C++ name without its F); the
	// struct picks them up when it is linked. Takes ownership.
	static void DeferCppStructOps(FName Target, ICppStructOps* InCppStructOps);

	UScriptStruct(const FPostConstructInitializeProperties& PCIP);
	UScriptStruct(const FPostConstructInitializeProperties& PCIP, UScriptStruct* InSuperStruct, ICppStructOps* InCppStructOps,
	              EStructFlags InStructFlags, SIZE_T ExplicitSize, SIZE_T ExplicitAlignment);

	virtual void Link(bool bRelinkExistingProperties) override;
	void PrepareCppStructOps();
	ICppStructOps* GetCppStructOps() const { return CppStructOps; }

	// A value of this struct: constructed, destroyed, copied and compared through its native operations when it has
	// them, field by field otherwise.
	void InitializeScriptStruct(void* Dest, int32 ArrayDim = 1) const;
	void DestroyScriptStruct(void* Dest, int32 ArrayDim = 1) const;
	void CopyScriptStruct(void* Dest, const void* Src, int32 ArrayDim = 1) const;
	bool CompareScriptStruct(const void* A, const void* B, uint32 PortFlags = 0) const;

	EStructFlags StructFlags = STRUCT_NoFlags;

private:
	ICppStructOps* CppStructOps = nullptr;
};
