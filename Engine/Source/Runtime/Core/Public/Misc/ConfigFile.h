#pragma once

#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/UnrealString.h"
#include "CoreTypes.h"

// One [Section] of a configuration: entries in file order. A key may hold several values, which makes it an array.
// Keys ignore case; values are compared exactly.
class FConfigSection
{
public:
	struct FEntry
	{
		FString Key;
		FString Value;
	};

	// The first value of the key, or null. The pointer is valid until the section changes.
	const FString* Find(const FString& Key) const;
	// All values of the key in order; returns how many.
	int32 MultiFind(const FString& Key, TArray<FString>& OutValues) const;
	bool Contains(const FString& Key) const { return Find(Key) != nullptr; }
	int32 Num() const { return Entries.Num(); }
	const TArray<FEntry>& GetEntries() const { return Entries; }

	// Key=Value: the key's values become just this one, where the key first stood.
	void Set(const FString& Key, const FString& Value) { SetValues(Key, TArray<FString>{Value}); }
	// The key's values become these, where the key first stood (at the end for a new key).
	void SetValues(const FString& Key, const TArray<FString>& Values);
	// .Key=Value: appends even when the pair is already there.
	void Add(const FString& Key, const FString& Value);
	// +Key=Value: appends unless the pair is already there.
	void AddUnique(const FString& Key, const FString& Value);
	// -Key=Value: removes every entry with this key and value; returns how many.
	int32 RemovePair(const FString& Key, const FString& Value);
	// !Key=...: removes every value of the key; returns how many.
	int32 Remove(const FString& Key);
	void Empty() { Entries.Reset(); }

private:
	TArray<FEntry> Entries;
};

// The sections of a configuration, in the order they first appeared. Section names ignore case.
//
// Text form, one statement a line: [Section], Key=Value, +Key=Value, -Key=Value, .Key=Value, !Key=ClearArray
// (see FConfigSection for what each does); lines starting with ; or # are comments. A value in double quotes keeps
// its blanks, and inside quotes \" \\ and \n stand for a quote, a backslash and a line break. A value starting
// with '(' is a struct in property text form and must close all its parentheses.
class FConfigFile
{
public:
	// Applies one file's text on top of the current contents. A line that is no statement, comment or blank
	// (binary garbage, a cut-off struct, a key before any section) is logged as a warning naming SourceName and the
	// line number, and skipped; after a damaged section header, the lines up to the next header are skipped too.
	// Returns the number of damaged lines.
	int32 ProcessInputFileContents(const FString& Contents, const FString& SourceName);

	FConfigSection* FindSection(const FString& Name);
	const FConfigSection* FindSection(const FString& Name) const;
	FConfigSection& FindOrAddSection(const FString& Name);
	void GetSectionNames(TArray<FString>& OutNames) const;
	int32 NumSections() const { return Sections.Num(); }
	void Empty() { Sections.Empty(); }

	// The text that, applied on top of Base, gives this configuration: only the keys whose values differ. A plain
	// key that changed is written as Key=Value; an array that changed (or a key that is gone) as !Key=ClearArray
	// followed by its values.
	FString MakeDifferenceText(const FConfigFile& Base) const;

private:
	TMap<FString, FConfigSection> Sections;
};
