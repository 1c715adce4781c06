/*
 * Builds the project's directory paths and splits, joins and tidies path text. The directories are
 * worked out anew on each call, so an override takes effect at once, and they come back with a
 * trailing slash. Filename helpers accept both slash and backslash and work on the text alone;
 * only the existence checks ask the file system.
 */
#include "Misc/Paths.h"

#include "Misc/CommandLine.h"
#include "Misc/Parse.h"

#include <cstdlib>
#include <sys/stat.h>

namespace
{
// Built on first use, so other static initialisers can call it at any time. An empty string means
// no override.
FString& RootOverride()
{
	static FString Dir;
	return Dir;
}

FString& UserDirOverride()
{
	static FString Dir;
	return Dir;
}

FString WithTrailingSlash(const FString& Dir)
{
	return Dir.EndsWith(TEXT("/")) ? Dir : Dir + TEXT("/");
}

bool StatMode(const FString& InPath, mode_t& OutMode)
{
	struct stat Info;
	// stat follows symbolic links, so a link to a file or directory counts as its target.
	if (InPath.IsEmpty() || ::stat(*InPath, &Info) != 0)
	{
		return false;
	}
	OutMode = Info.st_mode;
	return true;
}

int32 LastSeparator(const FString& InPath)
{
	int32 Slash = INDEX_NONE;
	int32 Backslash = INDEX_NONE;
	InPath.FindLastChar('/', Slash);
	InPath.FindLastChar('\\', Backslash);
	// INDEX_NONE is below every real index, so the result is the later separator, or INDEX_NONE
	// when there is neither.
	return Slash > Backslash ? Slash : Backslash;
}
} // namespace

FString FPaths::RootDir()
{
	return WithTrailingSlash(RootOverride().IsEmpty() ? FString(DUNEKART_ROOT_DIR) : RootOverride());
}

FString FPaths::EngineDir()
{
	return RootDir() + TEXT("Engine/");
}

FString FPaths::EngineConfigDir()
{
	return EngineDir() + TEXT("Config/");
}

FString FPaths::GameDir()
{
	return RootDir();
}

FString FPaths::GameContentDir()
{
	return RootDir() + TEXT("Content/");
}

FString FPaths::GameConfigDir()
{
	return RootDir() + TEXT("Config/");
}

FString FPaths::GameUserDir()
{
	// Sources are tried in order: SetUserDir, the command line, XDG_CONFIG_HOME, then HOME with
	// /tmp as fallback. The first two are used as given; the environment ones get a subfolder of
	// the game's own.
	if (!UserDirOverride().IsEmpty())
	{
		return WithTrailingSlash(UserDirOverride());
	}
	FString FromCommandLine;
	if (FParse::Value(FCommandLine::Get(), TEXT("-UserDir="), FromCommandLine) && !FromCommandLine.IsEmpty())
	{
		return WithTrailingSlash(FromCommandLine);
	}
	const char* XdgConfigHome = std::getenv("XDG_CONFIG_HOME");
	if (XdgConfigHome && *XdgConfigHome)
	{
		return WithTrailingSlash(FString(XdgConfigHome)) + TEXT("Dunekart/");
	}
	const char* Home = std::getenv("HOME");
	return WithTrailingSlash(FString(Home && *Home ? Home : "/tmp")) + TEXT(".config/Dunekart/");
}

void FPaths::SetProjectRoot(const FString& Dir)
{
	RootOverride() = Dir;
}

void FPaths::SetUserDir(const FString& Dir)
{
	UserDirOverride() = Dir;
}

FString FPaths::Combine(std::initializer_list<FString> Parts)
{
	FString Result;
	for (const FString& Part : Parts)
	{
		if (Part.IsEmpty())
		{
			continue;
		}
		if (Result.IsEmpty())
		{
			Result = Part;
		}
		else
		{
			// Only the first non-empty part keeps its leading slash, so "/a", "" and "/b" join to
			// "/a/b".
			Result = Result / (Part.StartsWith(TEXT("/")) ? Part.Mid(1) : Part);
		}
	}
	return Result;
}

