#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"

#include <initializer_list>

// Where the engine and the game keep their files. Every directory ends with a slash. The root is the source tree
// the executable was built from (DUNEKART_ROOT_DIR) unless SetProjectRoot says otherwise. Game thread only.
class FPaths
{
public:
	static FString RootDir();
	static FString EngineDir();       // <root>/Engine/
	static FString EngineConfigDir(); // <root>/Engine/Config/
	static FString GameDir();         // <root>/
	static FString ProjectDir() { return GameDir(); }
	static FString GameContentDir(); // <root>/Content/
	static FString GameConfigDir();  // <root>/Config/
	// The user's directory, where saved configuration goes: -UserDir=DIR from the command line, else
	// $XDG_CONFIG_HOME/Dunekart, else ~/.config/Dunekart. Saved files and generated configuration share it.
	static FString GameUserDir();
	static FString GameSavedDir() { return GameUserDir(); }
	static FString GeneratedConfigDir() { return GameUserDir(); }

	// Overrides for tests and tools; an empty string restores the default.
	static void SetProjectRoot(const FString& Dir);
	static void SetUserDir(const FString& Dir);

	// Joins parts with one slash between them ("a/" + "b" gives "a/b").
	static FString Combine(std::initializer_list<FString> Parts);
	template <typename... PartTypes>
	static FString Combine(const FString& First, const PartTypes&... Rest)
	{
		return Combine({First, FString(Rest)...});
	}

	// "a/b/c.txt": clean filename "c.txt", base filename "c", extension "txt" (".txt" with the dot), path "a/b".
	static FString GetCleanFilename(const FString& InPath);
	static FString GetBaseFilename(const FString& InPath, bool bRemovePath = true);
	static FString GetExtension(const FString& InPath, bool bIncludeDot = false);
	static FString GetPath(const FString& InPath);

	static bool FileExists(const FString& InPath);
	static bool DirectoryExists(const FString& InPath);
	static bool IsRelative(const FString& InPath) { return !InPath.StartsWith(TEXT("/")); }

	// Backslashes become slashes.
	static void NormalizeFilename(FString& InPath);
	// Removes "." segments, folds "x/.." and doubled slashes; false (path unchanged) when ".." would climb above the
	// start of a relative path.
	static bool CollapseRelativeDirectories(FString& InPath);
	// Normalised and collapsed: one spelling per file, suitable as a key.
	static void MakeStandardFilename(FString& InPath);
};
