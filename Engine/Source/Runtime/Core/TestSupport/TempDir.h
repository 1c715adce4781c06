#pragma once

#include "CoreMinimal.h"
#include "HAL/FileManager.h"
#include "Misc/FileHelper.h"

#include <cstdlib>

// A fresh directory under /tmp, removed with everything in it when the object goes.
class FTempDir
{
public:
	FTempDir()
	{
		char Template[] = "/tmp/dunekart-test-XXXXXX";
		const char* Made = ::mkdtemp(Template);
		check(Made != nullptr);
		Path = FString(Made) + TEXT("/");
	}
	~FTempDir() { IFileManager::Get().DeleteDirectory(*Path, false, true); }
	FTempDir(const FTempDir&) = delete;
	FTempDir& operator=(const FTempDir&) = delete;

	// Writes Contents to the relative path, making its directories.
	FString Write(const FString& RelativePath, const FString& Contents) const
	{
		const FString Full = Path + RelativePath;
		int32 Slash = INDEX_NONE;
		if (Full.FindLastChar('/', Slash))
		{
			IFileManager::Get().MakeDirectory(*Full.Left(Slash), true);
		}
		check(FFileHelper::SaveStringToFile(Contents, *Full));
		return Full;
	}
	FString Read(const FString& RelativePath) const
	{
		FString Contents;
		FFileHelper::LoadFileToString(Contents, *(Path + RelativePath));
		return Contents;
	}

	FString Path;
};
