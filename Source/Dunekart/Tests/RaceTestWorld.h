#pragma once

// A race world played the way the engine plays the race map: ADunekartMode with race player controllers (or the
// controller class given; null keeps the mode's own), static boxes (floors, bridges), player starts, local players
// logged in, fixed ticks.

#include "Components/StaticMeshComponent.h"
#include "DunekartMode.h"
#include "DunekartState.h"
#include "Engine/Engine.h"
#include "Engine/GameEngine.h"
#include "Engine/LocalPlayer.h"
#include "Engine/StaticMeshActor.h"
#include "Engine/World.h"
#include "GameFramework/PlayerStart.h"
#include "Misc/ConfigCacheIni.h"
#include "UObject/UObjectGlobals.h"
#include "VehiclePlayerController.h"

#include <gtest/gtest.h>

class FRaceTestWorld
{
public:
	explicit FRaceTestWorld(UClass* PlayerControllerClass = AVehiclePlayerController::StaticClass())
	{
		// Like the game, the race runs with the project's configuration loaded before its first object is made.
		if (GConfig == nullptr)
		{
			FConfigCacheIni::InitializeConfigSystem();
		}
		PreviousEngine = GEngine;
		Engine = NewObject<UGameEngine>();
		Engine->AddToRoot();
		GEngine = Engine;
		World = UWorld::CreateWorld(TEXT("/Game/Maps/RaceTest"));
		World->AddToRoot();
		EXPECT_TRUE(World->SetGameMode(FURL(nullptr, TEXT("/Game/Maps/RaceTest?game=/Script/Dunekart.DunekartMode"), TRAVEL_Absolute)));
		Mode = Cast<ADunekartMode>(World->AuthorityGameMode);
		check(Mode != nullptr);
		if (PlayerControllerClass != nullptr)
		{
			Mode->PlayerControllerClass = PlayerControllerClass;
		}
	}

	~FRaceTestWorld()
	{
		World->DestroyWorld();
		World->RemoveFromRoot();
		GEngine = PreviousEngine;
		Engine->RemoveFromRoot();
		CollectGarbage(RF_NoFlags);
	}

	FRaceTestWorld(const FRaceTestWorld&) = delete;
	FRaceTestWorld& operator=(const FRaceTestWorld&) = delete;

	// A static blocking box whose top face is at TopZ, 10000 units square, Thickness thick.
	AStaticMeshActor* AddSlab(const float TopZ, const float Thickness = 50.0f)
	{
		AStaticMeshActor* Slab = World->SpawnActor<AStaticMeshActor>(FVector(0.0f, 0.0f, TopZ - Thickness * 0.5f), FRotator::ZeroRotator);
		Slab->StaticMeshComponent->BoxExtent = FVector(5000.0f, 5000.0f, Thickness * 0.5f);
		Slab->ReregisterAllComponents();
		return Slab;
	}

	APlayerStart* AddPlayerStart(const FVector& Location, const FRotator& Rotation = FRotator::ZeroRotator)
	{
		FActorSpawnParameters SpawnInfo;
		SpawnInfo.bNoCollisionFail = true;
		return World->SpawnActor<APlayerStart>(Location, Rotation, SpawnInfo);
	}

	APlayerController* AddLocalPlayer()
	{
		FString Error;
		ULocalPlayer* Player = Engine->CreateLocalPlayer(Engine->GetLocalPlayers().Num(), Error, false);
		EXPECT_TRUE(Player->SpawnPlayActor(TEXT(""), Error, World)) << *Error;
		return Player->PlayerController;
	}

	AVehiclePlayerController* AddRacer() { return Cast<AVehiclePlayerController>(AddLocalPlayer()); }

	ADunekartState* State() const { return Mode->GetDunekartState(); }

	void BeginPlay() { World->BeginPlay(); }

	void Tick(const int32 Frames = 1, const float DeltaSeconds = 1.0f / 60.0f)
	{
		for (int32 Frame = 0; Frame < Frames; ++Frame)
		{
			World->Tick(LEVELTICK_All, DeltaSeconds);
		}
	}

	UWorld* World = nullptr;
	ADunekartMode* Mode = nullptr;

private:
	UEngine* PreviousEngine = nullptr;
	UGameEngine* Engine = nullptr;
};
