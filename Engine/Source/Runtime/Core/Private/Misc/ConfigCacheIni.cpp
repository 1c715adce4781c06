/*
 * Caches layered ini settings. Each config holds Lower, merged from the shipped layers, and
 * Current, which is Lower with the user's file applied on top. Getters read Current; setters
 * change it and mark the config dirty. Flush then writes only the differences from Lower to the
 * user's file. InitializeConfigSystem must run before GConfig is used, since the pointer is null
 * until then.
 */
#include "Misc/ConfigCacheIni.h"

#include "HAL/FileManager.h"
#include "Logging/LogMacros.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

FConfigCacheIni* GConfig = nullptr;
// These names serve both as cache keys and as file name stems: "Engine" loads BaseEngine.ini,
// DefaultEngine.ini and the user's Engine.ini.
FString GEngineIni = TEXT("Engine");
FString GGameIni = TEXT("Game");
FString GInputIni = TEXT("Input");
FString GGameUserSettingsIni = TEXT("GameUserSettings");

namespace
{
// Succeeds only if the whole trimmed text is one finite number, so "1.5x", "inf" and "1e999" fail.
// Out is written only on success, which lets callers keep their default.
bool ParseWholeDouble(const FString& Text, double& Out)
{
	const FString Trimmed = Text.TrimStartAndEnd();
	// On empty text strtod stops at the terminator, which the end check below would take for
	// success.
	if (Trimmed.IsEmpty())
	{
		return false;
	}
	char* End = nullptr;
	// strtod sets errno on a range error but never clears it, so an old ERANGE would reject a good
	// number.
	errno = 0;
	const double Parsed = std::strtod(*Trimmed, &End);
	if (*End != '\0' || errno == ERANGE || !std::isfinite(Parsed))
	{
		return false;
	}
	Out = Parsed;
	return true;
}

void WarnNotA(const TCHAR* Kind, const TCHAR* Section, const TCHAR* Key, const FString& Filename, const FString& Value)
{
	UE_LOG(LogConfig, Warning, "[%s] %s in %s is not %s: '%s'; the default is kept", Section, Key, *Filename, Kind, *Value);
}

bool LoadLayerFile(FConfigFile& Into, const FString& Filename)
{
	// A missing layer is normal and stays silent; only a file that exists but cannot be read is
	// worth a warning.
	if (!FPaths::FileExists(Filename))
	{
		return false;
	}
	FString Contents;
	if (!FFileHelper::LoadFileToString(Contents, *Filename))
	{
		UE_LOG(LogConfig, Warning, "Could not read config file %s; it is skipped", *Filename);
		return false;
	}
	Into.ProcessInputFileContents(Contents, Filename);
	return true;
}
} // namespace

void FConfigCacheIni::InitializeConfigSystem()
{
	// The cache lives until the program ends. A second call reloads the four standard configs and
	// drops their unsaved changes.
	static FConfigCacheIni Cache;
	GConfig = &Cache;
	for (const FString* Name : {&GEngineIni, &GGameIni, &GInputIni, &GGameUserSettingsIni})
	{
		Cache.LoadStandardConfig(*Name);
	}
}

void FConfigCacheIni::LoadLayeredConfig(const FString& ConfigName, const TArray<FString>& LayerFilenames, const FString& UserFilename)
{
	FLayeredConfig Config;
	for (const FString& Layer : LayerFilenames)
	{
		LoadLayerFile(Config.Lower, Layer);
	}
	// The copy has to be made before the user's file is read, so that Lower stays a baseline
	// without user settings for SaveLayer to compare with.
	Config.Current = Config.Lower;
	LoadLayerFile(Config.Current, UserFilename);
	Config.UserFilename = UserFilename;
	// Any config already under this name is replaced, along with its unsaved changes; pointers
	// obtained from FindConfigFile for it become invalid.
	Configs.Remove(ConfigName);
	Configs.Emplace(ConfigName, std::move(Config));
}

