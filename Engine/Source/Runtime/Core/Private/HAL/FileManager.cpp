/*
 * Wraps file and directory operations behind one shared manager, reporting failure through return
 * values. The filesystem calls take an error_code so that they do not throw on operating system
 * errors.
 */
#include "HAL/FileManager.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <sys/stat.h>

namespace
{
namespace fs = std::filesystem;
}

IFileManager& IFileManager::Get()
{
	static IFileManager Manager;
	return Manager;
}

bool IFileManager::FileExists(const TCHAR* Filename) const
{
	std::error_code Error;
	return fs::is_regular_file(fs::path(Filename), Error);
}

bool IFileManager::DirectoryExists(const TCHAR* Path) const
{
	std::error_code Error;
	return fs::is_directory(fs::path(Path), Error);
}

int64 IFileManager::FileSize(const TCHAR* Filename) const
{
	struct stat Info;
	// Directories and other non-regular files give -1, which keeps them distinct from an empty
	// file's 0.
	if (::stat(Filename, &Info) != 0 || !S_ISREG(Info.st_mode))
	{
		return -1;
	}
	return static_cast<int64>(Info.st_size);
}

bool IFileManager::MakeDirectory(const TCHAR* Path, bool Tree)
{
	if (!*Path)
	{
		return false;
	}
	std::error_code Error;
	if (Tree)
	{
		fs::create_directories(fs::path(Path), Error);
	}
	else
	{
		fs::create_directory(fs::path(Path), Error);
	}
	// Judged by the outcome, so a directory that already existed counts as success.
	return DirectoryExists(Path);
}

bool IFileManager::Delete(const TCHAR* Filename, bool RequireExists)
{
	if (std::remove(Filename) == 0)
	{
		return true;
	}
	// A missing file is a success unless the caller required it to exist; other errors fail.
	return errno == ENOENT && !RequireExists;
}

bool IFileManager::Move(const TCHAR* Dest, const TCHAR* Src, bool Replace)
{
	if (!Replace && FileExists(Dest))
	{
		return false;
	}
	// On POSIX, rename replaces an existing destination file, hence the test above when Replace is
	// false.
	return std::rename(Src, Dest) == 0;
}

bool IFileManager::DeleteDirectory(const TCHAR* Path, bool RequireExists, bool Tree)
{
	if (!DirectoryExists(Path))
	{
		return !RequireExists;
	}
	std::error_code Error;
	if (Tree)
	{
		fs::remove_all(fs::path(Path), Error);
	}
	else
	{
		// Removes only an empty directory; one with contents stays, and the check below returns
		// false.
		fs::remove(fs::path(Path), Error);
	}
	return !DirectoryExists(Path);
}

void IFileManager::FindFiles(TArray<FString>& FoundFiles, const TCHAR* Directory, const TCHAR* Extension) const
{
	FoundFiles.Reset();
	FString WantedExtension = Extension ? Extension : TEXT("");
	if (WantedExtension.StartsWith(TEXT(".")))
	{
		WantedExtension = WantedExtension.Mid(1);
	}
	std::error_code Error;
	// An error ends the walk, so a directory that cannot be opened yields an empty list.
	for (fs::directory_iterator It(fs::path(Directory), Error), End; !Error && It != End; It.increment(Error))
	{
		std::error_code StatusError;
		if (!It->is_regular_file(StatusError))
		{
			continue;
		}
		const fs::path& Entry = It->path();
		// extension() includes the dot, so "a.txt" gives "txt", matching WantedExtension with its
		// own dot removed.
		const std::string EntryExtension = Entry.has_extension() ? Entry.extension().string().substr(1) : std::string();
		if (WantedExtension.IsEmpty() || WantedExtension == FString(EntryExtension))
		{
			FoundFiles.Add(FString(Entry.filename().string()));
		}
	}
	// Directory iteration has no specified order, so sorting makes the result repeatable.
	FoundFiles.Sort([](const FString& A, const FString& B) { return A.Compare(B) < 0; });
}
