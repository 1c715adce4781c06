/*
 * Moves whole files between disk and memory through C stdio, with one reader and one writer behind
 * the public load and save calls. A failed load leaves the caller's output empty. Plain saves
 * truncate the target in place, while the atomic save writes and syncs a sibling file and then
 * moves it over the target.
 */
#include "Misc/FileHelper.h"

#include "HAL/FileManager.h"

#include <cstdio>
#include <unistd.h>

namespace
{
bool ReadAll(const TCHAR* Filename, std::string& Out)
{
	Out.clear();
	std::FILE* File = std::fopen(Filename, "rb");
	if (!File)
	{
		return false;
	}
	char Buffer[65536];
	SIZE_T Count = 0;
	while ((Count = std::fread(Buffer, 1, sizeof(Buffer), File)) > 0)
	{
		Out.append(Buffer, Count);
	}
	// fread returns 0 both at end of file and on error, so only ferror tells a complete read from
	// a broken one.
	const bool bOk = std::ferror(File) == 0;
	std::fclose(File);
	if (!bOk)
	{
		Out.clear();
	}
	return bOk;
}

bool WriteAll(const TCHAR* Filename, const void* Data, SIZE_T Size, bool bSync)
{
	std::FILE* File = std::fopen(Filename, "wb");
	if (!File)
	{
		return false;
	}
	bool bOk = Size == 0 || std::fwrite(Data, 1, Size, File) == Size;
	// The call stands left of && so that it runs even after an earlier failure, and the file is
	// closed in every case.
	bOk = std::fflush(File) == 0 && bOk;
	if (bSync)
	{
		// fflush only hands the bytes to the system; fsync then waits for the device, so it has to
		// come second.
		bOk = ::fsync(fileno(File)) == 0 && bOk;
	}
	bOk = std::fclose(File) == 0 && bOk;
	return bOk;
}
} // namespace

bool FFileHelper::LoadFileToArray(TArray<uint8>& Result, const TCHAR* Filename)
{
	std::string Bytes;
	Result.Reset();
	if (!ReadAll(Filename, Bytes))
	{
		return false;
	}
	Result.Append(reinterpret_cast<const uint8*>(Bytes.data()), static_cast<int32>(Bytes.size()));
	return true;
}

bool FFileHelper::LoadFileToString(FString& Result, const TCHAR* Filename)
{
	std::string Bytes;
	const bool bOk = ReadAll(Filename, Bytes);
	Result = FString(std::move(Bytes));
	return bOk;
}

bool FFileHelper::SaveArrayToFile(const TArray<uint8>& Array, const TCHAR* Filename)
{
	return WriteAll(Filename, Array.GetData(), static_cast<SIZE_T>(Array.Num()), false);
}

bool FFileHelper::SaveStringToFile(const FString& String, const TCHAR* Filename)
{
	return WriteAll(Filename, *String, static_cast<SIZE_T>(String.Len()), false);
}

bool FFileHelper::SaveStringToFileAtomic(const FString& String, const TCHAR* Filename)
{
	const FString TempFilename = FString(Filename) + TEXT(".tmp");
	if (!WriteAll(*TempFilename, *String, static_cast<SIZE_T>(String.Len()), true))
	{
		IFileManager::Get().Delete(*TempFilename);
		return false;
	}
	if (!IFileManager::Get().Move(Filename, *TempFilename))
	{
		IFileManager::Get().Delete(*TempFilename);
		return false;
	}
	return true;
}