void FConfigCacheIni::LoadStandardConfig(const FString& ConfigName)
{
	const TArray<FString> Layers = {
	    FPaths::EngineConfigDir() + TEXT("Base") + ConfigName + TEXT(".ini"),
	    FPaths::GameConfigDir() + TEXT("Default") + ConfigName + TEXT(".ini"),
	};
	LoadLayeredConfig(ConfigName, Layers, FPaths::GameUserDir() + ConfigName + TEXT(".ini"));
}

FConfigCacheIni::FLayeredConfig* FConfigCacheIni::Find(const FString& Filename)
{
	// Filename may be a config name such as "Engine" or the exact path of a user file; the name is
	// tried first.
	if (FLayeredConfig* ByName = Configs.Find(Filename))
	{
		return ByName;
	}
	for (auto& Pair : Configs)
	{
		if (Pair.Value.UserFilename.Equals(Filename, ESearchCase::CaseSensitive))
		{
			return &Pair.Value;
		}
	}
	return nullptr;
}

const FConfigCacheIni::FLayeredConfig* FConfigCacheIni::Find(const FString& Filename) const
{
	// The cast is only there to share one search; the non-const version changes nothing.
	return const_cast<FConfigCacheIni*>(this)->Find(Filename);
}

FConfigCacheIni::FLayeredConfig& FConfigCacheIni::FindOrAdd(const FString& Filename)
{
	if (FLayeredConfig* Existing = Find(Filename))
	{
		return *Existing;
	}
	FLayeredConfig Config;
	// A text with a slash is taken as the path of the user file, while a bare name gets a file in
	// the user directory. Lower stays empty, so a save writes out all the values set.
	Config.UserFilename = Filename.Contains(TEXT("/")) ? Filename : FPaths::GameUserDir() + Filename + TEXT(".ini");
	return Configs.Emplace(Filename, std::move(Config));
}

FConfigFile* FConfigCacheIni::FindConfigFile(const FString& Filename)
{
	FLayeredConfig* Config = Find(Filename);
	return Config ? &Config->Current : nullptr;
}

FString FConfigCacheIni::GetUserFilename(const FString& Filename) const
{
	const FLayeredConfig* Config = Find(Filename);
	return Config ? Config->UserFilename : FString();
}

const FString* FConfigCacheIni::FindValue(const TCHAR* Section, const TCHAR* Key, const FString& Filename) const
{
	const FLayeredConfig* Config = Find(Filename);
	const FConfigSection* Found = Config ? Config->Current.FindSection(Section) : nullptr;
	// The pointer leads into the cache, so use it before the section changes. Null means that the
	// config, the section or the key is missing.
	return Found ? Found->Find(Key) : nullptr;
}

bool FConfigCacheIni::GetString(const TCHAR* Section, const TCHAR* Key, FString& Value, const FString& Filename) const
{
	const FString* Found = FindValue(Section, Key, Filename);
	if (!Found)
	{
		return false;
	}
	Value = *Found;
	return true;
}

bool FConfigCacheIni::GetInt(const TCHAR* Section, const TCHAR* Key, int32& Value, const FString& Filename) const
{
	const FString* Found = FindValue(Section, Key, Filename);
	if (!Found)
	{
		return false;
	}
	double Parsed = 0.0;
	// Parsing as double lets "1e3" give 1000 and "5.0" give 5, while "2.5" is refused. The limits
	// are tested before the cast because converting a double outside the int32 range is undefined.
	if (!ParseWholeDouble(*Found, Parsed) || Parsed != std::trunc(Parsed) || Parsed < -2147483648.0 || Parsed > 2147483647.0)
	{
		WarnNotA(TEXT("a whole number"), Section, Key, Filename, *Found);
		return false;
	}
	Value = static_cast<int32>(Parsed);
	return true;
}

bool FConfigCacheIni::GetFloat(const TCHAR* Section, const TCHAR* Key, float& Value, const FString& Filename) const
{
	double Parsed = 0.0;
	// GetDouble has already warned about a malformed value, so nothing is logged here.
	if (!GetDouble(Section, Key, Parsed, Filename))
	{
		return false;
	}
	Value = static_cast<float>(Parsed);
	return true;
}

