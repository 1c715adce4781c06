/*
 * Checks how FPaths builds the project and user directories, splits and normalises path strings,
 * and tests for files on disk. The project root, the user directory override, the command line and
 * the environment are process-wide, so the tests that change them put them back before they end.
 * String handling is driven by tables of inputs and expected parts, while the existence checks
 * work on real files in a temporary directory.
 */
#include "CoreMinimal.h"
#include "Misc/CommandLine.h"
#include "Misc/Paths.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <stdlib.h>

namespace
{
// Restores an environment variable when the test ends.
class FScopedEnv
{
public:
	// A null Value removes the variable for the scope, which is different from setting it to an
	// empty string.
	FScopedEnv(const char* InName, const char* Value) : Name(InName)
	{
		const char* Old = std::getenv(InName);
		bHadOld = Old != nullptr;
		// Copied because the pointer from getenv may stop being valid once the environment is
		// changed below.
		OldValue = Old ? Old : "";
		if (Value)
		{
			::setenv(InName, Value, 1);
		}
		else
		{
			::unsetenv(InName);
		}
	}
	~FScopedEnv()
	{
		// A variable that was absent is removed again, not left behind as an empty one.
		if (bHadOld)
		{
			::setenv(Name, OldValue.c_str(), 1);
		}
		else
		{
			::unsetenv(Name);
		}
	}

private:
	// Only the pointer is kept, so the name must outlive this object; the string literals used
	// here do.
	const char* Name;
	bool bHadOld = false;
	std::string OldValue;
};
} // namespace

TEST(Paths, DirectoriesHangOffTheRootWithTrailingSlashes)
{
	FPaths::SetProjectRoot(TEXT("/opt/dunekart"));
	EXPECT_STREQ(*FPaths::RootDir(), "/opt/dunekart/");
	EXPECT_STREQ(*FPaths::EngineConfigDir(), "/opt/dunekart/Engine/Config/");
	EXPECT_STREQ(*FPaths::GameContentDir(), "/opt/dunekart/Content/");
	EXPECT_STREQ(*FPaths::GameConfigDir(), "/opt/dunekart/Config/");
	// The / operator binds tighter than +, so the extension is appended without a separator.
	EXPECT_STREQ(*(FPaths::GameContentDir() / TEXT("Slate") / TEXT("Fonts/Roboto-Black") + TEXT(".ttf")),
	             "/opt/dunekart/Content/Slate/Fonts/Roboto-Black.ttf");
	// An empty root goes back to the built-in DUNEKART_ROOT_DIR, which also undoes the change for
	// later tests.
	FPaths::SetProjectRoot(FString());
	EXPECT_STREQ(*FPaths::RootDir(), DUNEKART_ROOT_DIR "/");
}

TEST(Paths, UserDirPrefersOverrideThenCommandLineThenXdgThenHome)
{
	// XDG_CONFIG_HOME must be absent for the HOME fallback to be reached, whatever the caller's
	// environment holds.
	FScopedEnv Xdg("XDG_CONFIG_HOME", nullptr);
	FScopedEnv Home("HOME", "/home/racer");
	FCommandLine::Set(TEXT(""));
	EXPECT_STREQ(*FPaths::GameUserDir(), "/home/racer/.config/Dunekart/");
	{
		// Destroyed at the end of the inner block, before the outer Xdg, so the changes are undone
		// in reverse order.
		FScopedEnv XdgSet("XDG_CONFIG_HOME", "/xdg");
		EXPECT_STREQ(*FPaths::GameUserDir(), "/xdg/Dunekart/");
		// The quotes keep the space inside the value. XDG_CONFIG_HOME is still set, so this shows
		// that the command line wins over it.
		FCommandLine::Set(TEXT("-headless -UserDir=\"/tmp/my saves\""));
		EXPECT_STREQ(*FPaths::GameUserDir(), "/tmp/my saves/");
		EXPECT_STREQ(*FPaths::GeneratedConfigDir(), "/tmp/my saves/");
		// Set while both weaker sources are still active, so the result proves that the override
		// comes first.
		FPaths::SetUserDir(TEXT("/override"));
		EXPECT_STREQ(*FPaths::GameSavedDir(), "/override/");
		FPaths::SetUserDir(FString());
	}
	FCommandLine::Set(TEXT(""));
}

