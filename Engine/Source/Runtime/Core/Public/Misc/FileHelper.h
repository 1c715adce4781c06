#pragma once

#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "CoreTypes.h"

// Whole-file reads and writes. Text is UTF-8 bytes as they are; nothing is converted. Failures return false and
// leave the output empty; none logs, so the caller says what the file was for.
struct FFileHelper
{
	static bool LoadFileToArray(TArray<uint8>& Result, const TCHAR* Filename);
	static bool LoadFileToString(FString& Result, const TCHAR* Filename);
	// Replaces the file's contents; a failure part way can leave a partial file.
	static bool SaveArrayToFile(const TArray<uint8>& Array, const TCHAR* Filename);
	static bool SaveStringToFile(const FString& String, const TCHAR* Filename);
	// Writes <Filename>.tmp, flushes it to disk and renames it over Filename, so readers see the old file or the
	// new one, never a mix. On failure the old file is untouched and the temporary file removed.
	static bool SaveStringToFileAtomic(const FString& String, const TCHAR* Filename);
};