bool FConfigCacheIni::GetDouble(const TCHAR* Section, const TCHAR* Key, double& Value, const FString& Filename) const
{
	const FString* Found = FindValue(Section, Key, Filename);
	if (!Found)
	{
		return false;
	}
	if (!ParseWholeDouble(*Found, Value))
	{
		WarnNotA(TEXT("a number"), Section, Key, Filename, *Found);
		return false;
	}
	return true;
}

bool FConfigCacheIni::GetBool(const TCHAR* Section, const TCHAR* Key, bool& Value, const FString& Filename) const
{
	const FString* Found = FindValue(Section, Key, Filename);
	if (!Found)
	{
		return false;
	}
	const FString Text = Found->TrimStartAndEnd();
	// FString's == ignores case, so the "True" written by SetBool is recognised.
	if (Text == TEXT("true") || Text == TEXT("yes") || Text == TEXT("on") || Text == TEXT("1"))
	{
		Value = true;
		return true;
	}
	if (Text == TEXT("false") || Text == TEXT("no") || Text == TEXT("off") || Text == TEXT("0"))
	{
		Value = false;
		return true;
	}
	WarnNotA(TEXT("true or false"), Section, Key, Filename, *Found);
	return false;
}

int32 FConfigCacheIni::GetArray(const TCHAR* Section, const TCHAR* Key, TArray<FString>& OutArray, const FString& Filename) const
{
	// The output is cleared even when nothing is found, unlike the single-value getters, which
	// leave the caller's value alone.
	OutArray.Reset();
	const FLayeredConfig* Config = Find(Filename);
	const FConfigSection* Found = Config ? Config->Current.FindSection(Section) : nullptr;
	return Found ? Found->MultiFind(Key, OutArray) : 0;
}

bool FConfigCacheIni::GetSection(const TCHAR* Section, TArray<FString>& Result, const FString& Filename) const
{
	Result.Reset();
	const FLayeredConfig* Config = Find(Filename);
	const FConfigSection* Found = Config ? Config->Current.FindSection(Section) : nullptr;
	if (!Found)
	{
		return false;
	}
	// A key with several values gives one line for each. A section that exists without entries
	// still returns true.
	for (const FConfigSection::FEntry& Entry : Found->GetEntries())
	{
		Result.Add(Entry.Key + TEXT("=") + Entry.Value);
	}
	return true;
}

bool FConfigCacheIni::DoesSectionExist(const TCHAR* Section, const FString& Filename) const
{
	const FLayeredConfig* Config = Find(Filename);
	return Config && Config->Current.FindSection(Section) != nullptr;
}

void FConfigCacheIni::GetSectionNames(const FString& Filename, TArray<FString>& OutNames) const
{
	OutNames.Reset();
	if (const FLayeredConfig* Config = Find(Filename))
	{
		Config->Current.GetSectionNames(OutNames);
	}
}

void FConfigCacheIni::SetString(const TCHAR* Section, const TCHAR* Key, const TCHAR* Value, const FString& Filename)
{
	// Going through SetArray means a key that held several values ends up with just this one.
	SetArray(Section, Key, TArray<FString>{FString(Value)}, Filename);
}

void FConfigCacheIni::SetInt(const TCHAR* Section, const TCHAR* Key, int32 Value, const FString& Filename)
{
	SetString(Section, Key, *FString::FromInt(Value), Filename);
}

void FConfigCacheIni::SetFloat(const TCHAR* Section, const TCHAR* Key, float Value, const FString& Filename)
{
	SetString(Section, Key, *FString::SanitizeFloat(Value), Filename);
}

void FConfigCacheIni::SetDouble(const TCHAR* Section, const TCHAR* Key, double Value, const FString& Filename)
{
	// 17 significant digits are enough for any double to read back as the same value.
	SetString(Section, Key, *FString::Printf("%.17g", Value), Filename);
}