FString FPaths::GetCleanFilename(const FString& InPath)
{
	// Without a separator, INDEX_NONE + 1 is 0 and the whole text is returned.
	return InPath.Mid(LastSeparator(InPath) + 1);
}

FString FPaths::GetBaseFilename(const FString& InPath, bool bRemovePath)
{
	const FString Clean = GetCleanFilename(InPath);
	int32 Dot = INDEX_NONE;
	// The dot is sought in the filename alone, so dots in directory names don't count. Only the
	// last extension goes: "x.tar.gz" gives "x.tar", and ".cfg" gives an empty stem.
	const FString Stem = Clean.FindLastChar('.', Dot) ? Clean.Left(Dot) : Clean;
	if (bRemovePath)
	{
		return Stem;
	}
	const int32 Separator = LastSeparator(InPath);
	return Separator == INDEX_NONE ? Stem : InPath.Left(Separator + 1) + Stem;
}

FString FPaths::GetExtension(const FString& InPath, bool bIncludeDot)
{
	const FString Clean = GetCleanFilename(InPath);
	int32 Dot = INDEX_NONE;
	if (!Clean.FindLastChar('.', Dot))
	{
		return FString();
	}
	return Clean.Mid(bIncludeDot ? Dot : Dot + 1);
}

FString FPaths::GetPath(const FString& InPath)
{
	const int32 Separator = LastSeparator(InPath);
	// The separator itself is dropped: "dir/x" gives "dir", while "/x" gives an empty string.
	return Separator == INDEX_NONE ? FString() : InPath.Left(Separator);
}

bool FPaths::FileExists(const FString& InPath)
{
	mode_t Mode = 0;
	return StatMode(InPath, Mode) && S_ISREG(Mode);
}

bool FPaths::DirectoryExists(const FString& InPath)
{
	mode_t Mode = 0;
	return StatMode(InPath, Mode) && S_ISDIR(Mode);
}

void FPaths::NormalizeFilename(FString& InPath)
{
	InPath.ReplaceInline(TEXT("\\"), TEXT("/"));
}

// Resolves "." and ".." on the text alone, without asking the disk about links. "/a/../../b/"
// becomes "/b/": the first ".." removes "a", and the second has nothing left to remove at the
// root. A relative path that climbs above its start returns false and stays unchanged.
bool FPaths::CollapseRelativeDirectories(FString& InPath)
{
	const bool bAbsolute = InPath.StartsWith(TEXT("/"));
	const bool bTrailingSlash = InPath.EndsWith(TEXT("/")) && InPath.Len() > 1;
	TArray<FString> Segments;
	// The last argument drops empty segments, which also folds doubled slashes.
	InPath.ParseIntoArray(Segments, TEXT("/"), true);
	TArray<FString> Kept;
	for (const FString& Segment : Segments)
	{
		if (Segment == TEXT("."))
		{
			continue;
		}
		if (Segment == TEXT(".."))
		{
			if (Kept.Num() == 0)
			{
				if (!bAbsolute)
				{
					return false;
				}
				continue;
			}
			Kept.Pop();
			continue;
		}
		Kept.Add(Segment);
	}
	FString Result = FString::Join(Kept, TEXT("/"));
	if (bAbsolute)
	{
		Result = FString(TEXT("/")) + Result;
	}
	if (bTrailingSlash && !Result.EndsWith(TEXT("/")))
	{
		Result += TEXT("/");
	}
	InPath = Result;
	return true;
}

void FPaths::MakeStandardFilename(FString& InPath)
{
	// Must come first, because the collapse splits on forward slashes only. If the collapse fails,
	// the path keeps just this change.
	NormalizeFilename(InPath);
	CollapseRelativeDirectories(InPath);
}
