/*
 * Builds text from a namespace, key and source string held as shared immutable data, and fills
 * numbered placeholders.
 */
#include "Internationalization/Text.h"

FText::FText(const FString& Namespace, const FString& Key, const FString& Source)
    : Data(std::make_shared<const FTextData>(FTextData{Namespace, Key, Source}))
{
}

FText FText::FromString(const FString& String)
{
	return FText(FString(), FString(), String);
}

const FText& FText::GetEmpty()
{
	static const FText Empty;
	return Empty;
}

const FString& FText::ToString() const
{
	static const FString EmptyString;
	// Data can be null; the static string gives the returned reference something lasting to refer
	// to.
	return Data ? Data->Source : EmptyString;
}

FText FText::Format(const FText& Pattern, const FText& Arg0)
{
	// The result has an empty namespace and key, whatever Pattern had.
	return FromString(Pattern.ToString().Replace(TEXT("{0}"), *Arg0.ToString()));
}

FText FText::Format(const FText& Pattern, const FText& Arg0, const FText& Arg1)
{
	return FromString(Pattern.ToString().Replace(TEXT("{0}"), *Arg0.ToString()).Replace(TEXT("{1}"), *Arg1.ToString()));
}
