#pragma once

#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "CoreTypes.h"

// File-system operations on real paths. Every call reports failure through its result and never throws; none logs.
// Safe from any thread (each call is one or a few system calls).
class IFileManager
{
public:
	static IFileManager& Get();

	bool FileExists(const TCHAR* Filename) const;
	bool DirectoryExists(const TCHAR* Path) const;
	// Size in bytes, or -1 when there is no such file.
	int64 FileSize(const TCHAR* Filename) const;
	// With Tree, makes every missing parent too. True when the directory exists afterwards.
	bool MakeDirectory(const TCHAR* Path, bool Tree = false);
	// True when the file is gone afterwards; with RequireExists, false also when it was not there.
	bool Delete(const TCHAR* Filename, bool RequireExists = false);
	// Renames Src to Dest; with Replace an existing Dest is replaced in one step (rename(2) semantics).
	bool Move(const TCHAR* Dest, const TCHAR* Src, bool Replace = true);
	// With Tree, removes everything below Path as well.
	bool DeleteDirectory(const TCHAR* Path, bool RequireExists = false, bool Tree = false);
	// Names (not paths) of the regular files in Directory whose extension is Extension ("ini" or ".ini"; empty: all),
	// sorted.
	void FindFiles(TArray<FString>& FoundFiles, const TCHAR* Directory, const TCHAR* Extension) const;
};
