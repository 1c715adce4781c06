#pragma once

// The game's real configuration with a user directory of the test's own, an engine with local players logged into
// a world, and the log lines written meanwhile collected (off standard output). Everything is put back afterwards.

#include "CoreMinimal.h"
#include "DunekartUserSettings.h"
#include "Engine/Engine.h"
#include "Engine/GameEngine.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerInput.h"
#include "HAL/FileManager.h"
#include "HAL/IConsoleManager.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "Misc/OutputDevice.h"
#include "Misc/Paths.h"
#include "UObject/UObjectGlobals.h"

#include <cstdlib>
#include <gtest/gtest.h>

class FUserSettingsTestEnvironment : public FOutputDevice
{
public:
	FUserSettingsTestEnvironment()
	{
		char Template[] = "/tmp/dunekart-usersettings-XXXXXX";
		const char* Made = ::mkdtemp(Template);
		check(Made != nullptr);
		UserDir = FString(Made) + TEXT("/");
		FPaths::SetUserDir(UserDir);
		GLog->AddOutputDevice(this);
		GLog->SetStdOutEnabled(false);
		LoadConfiguration();
	}
	~FUserSettingsTestEnvironment() override
	{
		for (UObject* Object : Rooted)
		{
			Object->RemoveFromRoot();
		}
		if (World)
		{
			for (ULocalPlayer* Player : GEngine->GetLocalPlayers())
			{
				Player->PlayerController = nullptr;
			}
			World->DestroyWorld();
			World->RemoveFromRoot();
			CollectGarbage(RF_NoFlags);
		}
		GLog->RemoveOutputDevice(this);
		GLog->SetStdOutEnabled(true);
		FPaths::SetUserDir(FString());
		// Drops what was read from the temporary files; a process that had no configuration gets none back.
		FConfigCacheIni::InitializeConfigSystem();
		GConfig = SavedConfig;
		IFileManager::Get().DeleteDirectory(*UserDir, false, true);
	}
	FUserSettingsTestEnvironment(const FUserSettingsTestEnvironment&) = delete;
	FUserSettingsTestEnvironment& operator=(const FUserSettingsTestEnvironment&) = delete;

	// (Re)reads every configuration from the files as they are now.
	void LoadConfiguration() const { FConfigCacheIni::InitializeConfigSystem(); }

	FString UserFilePath() const { return UserDir + TEXT("GameUserSettings.ini"); }
	void WriteUserFile(const FString& Contents) const { check(FFileHelper::SaveStringToFile(Contents, *UserFilePath())); }
	FString ReadUserFile() const
	{
		FString Contents;
		FFileHelper::LoadFileToString(Contents, *UserFilePath());
		return Contents;
	}

	// A settings object as the engine makes one at start-up: configuration read from disk, then LoadSettings.
	UDunekartUserSettings* StartSettings()
	{
		LoadConfiguration();
		UDunekartUserSettings* Settings = NewObject<UDunekartUserSettings>();
		Keep(Settings);
		Settings->LoadSettings();
		return Settings;
	}

	// The process's engine, made on first use (the tests of one process share it).
	UEngine* Engine() const
	{
		if (GEngine == nullptr)
		{
			GEngine = NewObject<UGameEngine>();
			GEngine->AddToRoot();
		}
		return GEngine;
	}

	// The controller of the next local player, logged into this environment's world (made on first use). The
	// engine keeps its local players for the whole run, so later environments reuse them.
	APlayerController* AddLocalPlayer()
	{
		Engine();
		if (World == nullptr)
		{
			World = UWorld::CreateWorld(TEXT("/Game/Maps/UserSettingsTest"));
			World->AddToRoot();
			EXPECT_TRUE(
			    World->SetGameMode(FURL(nullptr, TEXT("/Game/Maps/UserSettingsTest?game=/Script/Engine.GameMode"), TRAVEL_Absolute)));
		}
		FString Error;
		const int32 Index = NumPlayers++;
		ULocalPlayer* Player =
		    Index < GEngine->GetLocalPlayers().Num() ? GEngine->GetLocalPlayers()[Index] : GEngine->CreateLocalPlayer(Index, Error, false);
		EXPECT_TRUE(Player->SpawnPlayActor(TEXT(""), Error, World)) << *Error;
		return Player->PlayerController;
	}

	// The presets set the renderer's console variables and stop the process when one is missing, so tests that apply
	// settings first make sure the Renderer module is linked into the test program.
	static bool RendererVariablesRegistered() { return IConsoleManager::Get().FindConsoleVariable(TEXT("r.ClearSceneMethod")) != nullptr; }

	void Keep(UObject* Object)
	{
		Object->AddToRoot();
		Rooted.Add(Object);
	}

	void Serialize(const TCHAR* Message, ELogVerbosity::Type Verbosity, const FName& Category) override
	{
		Lines.Add(FString::Printf(TEXT("%s: %s: %s"), *Category.ToString(), ToString(Verbosity), Message));
		if (Verbosity <= ELogVerbosity::Warning)
		{
			++NumProblems;
		}
	}
	int32 CountLines(const FString& Line) const
	{
		int32 Count = 0;
		for (const FString& Logged : Lines)
		{
			Count += Logged == Line ? 1 : 0;
		}
		return Count;
	}

	FString UserDir;
	// Every line logged, as "Category: Verbosity: text".
	TArray<FString> Lines;
	int32 NumProblems = 0;

private:
	FConfigCacheIni* const SavedConfig = GConfig;
	UWorld* World = nullptr;
	int32 NumPlayers = 0;
	TArray<UObject*> Rooted;
};