TEST(Paths, FilenamePartsTable)
{
	struct FCase
	{
		const TCHAR* Path;
		const TCHAR* Clean;
		const TCHAR* Base;
		const TCHAR* Extension;
		const TCHAR* Directory;
	};
	// Only the last dot starts the extension, so "c.tar.gz" gives "c.tar" and "gz". A name without
	// a slash has an empty directory, and a backslash also separates.
	const FCase Cases[] = {
	    {TEXT("/a/b/c.txt"), TEXT("c.txt"), TEXT("c"), TEXT("txt"), TEXT("/a/b")},
	    {TEXT("c.tar.gz"), TEXT("c.tar.gz"), TEXT("c.tar"), TEXT("gz"), TEXT("")},
	    {TEXT("/Game/Maps/VehicleEntry"), TEXT("VehicleEntry"), TEXT("VehicleEntry"), TEXT(""), TEXT("/Game/Maps")},
	    {TEXT("dir\\file.ini"), TEXT("file.ini"), TEXT("file"), TEXT("ini"), TEXT("dir")},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_STREQ(*FPaths::GetCleanFilename(Case.Path), Case.Clean) << Case.Path;
		EXPECT_STREQ(*FPaths::GetBaseFilename(Case.Path), Case.Base) << Case.Path;
		EXPECT_STREQ(*FPaths::GetExtension(Case.Path), Case.Extension) << Case.Path;
		EXPECT_STREQ(*FPaths::GetPath(Case.Path), Case.Directory) << Case.Path;
	}
	// The flags change what is kept: true retains the dot of the extension, and false retains the
	// directory before the base name.
	EXPECT_STREQ(*FPaths::GetExtension(TEXT("a/b.png"), true), ".png");
	EXPECT_STREQ(*FPaths::GetBaseFilename(TEXT("a/b.png"), false), "a/b");
	EXPECT_STREQ(*FPaths::Combine(FString(TEXT("a/")), TEXT("/b"), TEXT("c.ini")), "a/b/c.ini");
}

TEST(Paths, StandardFilenamesFoldDotsAndSlashes)
{
	struct FCase
	{
		const TCHAR* In;
		const TCHAR* Out;
	};
	// In the first row "." is dropped, "//" becomes one slash and ".." removes "c", leaving
	// "/a/b/d.ini". A ".." at the root is dropped, and a trailing slash survives.
	const FCase Cases[] = {
	    {TEXT("/a/./b//c/../d.ini"), TEXT("/a/b/d.ini")},
	    {TEXT("a\\b\\..\\c"), TEXT("a/c")},
	    {TEXT("/../x"), TEXT("/x")},
	    {TEXT("Content/Maps/"), TEXT("Content/Maps/")},
	};
	for (const FCase& Case : Cases)
	{
		FString Path = Case.In;
		FPaths::MakeStandardFilename(Path);
		EXPECT_STREQ(*Path, Case.Out) << Case.In;
	}
	// A relative path has no earlier directory for ".." to remove, so the call reports failure and
	// leaves the string as it was.
	FString Climbing = TEXT("../outside");
	EXPECT_FALSE(FPaths::CollapseRelativeDirectories(Climbing));
	EXPECT_STREQ(*Climbing, "../outside");
}

TEST(Paths, ExistenceChecksTellFilesFromDirectories)
{
	FTempDir Dir;
	const FString File = Dir.Write(TEXT("sub/file.txt"), TEXT("x"));
	EXPECT_TRUE(FPaths::FileExists(File));
	EXPECT_FALSE(FPaths::DirectoryExists(File));
	EXPECT_TRUE(FPaths::DirectoryExists(Dir.Path + TEXT("sub")));
	EXPECT_FALSE(FPaths::FileExists(Dir.Path + TEXT("sub")));
	EXPECT_FALSE(FPaths::FileExists(Dir.Path + TEXT("missing")));
}
