#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"

enum EName
{
	NAME_None = 0,
};

enum EFindName
{
	FNAME_Find, // only look the name up; an unknown name gives NAME_None
	FNAME_Add,
};

// A case-insensitive interned name with a number suffix. "Letter_2" is stored as the plain name "Letter" with the
// number 3 (the suffix plus one); number 0 means no suffix. A suffix with a leading zero ("Letter_02") stays part of
// the plain name. The text keeps the casing of the first time a name was made. Names are safe to make from any thread.
class FName
{
public:
	FName() = default;
	FName(EName) {}
	FName(const TCHAR* Name, EFindName FindType = FNAME_Add);
	FName(const FString& Name, EFindName FindType = FNAME_Add) : FName(*Name, FindType) {}
	FName(const TCHAR* Name, int32 InNumber);
	FName(FName Other, int32 InNumber) : ComparisonIndex(Other.ComparisonIndex), DisplayIndex(Other.DisplayIndex), Number(InNumber) {}

	bool IsNone() const { return ComparisonIndex == 0 && Number == 0; }
	bool IsValid() const { return true; }
	int32 GetComparisonIndex() const { return ComparisonIndex; }
	int32 GetDisplayIndex() const { return DisplayIndex; }
	int32 GetNumber() const { return Number; }
	void SetNumber(int32 InNumber) { Number = InNumber; }

	FString ToString() const;
	FString GetPlainNameString() const;
	void AppendString(FString& Out) const { Out += ToString(); }

	bool operator==(const FName& Other) const { return ComparisonIndex == Other.ComparisonIndex && Number == Other.Number; }
	bool operator!=(const FName& Other) const { return !(*this == Other); }
	bool operator==(EName Other) const { return *this == FName(Other); }
	bool operator!=(EName Other) const { return !(*this == Other); }
	// Compares the texts, ignoring case.
	int32 Compare(const FName& Other) const;
	// An arbitrary but stable order, for use as a sort key.
	bool FastLess(const FName& Other) const
	{
		return ComparisonIndex != Other.ComparisonIndex ? ComparisonIndex < Other.ComparisonIndex : Number < Other.Number;
	}
	bool operator<(const FName& Other) const { return Compare(Other) < 0; }

	// Number of distinct plain names made so far.
	static int32 GetNameTableSize();

private:
	int32 ComparisonIndex = 0;
	int32 DisplayIndex = 0;
	int32 Number = 0;
};

inline uint32 GetTypeHash(const FName& Name)
{
	return static_cast<uint32>(Name.GetComparisonIndex()) * 2654435761u + static_cast<uint32>(Name.GetNumber());
}

inline std::ostream& operator<<(std::ostream& Stream, const FName& Name)
{
	return Stream << Name.ToString();
}

#define NAME_NO_NUMBER_INTERNAL 0
