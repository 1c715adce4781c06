#pragma once

// A race world played the way the engine plays the race map: ADunekartMode with race player controllers (or the
// controller class given; null keeps the mode's own), static slabs (floors, bridges), player starts, local players
// logged in, fixed ticks.

#include "DunekartMode.h"
#include "DunekartState.h"
#include "GameModeTestWorld.h"
#include "Misc/ConfigCacheIni.h"
#include "VehiclePlayerController.h"

// Like the game, the race runs with the project's configuration loaded before its first object is made.
struct FRaceConfiguration
{
	FRaceConfiguration()
	{
		if (GConfig == nullptr)
		{
			FConfigCacheIni::InitializeConfigSystem();
		}
	}
};

class FRaceTestWorld : private FRaceConfiguration, public FGameModeTestWorld
{
public:
	explicit FRaceTestWorld(UClass* PlayerControllerClass = AVehiclePlayerController::StaticClass())
	    : FGameModeTestWorld(TEXT("/Script/Dunekart.DunekartMode"))
	{
		Mode = Cast<ADunekartMode>(GameMode);
		check(Mode != nullptr);
		if (PlayerControllerClass != nullptr)
		{
			Mode->PlayerControllerClass = PlayerControllerClass;
		}
	}

	// A static blocking box whose top face is at TopZ, 10000 units square, Thickness thick.
	AStaticMeshActor* AddSlab(const float TopZ, const float Thickness = 50.0f)
	{
		return AddBox(FVector(0.0f, 0.0f, TopZ - Thickness * 0.5f), FVector(5000.0f, 5000.0f, Thickness * 0.5f));
	}

	AVehiclePlayerController* AddRacer() { return Cast<AVehiclePlayerController>(AddLocalPlayer()); }

	ADunekartState* State() const { return Mode->GetDunekartState(); }

	ADunekartMode* Mode = nullptr;
};
