/*
 * Holds the engine state that outlives a single world: local players, user settings and the
 * pending travel request. Classes named in configuration strings are looked up when first needed,
 * with a built-in class as the fallback. Travel is only recorded by SetClientTravel, which the
 * open command also uses; the game engine's Tick carries it out later, so the caller's world is
 * not replaced beneath it. Exec tries its own commands first and passes the rest to the console
 * manager.
 */
#include "Engine/Engine.h"

#include "ClassLookup.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "EngineLogs.h"
#include "GameFramework/GameUserSettings.h"
#include "GameFramework/PlayerController.h"
#include "HAL/IConsoleManager.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Parse.h"
#include "PhysicalMaterials/PhysicalMaterial.h"
#include "UObject/UObjectGlobals.h"

UEngine* GEngine = nullptr;

UEngine::UEngine(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP)
{
	TravelType = TRAVEL_Absolute;
}

void UEngine::Init()
{
	// A material that is already set is kept; otherwise one is created with this engine as its
	// outer.
	if (DefaultPhysMaterial == nullptr)
	{
		DefaultPhysMaterial = NewObject<UPhysicalMaterial>(this, nullptr, TEXT("DefaultPhysicalMaterial"));
	}
}

void UEngine::PreExit()
{
	// Drops the controller pointers but leaves the players themselves in the list.
	for (ULocalPlayer* LocalPlayer : LocalPlayers)
	{
		if (LocalPlayer != nullptr)
		{
			LocalPlayer->PlayerController = nullptr;
		}
	}
}

/* WORLD */

UWorld* UEngine::GetWorldFromContextObject(const UObject* Object, bool bChecked) const
{
	// bChecked only decides whether a failure is logged; the result is null either way.
	if (Object == nullptr)
	{
		if (bChecked)
		{
			UE_LOG(LogEngine, Warning, TEXT("A null object was passed as a world context object"));
		}
		return nullptr;
	}
	UWorld* World = Object->GetWorld();
	if (World == nullptr && bChecked)
	{
		UE_LOG(LogEngine, Warning, TEXT("No world was found for the context object %s"), *Object->GetPathName());
	}
	return World;
}

/* LOCAL PLAYERS */

ULocalPlayer* UEngine::CreateLocalPlayer(int32 ControllerId, FString& OutError, bool bSpawnActor)
{
	OutError.Empty();
	UClass* PlayerClass = FindClassByPath(LocalPlayerClassName, ULocalPlayer::StaticClass());
	if (PlayerClass == nullptr)
	{
		// An empty class name means the default is wanted, so only a name that fails to resolve is
		// worth a warning.
		if (!LocalPlayerClassName.IsEmpty())
		{
			UE_LOG(LogEngine, Warning, TEXT("The local player class '%s' is unknown; using LocalPlayer"), *LocalPlayerClassName);
		}
		PlayerClass = ULocalPlayer::StaticClass();
	}
	ULocalPlayer* LocalPlayer = NewObject<ULocalPlayer>(this, PlayerClass);
	LocalPlayer->ControllerId = ControllerId;
	// Copies the current viewport pointer, so GameViewport has to be set before players are
	// created.
	LocalPlayer->ViewportClient = GameViewport;
	LocalPlayers.Add(LocalPlayer);
	// If the spawn fails, the player still stays in LocalPlayers and is returned; OutError carries
	// the reason.
	if (bSpawnActor && GameWorld != nullptr)
	{
		LocalPlayer->SpawnPlayActor(GameWorld->URL.ToString(), OutError, GameWorld);
	}
	return LocalPlayer;
}

APlayerController* UEngine::GetFirstLocalPlayerController(const UWorld* InWorld) const
{
	for (const ULocalPlayer* LocalPlayer : LocalPlayers)
	{
		APlayerController* PlayerController = LocalPlayer != nullptr ? LocalPlayer->PlayerController : nullptr;
		// The world test passes over controllers that belong to another world than the one asked
		// about.
		if (PlayerController != nullptr && !PlayerController->IsPendingKill() && PlayerController->GetWorld() == InWorld)
		{
			return PlayerController;
		}
	}
	return nullptr;
}

