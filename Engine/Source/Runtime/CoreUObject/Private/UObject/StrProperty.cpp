#include "UObject/StrProperty.h"

#include "PropertyText.h"

namespace
{
// NSLOCTEXT("Namespace", "Key", "Source"), LOCTEXT("Key", "Source") and INVTEXT("Source"): the last string is the text.
const TCHAR* ReadLocalizedText(const TCHAR* Buffer, FString& OutNamespace, FString& OutKey, FString& OutSource)
{
	const FString Rest(Buffer);
	int32 Open = INDEX_NONE;
	if (!Rest.FindChar('(', Open))
	{
		return nullptr;
	}
	TArray<FString> Strings;
	const TCHAR* Cursor = PropertyText::SkipWhitespace(Buffer + Open + 1);
	while (*Cursor == '"')
	{
		FString Part;
		Cursor = PropertyText::ReadQuotedString(Cursor, Part);
		if (!Cursor)
		{
			return nullptr;
		}
		Strings.Add(Part);
		Cursor = PropertyText::SkipWhitespace(Cursor);
		if (*Cursor == ',')
		{
			Cursor = PropertyText::SkipWhitespace(Cursor + 1);
		}
	}
	if (*Cursor != ')' || Strings.Num() == 0)
	{
		return nullptr;
	}
	OutSource = Strings.Last();
	OutKey = Strings.Num() >= 2 ? Strings[Strings.Num() - 2] : FString();
	OutNamespace = Strings.Num() >= 3 ? Strings[0] : FString();
	return Cursor + 1;
}
} // namespace

bool UStrProperty::Identical(const void* A, const void* B, uint32) const
{
	return GetPropertyValue(A).Equals(GetPropertyValue(B), ESearchCase::CaseSensitive);
}

void UStrProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void*, UObject*, int32 PortFlags) const
{
	const FString& Value = GetPropertyValue(PropertyValue);
	ValueStr += (PortFlags & PPF_Delimited) ? PropertyText::Quote(Value) : Value;
}

const TCHAR* UStrProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject*) const
{
	FString Value;
	const TCHAR* End = PropertyText::ReadValue(Buffer, Value, (PortFlags & PPF_Delimited) != 0);
	if (End)
	{
		GetPropertyValue(Data) = Value;
	}
	return End;
}

void UNameProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void*, UObject*, int32 PortFlags) const
{
	const FString Value = GetPropertyValue(PropertyValue).ToString();
	const bool bNeedsQuotes =
	    (PortFlags & PPF_Delimited) && (Value.Contains(TEXT(",")) || Value.Contains(TEXT(")")) || Value.Contains(TEXT("\"")) ||
	                                    Value.Contains(TEXT(" ")) || Value.Contains(TEXT("(")));
	ValueStr += bNeedsQuotes ? PropertyText::Quote(Value) : Value;
}

const TCHAR* UNameProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject*) const
{
	FString Value;
	const TCHAR* End = PropertyText::ReadValue(Buffer, Value, (PortFlags & PPF_Delimited) != 0);
	if (End)
	{
		GetPropertyValue(Data) = FName(*Value);
	}
	return End;
}

bool UTextProperty::Identical(const void* A, const void* B, uint32) const
{
	return GetPropertyValue(A).ToString().Equals(GetPropertyValue(B).ToString(), ESearchCase::CaseSensitive);
}

void UTextProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void*, UObject*, int32 PortFlags) const
{
	const FString& Value = GetPropertyValue(PropertyValue).ToString();
	ValueStr += (PortFlags & PPF_Delimited) ? PropertyText::Quote(Value) : Value;
}

const TCHAR* UTextProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject*) const
{
	const FString Rest(Buffer);
	if (Rest.StartsWith(TEXT("NSLOCTEXT"), ESearchCase::CaseSensitive) || Rest.StartsWith(TEXT("LOCTEXT"), ESearchCase::CaseSensitive) ||
	    Rest.StartsWith(TEXT("INVTEXT"), ESearchCase::CaseSensitive))
	{
		FString Namespace;
		FString Key;
		FString Source;
		const TCHAR* End = ReadLocalizedText(Buffer, Namespace, Key, Source);
		if (End)
		{
			GetPropertyValue(Data) = Key.IsEmpty() ? FText::FromString(Source) : FText(Namespace, Key, Source);
		}
		return End;
	}
	FString Value;
	const TCHAR* End = PropertyText::ReadValue(Buffer, Value, (PortFlags & PPF_Delimited) != 0);
	if (End)
	{
		GetPropertyValue(Data) = FText::FromString(Value);
	}
	return End;
}
