#include "UObject/BoolProperty.h"

#include "PropertyText.h"

#include <cctype>
#include <cstdlib>
#include <memory>

UBoolProperty::UBoolProperty(const FPostConstructInitializeProperties& PCIP) : UProperty(PCIP)
{
	ElementSize = sizeof(bool);
}

UBoolProperty::UBoolProperty(const FPostConstructInitializeProperties& PCIP, ECppProperty, uint64 InFlags, void (*SetBit)(void*),
                             uint32 InContainerSize, uint32 InElementSize, bool bIsNativeBool)
    : UProperty(PCIP, EC_CppProperty, 0, InFlags | CPF_IsPlainOldData | CPF_NoDestructor | CPF_ZeroConstructor)
{
	check(SetBit && InElementSize > 0);
	// Find the bool's byte and bit by setting it on a zeroed block laid out like the container.
	std::unique_ptr<uint8[]> Block(new uint8[InContainerSize]());
	SetBit(Block.get());
	uint32 ByteIndex = 0;
	while (ByteIndex < InContainerSize && Block[ByteIndex] == 0)
	{
		++ByteIndex;
	}
	checkf(ByteIndex < InContainerSize, TEXT("The setter of bool %s set no bit"), *GetName());
	const uint8 Mask = Block[ByteIndex];
	checkf((Mask & (Mask - 1)) == 0, TEXT("The setter of bool %s set more than one bit"), *GetName());
	ElementSize = static_cast<int32>(InElementSize);
	Offset_Internal = static_cast<int32>(ByteIndex - ByteIndex % InElementSize);
	ByteOffset = static_cast<uint8>(ByteIndex % InElementSize);
	ByteMask = Mask;
	FieldMask = bIsNativeBool ? 0xff : Mask;
}

bool UBoolProperty::Identical(const void* A, const void* B, uint32) const
{
	return GetPropertyValue(A) == GetPropertyValue(B);
}

void UBoolProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void*, UObject*, int32) const
{
	ValueStr += GetPropertyValue(PropertyValue) ? TEXT("True") : TEXT("False");
}

void UBoolProperty::CopyValuesInternal(void* Dest, const void* Src, int32 Count) const
{
	for (int32 Index = 0; Index < Count; ++Index)
	{
		SetPropertyValue((uint8*)Dest + Index * ElementSize, GetPropertyValue((const uint8*)Src + Index * ElementSize));
	}
}

void UBoolProperty::InitializeValueInternal(void* Dest) const
{
	SetPropertyValue(Dest, false);
}

const TCHAR* UBoolProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32, UObject*) const
{
	const TCHAR* End = Buffer;
	while (std::isalnum(static_cast<unsigned char>(*End)))
	{
		++End;
	}
	const FString Word(Buffer, static_cast<int32>(End - Buffer));
	static const TCHAR* const TrueWords[] = {TEXT("True"), TEXT("Yes"), TEXT("On"), TEXT("1")};
	static const TCHAR* const FalseWords[] = {TEXT("False"), TEXT("No"), TEXT("Off"), TEXT("0")};
	for (const TCHAR* Candidate : TrueWords)
	{
		if (Word.Equals(FString(Candidate), ESearchCase::IgnoreCase))
		{
			SetPropertyValue(Data, true);
			return End;
		}
	}
	for (const TCHAR* Candidate : FalseWords)
	{
		if (Word.Equals(FString(Candidate), ESearchCase::IgnoreCase))
		{
			SetPropertyValue(Data, false);
			return End;
		}
	}
	return nullptr;
}