void FConfigCacheIni::SetBool(const TCHAR* Section, const TCHAR* Key, bool Value, const FString& Filename)
{
	SetString(Section, Key, Value ? TEXT("True") : TEXT("False"), Filename);
}

void FConfigCacheIni::SetArray(const TCHAR* Section, const TCHAR* Key, const TArray<FString>& Value, const FString& Filename)
{
	FLayeredConfig& Config = FindOrAdd(Filename);
	FConfigSection& Found = Config.Current.FindOrAddSection(Section);
	TArray<FString> Existing;
	Found.MultiFind(Key, Existing);
	// Writing the values already present leaves the config clean, so no needless save follows.
	// Order and letter case count: changing "a" to "A" is a change.
	bool bSame = Existing.Num() == Value.Num();
	for (int32 Index = 0; bSame && Index < Value.Num(); ++Index)
	{
		bSame = Existing[Index].Equals(Value[Index], ESearchCase::CaseSensitive);
	}
	if (bSame)
	{
		return;
	}
	// An empty Value array removes the key.
	Found.SetValues(Key, Value);
	Config.bDirty = true;
}

void FConfigCacheIni::EmptySection(const TCHAR* Section, const FString& Filename)
{
	FLayeredConfig* Config = Find(Filename);
	FConfigSection* Found = Config ? Config->Current.FindSection(Section) : nullptr;
	if (Found && Found->Num() > 0)
	{
		// The section itself stays, only without entries. Keys that Lower has in it are then saved
		// as removals.
		Found->Empty();
		Config->bDirty = true;
	}
}

bool FConfigCacheIni::RemoveKey(const TCHAR* Section, const TCHAR* Key, const FString& Filename)
{
	FLayeredConfig* Config = Find(Filename);
	FConfigSection* Found = Config ? Config->Current.FindSection(Section) : nullptr;
	if (!Found || Found->Remove(Key) == 0)
	{
		return false;
	}
	Config->bDirty = true;
	return true;
}

bool FConfigCacheIni::SaveLayer(FLayeredConfig& Config)
{
	const FString Text = Config.Current.MakeDifferenceText(Config.Lower);
	// With nothing to override and no user file, none is created. If the file exists it is still
	// rewritten, even with empty text, so that old overrides do not come back on the next load.
	if (Text.IsEmpty() && !FPaths::FileExists(Config.UserFilename))
	{
		Config.bDirty = false;
		return true;
	}
	const FString Directory = FPaths::GetPath(Config.UserFilename);
	if ((!Directory.IsEmpty() && !IFileManager::Get().MakeDirectory(*Directory, true)) ||
	    !FFileHelper::SaveStringToFileAtomic(Text, *Config.UserFilename))
	{
		UE_LOG(LogConfig, Error, "Could not save config file %s; the previous file is kept", *Config.UserFilename);
		// bDirty stays set, so a later Flush tries again.
		return false;
	}
	Config.bDirty = false;
	return true;
}

bool FConfigCacheIni::Flush(bool bRemoveFromCache, const FString& Filename)
{
	// Names are collected first because removing configs while iterating over the map would upset
	// the iteration. A name that matches nothing leaves the list empty, and the result is true.
	TArray<FString> Names;
	if (Filename.IsEmpty())
	{
		Configs.GetKeys(Names);
	}
	else
	{
		for (const auto& Pair : Configs)
		{
			if (Pair.Key == Filename || Pair.Value.UserFilename.Equals(Filename, ESearchCase::CaseSensitive))
			{
				Names.Add(Pair.Key);
			}
		}
	}
	bool bAllSaved = true;
	for (const FString& Name : Names)
	{
		FLayeredConfig& Config = Configs.FindChecked(Name);
		// A clean config counts as saved without touching the disk. One failure does not stop the
		// rest from being saved.
		const bool bSaved = !Config.bDirty || SaveLayer(Config);
		bAllSaved = bAllSaved && bSaved;
		// A config that could not be saved stays cached even when removal was asked for, so its
		// changes are not lost.
		if (bSaved && bRemoveFromCache)
		{
			Configs.Remove(Name);
		}
	}
	return bAllSaved;
}
