#include "UObject/Enum.h"

UEnum::UEnum(const FPostConstructInitializeProperties& PCIP) : UField(PCIP) {}

bool UEnum::SetEnums(const TArray<TPair<FName, int64>>& InNames, ECppForm InCppForm, bool bAddMaxKeyIfMissing)
{
	Names = InNames;
	CppForm = InCppForm;
	if (bAddMaxKeyIfMissing)
	{
		const bool bHasMax = Names.Num() > 0 && Names.Last().Key.ToString().EndsWith(TEXT("_MAX"));
		if (!bHasMax)
		{
			const FName MaxName(*GenerateFullEnumName(*(GenerateEnumPrefix() + TEXT("_MAX"))));
			Names.Add(TPair<FName, int64>{MaxName, GetMaxEnumValue() + 1});
		}
	}
	return true;
}

FName UEnum::GetNameByIndex(int32 Index) const
{
	return Names.IsValidIndex(Index) ? Names[Index].Key : FName(NAME_None);
}

int64 UEnum::GetValueByIndex(int32 Index) const
{
	return Names.IsValidIndex(Index) ? Names[Index].Value : INDEX_NONE;
}

FName UEnum::GetNameByValue(int64 Value) const
{
	return GetNameByIndex(GetIndexByValue(Value));
}

int32 UEnum::GetIndexByName(FName InName) const
{
	for (int32 Index = 0; Index < Names.Num(); ++Index)
	{
		if (Names[Index].Key == InName)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

int64 UEnum::GetValueByName(FName InName) const
{
	const int32 Index = GetIndexByName(InName);
	return Index == INDEX_NONE ? INDEX_NONE : Names[Index].Value;
}

int32 UEnum::GetIndexByValue(int64 Value) const
{
	for (int32 Index = 0; Index < Names.Num(); ++Index)
	{
		if (Names[Index].Value == Value)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

FString UEnum::GetNameStringByIndex(int32 Index) const
{
	if (!Names.IsValidIndex(Index))
	{
		return FString();
	}
	const FString Full = Names[Index].Key.ToString();
	FString Left;
	FString Right;
	if (CppForm != ECppForm::Regular && Full.Split(TEXT("::"), &Left, &Right))
	{
		return Right;
	}
	return Full;
}

FString UEnum::GetNameStringByValue(int64 Value) const
{
	return GetNameStringByIndex(GetIndexByValue(Value));
}

int64 UEnum::GetValueByNameString(const FString& InName) const
{
	const FString Trimmed = InName.TrimStartAndEnd();
	for (int32 Index = 0; Index < Names.Num(); ++Index)
	{
		if (Names[Index].Key.ToString().Equals(Trimmed, ESearchCase::IgnoreCase) ||
		    GetNameStringByIndex(Index).Equals(Trimmed, ESearchCase::IgnoreCase))
		{
			return Names[Index].Value;
		}
	}
	return INDEX_NONE;
}

int64 UEnum::GetMaxEnumValue() const
{
	int64 Max = -1;
	for (const TPair<FName, int64>& Entry : Names)
	{
		if (Entry.Value > Max)
		{
			Max = Entry.Value;
		}
	}
	return Max;
}

FString UEnum::GenerateEnumPrefix() const
{
	FString Prefix;
	if (Names.Num() > 0)
	{
		Prefix = Names[0].Key.ToString();
		for (int32 Index = 1; Index < Names.Num(); ++Index)
		{
			const FString Entry = Names[Index].Key.ToString();
			while (Prefix.Len() > 0 && !Entry.StartsWith(Prefix, ESearchCase::CaseSensitive))
			{
				Prefix = Prefix.LeftChop(1);
			}
		}
		int32 Underscore = INDEX_NONE;
		if (Prefix.FindLastChar('_', Underscore) && Underscore > 0)
		{
			Prefix = Prefix.Left(Underscore);
		}
		else
		{
			// Entries that do not share an underscore-separated prefix: the max entry uses the enum's name.
			Prefix.Empty();
		}
	}
	if (Prefix.IsEmpty())
	{
		Prefix = GetName();
	}
	return Prefix;
}

FString UEnum::GenerateFullEnumName(const TCHAR* InEnumName) const
{
	if (CppForm == ECppForm::Regular)
	{
		return FString(InEnumName);
	}
	return GetName() + TEXT("::") + InEnumName;
}
