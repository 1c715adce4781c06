#pragma once

#include "UObject/Class.h"

#include <new>

// Port flags of text export and import.
enum EPropertyPortFlags
{
	PPF_None = 0x00000000,
	PPF_Delimited = 0x00000002, // strings are quoted
};

// A reflected variable: a member of a class or struct, or a function parameter. It knows where its value lives in
// its container (Offset_Internal), how many elements it has (static arrays) and how to copy, compare, export and
// import one value.
class COREUOBJECT_API UProperty : public UField
{
	DECLARE_CLASS(UProperty, UField, CLASS_Abstract | CLASS_Native | CLASS_Intrinsic, 0, CoreUObject, COREUOBJECT_API)

public:
	UProperty(const FPostConstructInitializeProperties& PCIP);
	// The compiled-in form: adds itself to its outer (a struct, or a container property as its element).
	UProperty(const FPostConstructInitializeProperties& PCIP, ECppProperty, int32 InOffset, uint64 InFlags);

	int32 GetSize() const { return ArrayDim * ElementSize; }
	int32 GetOffset_ForInternal() const { return Offset_Internal; }
	int32 GetOffset_ForUFunction() const { return Offset_Internal; }
	bool HasAnyPropertyFlags(uint64 FlagsToCheck) const { return (PropertyFlags & FlagsToCheck) != 0; }
	bool HasAllPropertyFlags(uint64 FlagsToCheck) const { return (PropertyFlags & FlagsToCheck) == FlagsToCheck; }

	template <typename ValueType>
	ValueType* ContainerPtrToValuePtr(void* ContainerPtr, int32 ArrayIndex = 0) const
	{
		return (ValueType*)((uint8*)ContainerPtr + Offset_Internal + ElementSize * ArrayIndex);
	}
	template <typename ValueType>
	const ValueType* ContainerPtrToValuePtr(const void* ContainerPtr, int32 ArrayIndex = 0) const
	{
		return (const ValueType*)((const uint8*)ContainerPtr + Offset_Internal + ElementSize * ArrayIndex);
	}

	// Called once its owner is complete: element size of structs and arrays, property flags that follow from the type.
	virtual void LinkInternal() {}

	// Value operations. A "value" is one element; the complete value is ArrayDim elements.
	void CopySingleValue(void* Dest, const void* Src) const { CopyValuesInternal(Dest, Src, 1); }
	void CopyCompleteValue(void* Dest, const void* Src) const { CopyValuesInternal(Dest, Src, ArrayDim); }
	void CopyCompleteValue_InContainer(void* Dest, const void* Src) const
	{
		CopyCompleteValue(ContainerPtrToValuePtr<void>(Dest), ContainerPtrToValuePtr<void>(Src));
	}
	void InitializeValue(void* Dest) const { InitializeValueInternal(Dest); }
	void DestroyValue(void* Dest) const { DestroyValueInternal(Dest); }
	virtual bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const = 0;
	bool Identical_InContainer(const void* A, const void* B, int32 ArrayIndex = 0, uint32 PortFlags = 0) const
	{
		return Identical(ContainerPtrToValuePtr<void>(A, ArrayIndex), ContainerPtrToValuePtr<void>(B, ArrayIndex), PortFlags);
	}

