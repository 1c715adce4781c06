#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "Templates/SharedPointer.h"
#include "UObject/NameTypes.h"

#include <memory>

// A localisable text: the source string with the namespace and key under which a translation would be looked up.
// We ship one language, so the display string is the source string. Copies share the same immutable data.
class FText
{
public:
	FText() = default;
	FText(const FString& Namespace, const FString& Key, const FString& Source);

	static FText FromString(const FString& String);
	static FText FromName(const FName& Name) { return FromString(Name.ToString()); }
	static FText AsCultureInvariant(const FString& String) { return FromString(String); }
	static FText AsNumber(int32 Value) { return FromString(FString::FromInt(Value)); }
	static const FText& GetEmpty();
	// Replaces "{0}", "{1}" ... in the pattern by the arguments.
	static FText Format(const FText& Pattern, const FText& Arg0);
	static FText Format(const FText& Pattern, const FText& Arg0, const FText& Arg1);

	const FString& ToString() const;
	bool IsEmpty() const { return ToString().IsEmpty(); }
	bool EqualTo(const FText& Other) const { return ToString().Equals(Other.ToString()); }
	bool IdenticalTo(const FText& Other) const { return Data == Other.Data; }
	bool IsFromString() const { return Data && Data->Key.IsEmpty(); }

private:
	friend class FTextInspector;
	struct FTextData
	{
		FString Namespace;
		FString Key;
		FString Source;
	};
	std::shared_ptr<const FTextData> Data;
};

class FTextInspector
{
public:
	static FString GetNamespace(const FText& Text) { return Text.Data ? Text.Data->Namespace : FString(); }
	static FString GetKey(const FText& Text) { return Text.Data ? Text.Data->Key : FString(); }
	static const FString& GetSourceString(const FText& Text) { return Text.ToString(); }
};

#define NSLOCTEXT(Namespace, Key, Text) FText(TEXT(Namespace), TEXT(Key), TEXT(Text))
// Uses the LOCTEXT_NAMESPACE defined by the including source file.
#define LOCTEXT(Key, Text) FText(TEXT(LOCTEXT_NAMESPACE), TEXT(Key), TEXT(Text))
