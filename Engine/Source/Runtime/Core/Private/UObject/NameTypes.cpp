/*
 * Interns names, so that an FName carries a table index and a number in place of text. The text is
 * split into a plain part and a numeric suffix, and the lower-cased plain part is looked up in one
 * table guarded by a mutex. Entries are only added, so an index stays valid.
 */
#include "UObject/NameTypes.h"

#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

namespace
{
struct FNameTable
{
	std::mutex Mutex;
	// Slot 0 belongs to "None" and must agree with the 0 in the lookup below.
	std::deque<std::string> Entries{"None"};
	std::unordered_map<std::string, int32> ComparisonLookup{{"none", 0}};

	static FNameTable& Get()
	{
		static FNameTable Table;
		return Table;
	}
};

std::string Lowered(const std::string& Text)
{
	std::string Result = Text;
	for (char& C : Result)
	{
		C = FChar::ToLower(C);
	}
	return Result;
}

// Splits "Name_12" into ("Name", 13). Only a suffix of at most nine digits without a leading zero counts.
void SplitNumber(const std::string& Text, std::string& OutPlain, int32& OutNumber)
{
	OutPlain = Text;
	OutNumber = 0;
	const SIZE_T Underscore = Text.rfind('_');
	if (Underscore == std::string::npos || Underscore == 0 || Underscore + 1 >= Text.size())
	{
		return;
	}
	const std::string Digits = Text.substr(Underscore + 1);
	// A leading zero would be lost as a number, so "A_07" stays whole. Nine digits keep the value
	// plus one within int32.
	if (Digits.size() > 9 || (Digits.size() > 1 && Digits[0] == '0'))
	{
		return;
	}
	for (const char C : Digits)
	{
		if (!FChar::IsDigit(C))
		{
			return;
		}
	}
	OutPlain = Text.substr(0, Underscore);
	// Stored one higher so that 0 can mean no suffix: "A_0" gives 1.
	OutNumber = std::stoi(Digits) + 1;
}
} // namespace

FName::FName(const TCHAR* Name, EFindName FindType)
{
	if (!Name || !*Name)
	{
		return;
	}
	std::string Plain;
	int32 ParsedNumber = 0;
	SplitNumber(Name, Plain, ParsedNumber);
	FNameTable& Table = FNameTable::Get();
	std::lock_guard<std::mutex> Lock(Table.Mutex);
	const std::string Key = Lowered(Plain);
	auto Found = Table.ComparisonLookup.find(Key);
	if (Found == Table.ComparisonLookup.end())
	{
		if (FindType == FNAME_Find)
		{
			// A failed find adds nothing and leaves the members at their defaults.
			return;
		}
		const int32 NewIndex = static_cast<int32>(Table.Entries.size());
		Table.Entries.push_back(Plain);
		Found = Table.ComparisonLookup.emplace(Key, NewIndex).first;
	}
	ComparisonIndex = Found->second;
	// The first spelling wins: "NAME" made after "Name" also shows as "Name".
	DisplayIndex = Found->second;
	Number = ParsedNumber;
}

FName::FName(const TCHAR* Name, int32 InNumber) : FName(Name, FNAME_Add)
{
	// Replaces any parsed suffix and is taken in stored form, so 13 prints as "_12".
	Number = InNumber;
}

FString FName::GetPlainNameString() const
{
	FNameTable& Table = FNameTable::Get();
	std::lock_guard<std::mutex> Lock(Table.Mutex);
	return FString(Table.Entries[static_cast<SIZE_T>(DisplayIndex)]);
}

FString FName::ToString() const
{
	FString Result = GetPlainNameString();
	if (Number != 0)
	{
		Result += FString::Printf("_%d", Number - 1);
	}
	return Result;
}

int32 FName::Compare(const FName& Other) const
{
	if (ComparisonIndex == Other.ComparisonIndex)
	{
		return Number - Other.Number;
	}
	// Different names sort by text without regard to case, not by table index, so creation order
	// has no effect.
	return FCString::Stricmp(*GetPlainNameString(), *Other.GetPlainNameString());
}

int32 FName::GetNameTableSize()
{
	FNameTable& Table = FNameTable::Get();
	std::lock_guard<std::mutex> Lock(Table.Mutex);
	return static_cast<int32>(Table.Entries.size());
}
