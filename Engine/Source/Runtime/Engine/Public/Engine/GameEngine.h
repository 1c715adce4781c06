#pragma once

// The engine of the game executable: runs one game world at a time and travels between maps.
//
// Init makes the game viewport, the first local player and the user settings (loaded and applied), then opens the
// map named by the first command-line word that is no option (a map path or an address), else the game's default map. Each Tick first
// carries out a pending travel, then ticks the world. A map that cannot be loaded is logged and the default map is
// opened instead; when that fails too, the game runs in an empty world with the default game mode.

#include "CoreMinimal.h"
#include "Engine/Engine.h"

#include "GameEngine.generated.h"

UCLASS(config = Engine, transient)
class ENGINE_API UGameEngine : public UEngine
{
	GENERATED_UCLASS_BODY()

	virtual void Init() override;
	virtual void PreExit() override;
	// One frame: travel, then the game world's tick of DeltaSeconds, then garbage collection when it is due.
	void Tick(float DeltaSeconds);

	// Goes to URL now: a local map is loaded (replacing the current world); a server address cannot be joined
	// without networking and is refused. Returns false with Error set when nothing changed.
	bool Browse(const FURL& URL, FString& Error);
	// Reads URL's map; then tears down the current world (and collects its garbage), puts the map into a new world,
	// gives it its game mode, logs the local players in and begins play. Returns false with Error set, leaving the
	// current world as it was, when the map file is missing or unreadable. Not to be called from inside a world's
	// tick: travel (UEngine::SetClientTravel) waits for the next engine tick for that reason.
	bool LoadMap(const FURL& URL, FString& Error);

private:
	void TearDownWorld();
	void StartEmptyWorld(const FURL& URL);
	void BeginWorld(UWorld* NewWorld, const FURL& URL);

	// Frees what is no longer reachable every gc.TimeBetweenPurgingPendingKillObjects seconds (travel collects too).
	void ConditionalCollectGarbage(float DeltaSeconds);

	// Set by Init once the user settings have been loaded from disk.
	bool bUserSettingsLoaded = false;
	float SecondsSinceGarbageCollection = 0.0f;
};
