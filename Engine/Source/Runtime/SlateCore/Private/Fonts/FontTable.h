#pragma once

#include "CoreMinimal.h"

// Font names that come without a file, and the files behind them, read from the [Fonts] section of a small ini
// file of "Name=Path" lines. Names compare without case.
class FSlateFontTable
{
public:
	// A missing file leaves the table empty; a line that is not a section, a "Name=Path" pair, a comment or blank
	// is logged with its line number and skipped.
	void LoadFromFile(const FString& Filename);

	// The path for Name, or null.
	const FString* Find(const FString& Name) const { return Paths.Find(Name); }

private:
	TMap<FString, FString> Paths;
};
