#pragma once

#include "UObject/Field.h"

// A reflected enum: its entry names with their values, in declaration order, ending with the generated "_MAX"
// entry. Namespaced and enum class entries are named "EName::Entry"; short names leave out "EName::".
class COREUOBJECT_API UEnum : public UField
{
	DECLARE_CLASS(UEnum, UField, CLASS_Native | CLASS_Intrinsic, 0, CoreUObject, COREUOBJECT_API)

public:
	enum class ECppForm
	{
		Regular,
		Namespaced,
		EnumClass,
	};

	UEnum(const FPostConstructInitializeProperties& PCIP);

	// Replaces the entries; adds "<Prefix>_MAX" (one past the largest value) unless the last entry is one.
	bool SetEnums(const TArray<TPair<FName, int64>>& InNames, ECppForm InCppForm, bool bAddMaxKeyIfMissing = true);

	int32 NumEnums() const { return Names.Num(); }
	ECppForm GetCppForm() const { return CppForm; }
	FName GetNameByIndex(int32 Index) const;
	int64 GetValueByIndex(int32 Index) const;
	FName GetNameByValue(int64 Value) const;
	// INDEX_NONE when there is no such entry. The name must be the full one.
	int32 GetIndexByName(FName InName) const;
	int64 GetValueByName(FName InName) const;
	int32 GetIndexByValue(int64 Value) const;
	// Short names ("Asphalt"); empty for an invalid index or value.
	FString GetNameStringByIndex(int32 Index) const;
	FString GetNameStringByValue(int64 Value) const;
	FString GetEnumName(int32 Index) const { return GetNameStringByIndex(Index); }
	int32 FindEnumIndex(FName InName) const { return GetIndexByName(InName); }
	// Accepts the short or the full name; INDEX_NONE when there is no such entry.
	int64 GetValueByNameString(const FString& InName) const;
	int64 GetMaxEnumValue() const;
	bool IsValidEnumValue(int64 Value) const { return GetIndexByValue(Value) != INDEX_NONE; }
	bool IsValidEnumName(FName InName) const { return GetIndexByName(InName) != INDEX_NONE; }

	// The common prefix of the entries up to its last underscore, or the enum's name.
	FString GenerateEnumPrefix() const;
	// Prefixes "EName::" for namespaced and enum class forms.
	FString GenerateFullEnumName(const TCHAR* InEnumName) const;

private:
	TArray<TPair<FName, int64>> Names;
	ECppForm CppForm = ECppForm::Regular;
};
