#pragma once

#include "UObject/Property.h"

// A bool member, a one-bit bit field or a bool parameter. The byte and bit it occupies are found at construction by
// letting a generated setter set the bool on a zeroed block laid out like the container. Text form: True/False.
class COREUOBJECT_API UBoolProperty : public UProperty
{
	DECLARE_CLASS(UBoolProperty, UProperty, CLASS_Native | CLASS_Intrinsic, 0, CoreUObject, COREUOBJECT_API)

public:
	typedef bool TCppType;

	UBoolProperty(const FPostConstructInitializeProperties& PCIP);
	// SetBit sets the bool on a container; InContainerSize is the container's size, InElementSize the size of the
	// declared type (uint32 for `uint32 bFlag : 1`).
	UBoolProperty(const FPostConstructInitializeProperties& PCIP, ECppProperty, uint64 InFlags, void (*SetBit)(void*),
	              uint32 InContainerSize, uint32 InElementSize, bool bIsNativeBool);

	bool GetPropertyValue(const void* A) const { return (*((const uint8*)A + ByteOffset) & FieldMask) != 0; }
	void SetPropertyValue(void* A, bool Value) const
	{
		uint8* Byte = (uint8*)A + ByteOffset;
		*Byte = uint8((*Byte & ~FieldMask) | (Value ? ByteMask : 0));
	}
	bool GetPropertyValue_InContainer(const void* A, int32 ArrayIndex = 0) const
	{
		return GetPropertyValue(ContainerPtrToValuePtr<void>(A, ArrayIndex));
	}
	void SetPropertyValue_InContainer(void* A, bool Value, int32 ArrayIndex = 0) const
	{
		SetPropertyValue(ContainerPtrToValuePtr<void>(A, ArrayIndex), Value);
	}
	bool IsNativeBool() const { return FieldMask == 0xff; }
	uint8 GetByteOffset() const { return ByteOffset; }
	uint8 GetByteMask() const { return ByteMask; }

	virtual bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	virtual void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
	                            int32 PortFlags) const override;

protected:
	virtual void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const override;
	virtual void InitializeValueInternal(void* Dest) const override;
	virtual void DestroyValueInternal(void*) const override {}
	virtual const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject) const override;

private:
	uint8 ByteOffset = 0; // from Offset_Internal
	uint8 ByteMask = 1;
	uint8 FieldMask = 1;
};