	// Text form of one value, as config files and the text map format write it.
	virtual void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
	                            int32 PortFlags) const = 0;
	bool ExportText_Direct(FString& ValueStr, const void* Data, const void* Delta, UObject* Parent, int32 PortFlags) const;
	bool ExportText_InContainer(int32 Index, FString& ValueStr, const void* Data, const void* Delta, UObject* Parent, int32 PortFlags) const
	{
		return ExportText_Direct(ValueStr, ContainerPtrToValuePtr<void>(Data, Index),
		                         Delta ? ContainerPtrToValuePtr<void>(Delta, Index) : nullptr, Parent, PortFlags);
	}
	// Reads one value from Buffer into Data; returns the position after the value, or null when the text is not
	// a value of this property (Data is then left as it was).
	const TCHAR* ImportText(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject) const;

	// Garbage collection: whether values can hold strong object references, and reporting them.
	virtual bool ContainsObjectReference() const { return false; }
	virtual void AddReferencedObjectsInValue(void* Value, FReferenceCollector& Collector, const UObject* Referencer) const;
	void AddReferencedObjectsInContainer(void* Container, FReferenceCollector& Collector, const UObject* Referencer) const;

	int32 ArrayDim = 1;
	int32 ElementSize = 0;
	uint64 PropertyFlags = 0;
	// Index among the replicated properties of the owner class (set when the class links).
	uint16 RepIndex = 0;
	FName RepNotifyFunc;
	int32 Offset_Internal = 0;
	UProperty* PropertyLinkNext = nullptr;
	UProperty* NextRef = nullptr;

protected:
	virtual void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const = 0;
	virtual void InitializeValueInternal(void* Dest) const = 0;
	virtual void DestroyValueInternal(void* Dest) const = 0;
	virtual const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject) const = 0;
};

// The value operations of a property whose C++ type is InTCppType, done with that type's own operators.
template <typename InTCppType, class TInPropertyBaseClass>
class TProperty : public TInPropertyBaseClass
{
public:
	typedef InTCppType TCppType;

	TProperty(const FPostConstructInitializeProperties& PCIP) : TInPropertyBaseClass(PCIP) { this->ElementSize = sizeof(TCppType); }
	TProperty(const FPostConstructInitializeProperties& PCIP, ECppProperty, int32 InOffset, uint64 InFlags)
	    : TInPropertyBaseClass(PCIP, EC_CppProperty, InOffset, InFlags)
	{
		this->ElementSize = sizeof(TCppType);
		if constexpr (std::is_trivially_destructible_v<TCppType>)
		{
			this->PropertyFlags |= CPF_NoDestructor;
		}
		if constexpr (std::is_trivially_copyable_v<TCppType>)
		{
			this->PropertyFlags |= CPF_IsPlainOldData | CPF_ZeroConstructor;
		}
	}

	static TCppType& GetPropertyValue(void* A) { return *static_cast<TCppType*>(A); }
	static const TCppType& GetPropertyValue(const void* A) { return *static_cast<const TCppType*>(A); }
	static void SetPropertyValue(void* A, const TCppType& Value) { *static_cast<TCppType*>(A) = Value; }
	TCppType GetPropertyValue_InContainer(const void* A, int32 ArrayIndex = 0) const
	{
		return GetPropertyValue(this->template ContainerPtrToValuePtr<void>(A, ArrayIndex));
	}
	void SetPropertyValue_InContainer(void* A, const TCppType& Value, int32 ArrayIndex = 0) const
	{
		SetPropertyValue(this->template ContainerPtrToValuePtr<void>(A, ArrayIndex), Value);
	}

	virtual bool Identical(const void* A, const void* B, uint32) const override
	{
		if constexpr (requires(const TCppType& X) { X == X; })
		{
			return GetPropertyValue(A) == GetPropertyValue(B);
		}
		return false;
	}

protected:
	virtual void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const override
	{
		for (int32 Index = 0; Index < Count; ++Index)
		{
			static_cast<TCppType*>(Dest)[Index] = static_cast<const TCppType*>(Src)[Index];
		}
	}
	virtual void InitializeValueInternal(void* Dest) const override
	{
		for (int32 Index = 0; Index < this->ArrayDim; ++Index)
		{
			::new (static_cast<TCppType*>(Dest) + Index) TCppType();
		}
	}
	virtual void DestroyValueInternal(void* Dest) const override
	{
		for (int32 Index = 0; Index < this->ArrayDim; ++Index)
		{
			(static_cast<TCppType*>(Dest) + Index)->~TCppType();
		}
	}
};
