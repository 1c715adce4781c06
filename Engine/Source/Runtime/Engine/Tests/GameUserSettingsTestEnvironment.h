#pragma once

// A configuration of the test's own: a project root and a user directory in a fresh temporary directory, with the
// log lines written meanwhile collected (and kept off standard output). Everything is put back afterwards.

#include "CoreMinimal.h"
#include "HAL/FileManager.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "Misc/OutputDevice.h"
#include "Misc/Paths.h"

#include <cstdlib>

class FGameUserSettingsTestEnvironment : public FOutputDevice
{
public:
	FGameUserSettingsTestEnvironment()
	{
		char Template[] = "/tmp/dunekart-settings-XXXXXX";
		const char* Made = ::mkdtemp(Template);
		check(Made != nullptr);
		Root = FString(Made) + TEXT("/");
		FPaths::SetProjectRoot(Root);
		FPaths::SetUserDir(Root + TEXT("User"));
		GLog->AddOutputDevice(this);
		GLog->SetStdOutEnabled(false);
	}
	~FGameUserSettingsTestEnvironment() override
	{
		GLog->RemoveOutputDevice(this);
		GLog->SetStdOutEnabled(true);
		FPaths::SetProjectRoot(FString());
		FPaths::SetUserDir(FString());
		// Drops what was read from the temporary files; a process that had no configuration gets none back.
		FConfigCacheIni::InitializeConfigSystem();
		GConfig = SavedConfig;
		IFileManager::Get().DeleteDirectory(*Root, false, true);
	}
	FGameUserSettingsTestEnvironment(const FGameUserSettingsTestEnvironment&) = delete;
	FGameUserSettingsTestEnvironment& operator=(const FGameUserSettingsTestEnvironment&) = delete;

	// Writes a file below the root, making its directories.
	void Write(const FString& RelativePath, const FString& Contents) const
	{
		const FString Full = Root + RelativePath;
		IFileManager::Get().MakeDirectory(*FPaths::GetPath(Full), true);
		check(FFileHelper::SaveStringToFile(Contents, *Full));
	}
	void WriteUserFile(const FString& Contents) const { Write(TEXT("User/GameUserSettings.ini"), Contents); }
	FString UserFilePath() const { return Root + TEXT("User/GameUserSettings.ini"); }
	FString ReadUserFile() const
	{
		FString Contents;
		FFileHelper::LoadFileToString(Contents, *UserFilePath());
		return Contents;
	}

	// (Re)reads every configuration from the files as they are now.
	void LoadConfiguration() const { FConfigCacheIni::InitializeConfigSystem(); }

	void Serialize(const TCHAR* Message, ELogVerbosity::Type Verbosity, const FName& Category) override
	{
		if (Verbosity <= ELogVerbosity::Warning)
		{
			Problems.Add(Category.ToString() + TEXT(": ") + Message);
		}
	}

	FString Root;
	// Warnings and errors logged so far, as "Category: message".
	TArray<FString> Problems;

private:
	FConfigCacheIni* const SavedConfig = GConfig;
};
