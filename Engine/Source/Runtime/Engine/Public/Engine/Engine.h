#pragma once

// The engine object: the game world, the local players, the game viewport, the user settings, travel and console
// commands. One per process, made by the launcher (a UGameEngine) and reachable as GEngine; rooted while it runs.
//
// Sections: WORLD, LOCAL PLAYERS, VIEWPORT AND SETTINGS, TRAVEL, COMMANDS.
//
// Configuration ([/Script/Engine.Engine] of the Engine config): GameViewportClientClassName, LocalPlayerClassName,
// GameUserSettingsClassName (class paths such as "/Script/Engine.GameViewportClient"). The game's default map is
// [/Script/EngineSettings.GameMapsSettings] GameDefaultMap. Game thread only.

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"
#include "Misc/OutputDevice.h"
#include "UObject/Object.h"
#include "UObject/WeakObjectPtr.h"

#include "Engine.generated.h"

class APlayerController;
class UGameUserSettings;
class UGameViewportClient;
class ULocalPlayer;
class UPhysicalMaterial;
class UWorld;

UCLASS(abstract, config = Engine, transient)
class ENGINE_API UEngine : public UObject
{
	GENERATED_UCLASS_BODY()

	// The game's view; made by Init from GameViewportClientClassName (none when the name is empty).
	UPROPERTY(Transient)
	UGameViewportClient* GameViewport;

	UPROPERTY(config)
	FString GameViewportClientClassName;

	UPROPERTY(config)
	FString LocalPlayerClassName;

	UPROPERTY(config)
	FString GameUserSettingsClassName;

	// The material of surfaces that have none.
	UPROPERTY(Transient)
	UPhysicalMaterial* DefaultPhysMaterial;

	// Makes the default physical material. Subclasses then make the viewport, players and world.
	virtual void Init();
	// Lets go of the world and the players before the process ends.
	virtual void PreExit();

	/* WORLD */

	// The world being played; null before the first map and between worlds.
	UWorld* GetGameWorld() const { return GameWorld; }
	// The world an object lives in (through UObject::GetWorld). Null for a null object or one outside any world;
	// with bChecked that is logged as a warning.
	UWorld* GetWorldFromContextObject(const UObject* Object, bool bChecked = true) const;

	/* LOCAL PLAYERS */

	// The players at this machine, in the order they were made; they outlive worlds.
	const TArray<ULocalPlayer*>& GetLocalPlayers() const { return LocalPlayers; }
	// Makes a local player of LocalPlayerClassName driven by ControllerId. With bSpawnActor and a game world, logs
	// it into that world at once; OutError says why that failed. Returns the player (also when the login failed).
	ULocalPlayer* CreateLocalPlayer(int32 ControllerId, FString& OutError, bool bSpawnActor);
	// The controller of the first local player that has one in InWorld; null when none has.
	APlayerController* GetFirstLocalPlayerController(const UWorld* InWorld) const;
	// The controllers of every local player that has one, in player order.
	void GetAllLocalPlayerControllers(TArray<APlayerController*>& PlayerList) const;

	/* VIEWPORT AND SETTINGS */

	// The user settings object of GameUserSettingsClassName, made on first use (the engine's own settings class
	// when the name does not resolve to one, with a warning).
	UGameUserSettings* GetGameUserSettings();

	/* TRAVEL */

	// Travels to NextURL at the start of the next engine tick, read relative to InWorld's URL as InTravelType says.
	// A later call before then replaces the request.
	void SetClientTravel(UWorld* InWorld, const TCHAR* NextURL, ETravelType InTravelType);
	bool HasPendingTravel() const { return bTravelPending; }
	// The game's default map ([/Script/EngineSettings.GameMapsSettings] GameDefaultMap); empty without one.
	FString GetDefaultMapName() const;

	/* COMMANDS */

	// A console command: "quit" and "exit" ask the process to end, "open <url>" travels there, "ApplyUserSettings"
	// applies the user settings; anything else goes to the console manager. Returns whether it was understood.
	virtual bool Exec(UWorld* InWorld, const TCHAR* Cmd, FOutputDevice& Ar);
	bool HandleApplyUserSettingsCommand(const TCHAR* Cmd, FOutputDevice& Ar);

protected:
	// Makes the settings object; subclasses may make another kind.
	virtual UGameUserSettings* CreateGameUserSettings();

	UPROPERTY(Transient)
	UWorld* GameWorld;

	UPROPERTY(Transient)
	TArray<ULocalPlayer*> LocalPlayers;

	UPROPERTY(Transient)
	UGameUserSettings* GameUserSettings;

	FString TravelURL;
	ETravelType TravelType;
	bool bTravelPending;
	// The world the travel request was made in; relative travel starts from its URL.
	TWeakObjectPtr<UWorld> TravelWorld;
};

// The engine of this process; null before the launcher makes it and after it is gone.
extern ENGINE_API UEngine* GEngine;
