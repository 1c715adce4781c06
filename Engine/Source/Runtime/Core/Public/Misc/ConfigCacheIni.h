#pragma once

#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "Misc/ConfigFile.h"

// The loaded configurations, each addressed by its config name ("Engine", "Game", "Input", "GameUserSettings"; the
// globals GEngineIni ... hold these names) or by the path of its user file. A configuration is built from layers,
// lowest first: Engine/Config/Base<Name>.ini, Config/Default<Name>.ini, then the user's <UserDir>/<Name>.ini.
// Changes are made in memory; Flush writes the user's layer. Game thread only.
class FConfigCacheIni
{
public:
	// Points GConfig at the process's cache and loads the standard configurations from the FPaths directories.
	// Called again, it reloads them from disk (unsaved changes are dropped).
	static void InitializeConfigSystem();

	// Loads a configuration from explicit files: LayerFilenames lowest first (missing ones are skipped), then
	// UserFilename, which is also where Flush writes. Replaces a loaded configuration of the same name.
	void LoadLayeredConfig(const FString& ConfigName, const TArray<FString>& LayerFilenames, const FString& UserFilename);
	// The standard layers of ConfigName, from FPaths.
	void LoadStandardConfig(const FString& ConfigName);

	// The merged configuration, or null when nothing of that name or user file is loaded.
	FConfigFile* FindConfigFile(const FString& Filename);
	// Where Flush writes the configuration; empty when it is not loaded.
	FString GetUserFilename(const FString& Filename) const;

	// Getters: false when the file, section or key is missing, or the value is not of the type (logged); the
	// output is then untouched. For a key with several values the first one is read.
	bool GetString(const TCHAR* Section, const TCHAR* Key, FString& Value, const FString& Filename) const;
	bool GetInt(const TCHAR* Section, const TCHAR* Key, int32& Value, const FString& Filename) const;
	bool GetFloat(const TCHAR* Section, const TCHAR* Key, float& Value, const FString& Filename) const;
	bool GetDouble(const TCHAR* Section, const TCHAR* Key, double& Value, const FString& Filename) const;
	// True, Yes, On or 1 (any case) read as true; False, No, Off or 0 as false.
	bool GetBool(const TCHAR* Section, const TCHAR* Key, bool& Value, const FString& Filename) const;
	// All values of the key; returns how many (0 and an empty array when missing).
	int32 GetArray(const TCHAR* Section, const TCHAR* Key, TArray<FString>& OutArray, const FString& Filename) const;
	// Every entry of the section as "Key=Value", in order.
	bool GetSection(const TCHAR* Section, TArray<FString>& Result, const FString& Filename) const;
	bool DoesSectionExist(const TCHAR* Section, const FString& Filename) const;
	void GetSectionNames(const FString& Filename, TArray<FString>& OutNames) const;

	// Setters replace every value of the key. A configuration not loaded yet is made, saving to
	// <UserDir>/<Filename>.ini (or to Filename itself when that is a path).
	void SetString(const TCHAR* Section, const TCHAR* Key, const TCHAR* Value, const FString& Filename);
	void SetInt(const TCHAR* Section, const TCHAR* Key, int32 Value, const FString& Filename);
	void SetFloat(const TCHAR* Section, const TCHAR* Key, float Value, const FString& Filename);
	void SetDouble(const TCHAR* Section, const TCHAR* Key, double Value, const FString& Filename);
	void SetBool(const TCHAR* Section, const TCHAR* Key, bool Value, const FString& Filename);
	void SetArray(const TCHAR* Section, const TCHAR* Key, const TArray<FString>& Value, const FString& Filename);
	// Removes every key of the section (lower layers' keys are cleared in the saved file too).
	void EmptySection(const TCHAR* Section, const FString& Filename);
	// True when the key was there.
	bool RemoveKey(const TCHAR* Section, const TCHAR* Key, const FString& Filename);

	// Writes the user's layer of the configuration (all of them when Filename is empty) if it changed: only what
	// differs from the lower layers, atomically through <file>.tmp, making the directory when needed. A failed
	// write is logged as an error, keeps the old file and the changes in memory, and makes the result false.
	// bRemoveFromCache drops the configurations that were saved.
	bool Flush(bool bRemoveFromCache, const FString& Filename = FString());

private:
	struct FLayeredConfig
	{
		FConfigFile Current;
		FConfigFile Lower;
		FString UserFilename;
		bool bDirty = false;
	};

	FLayeredConfig* Find(const FString& Filename);
	const FLayeredConfig* Find(const FString& Filename) const;
	FLayeredConfig& FindOrAdd(const FString& Filename);
	const FString* FindValue(const TCHAR* Section, const TCHAR* Key, const FString& Filename) const;
	bool SaveLayer(FLayeredConfig& Config);

	TMap<FString, FLayeredConfig> Configs;
};

// The process's configuration cache; null until FConfigCacheIni::InitializeConfigSystem.
extern FConfigCacheIni* GConfig;
extern FString GEngineIni;
extern FString GGameIni;
extern FString GInputIni;
extern FString GGameUserSettingsIni;