void UEngine::GetAllLocalPlayerControllers(TArray<APlayerController*>& PlayerList) const
{
	for (const ULocalPlayer* LocalPlayer : LocalPlayers)
	{
		APlayerController* PlayerController = LocalPlayer != nullptr ? LocalPlayer->PlayerController : nullptr;
		// Takes controllers from any world, unlike GetFirstLocalPlayerController, and appends them
		// to whatever the list already holds.
		if (PlayerController != nullptr && !PlayerController->IsPendingKill())
		{
			PlayerList.Add(PlayerController);
		}
	}
}

/* VIEWPORT AND SETTINGS */

UGameUserSettings* UEngine::GetGameUserSettings()
{
	// Created on first use and kept, so later callers share one object. Creation does not load the
	// stored values.
	if (GameUserSettings == nullptr)
	{
		GameUserSettings = CreateGameUserSettings();
	}
	return GameUserSettings;
}

UGameUserSettings* UEngine::CreateGameUserSettings()
{
	UClass* SettingsClass = FindClassByPath(GameUserSettingsClassName, UGameUserSettings::StaticClass());
	if (SettingsClass == nullptr)
	{
		if (!GameUserSettingsClassName.IsEmpty())
		{
			UE_LOG(LogEngine, Warning, TEXT("The user settings class '%s' is unknown; using GameUserSettings"), *GameUserSettingsClassName);
		}
		SettingsClass = UGameUserSettings::StaticClass();
	}
	return NewObject<UGameUserSettings>(this, SettingsClass);
}

/* TRAVEL */

void UEngine::SetClientTravel(UWorld* InWorld, const TCHAR* NextURL, ETravelType InTravelType)
{
	// The text is copied, so the caller's buffer may go away before the travel happens. A second
	// request before the next tick replaces the first.
	TravelURL = NextURL != nullptr ? NextURL : TEXT("");
	TravelType = InTravelType;
	TravelWorld = InWorld;
	bTravelPending = true;
}

FString UEngine::GetDefaultMapName() const
{
	FString DefaultMap;
	// Without a config or the key the result is an empty string, which callers must expect.
	if (GConfig != nullptr)
	{
		GConfig->GetString(TEXT("/Script/EngineSettings.GameMapsSettings"), TEXT("GameDefaultMap"), DefaultMap, GEngineIni);
	}
	return DefaultMap.TrimStartAndEnd();
}

/* COMMANDS */

bool UEngine::Exec(UWorld* InWorld, const TCHAR* Cmd, FOutputDevice& Ar)
{
	const TCHAR* Rest = Cmd;
	// FParse::Command moves Rest only when the word matches, so every test starts from the whole
	// command.
	if (FParse::Command(&Rest, TEXT("quit")) || FParse::Command(&Rest, TEXT("exit")))
	{
		UE_LOG(LogEngine, Log, TEXT("Exit requested"));
		GIsRequestingExit = true;
		return true;
	}
	if (FParse::Command(&Rest, TEXT("open")))
	{
		const FString URL = FString(Rest).TrimStartAndEnd();
		// Returns true although nothing is opened: the command was recognised and must not fall
		// through to the console manager.
		if (URL.IsEmpty())
		{
			Ar.Serialize(TEXT("open: name a map or an address"), ELogVerbosity::Warning, FName(TEXT("LogEngine")));
			return true;
		}
		SetClientTravel(InWorld, *URL, TRAVEL_Absolute);
		return true;
	}
	if (FParse::Command(&Rest, TEXT("ApplyUserSettings")))
	{
		return HandleApplyUserSettingsCommand(Rest, Ar);
	}
	// Passes Cmd, not Rest, so the console manager sees the full text.
	return IConsoleManager::Get().ProcessUserConsoleInput(Cmd, Ar, InWorld);
}

bool UEngine::HandleApplyUserSettingsCommand(const TCHAR*, FOutputDevice&)
{
	GetGameUserSettings()->ApplySettings();
	return true;
}
