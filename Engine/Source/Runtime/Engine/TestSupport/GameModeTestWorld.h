#pragma once

// A world played the way the engine plays a map: a game mode of the given class, static boxes and player starts,
// local players logged in through ULocalPlayer::SpawnPlayActor, begin play, fixed ticks. It makes its own engine
// (GEngine while it lives) and puts the previous one back when it goes.

#include "Components/StaticMeshComponent.h"
#include "Engine/Engine.h"
#include "Engine/GameEngine.h"
#include "Engine/LocalPlayer.h"
#include "Engine/StaticMeshActor.h"
#include "Engine/World.h"
#include "GameFramework/GameMode.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerStart.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

class FGameModeTestWorld
{
public:
	explicit FGameModeTestWorld(const TCHAR* GameModeClassPath = TEXT("/Script/Engine.GameMode"))
	{
		PreviousEngine = GEngine;
		Engine = NewObject<UGameEngine>();
		Engine->AddToRoot();
		GEngine = Engine;
		World = UWorld::CreateWorld(TEXT("/Game/Maps/GameModeTest"));
		World->AddToRoot();
		const FString URL = FString::Printf(TEXT("/Game/Maps/GameModeTest?game=%s"), GameModeClassPath);
		EXPECT_TRUE(World->SetGameMode(FURL(nullptr, *URL, TRAVEL_Absolute)));
		GameMode = World->AuthorityGameMode;
	}

	~FGameModeTestWorld()
	{
		World->DestroyWorld();
		World->RemoveFromRoot();
		GEngine = PreviousEngine;
		Engine->RemoveFromRoot();
		CollectGarbage(RF_NoFlags);
	}

	FGameModeTestWorld(const FGameModeTestWorld&) = delete;
	FGameModeTestWorld& operator=(const FGameModeTestWorld&) = delete;

	// A static blocking box (a floor, a bridge) centred at Center with half size Extent.
	AStaticMeshActor* AddBox(const FVector& Center, const FVector& Extent)
	{
		AStaticMeshActor* Box = World->SpawnActor<AStaticMeshActor>(Center, FRotator::ZeroRotator);
		Box->StaticMeshComponent->BoxExtent = Extent;
		Box->ReregisterAllComponents();
		return Box;
	}

	APlayerStart* AddPlayerStart(const FVector& Location, const FRotator& Rotation = FRotator::ZeroRotator)
	{
		FActorSpawnParameters SpawnInfo;
		SpawnInfo.bNoCollisionFail = true;
		return World->SpawnActor<APlayerStart>(Location, Rotation, SpawnInfo);
	}

	// Makes the engine's next local player and logs it in.
	APlayerController* AddLocalPlayer()
	{
		FString Error;
		ULocalPlayer* Player = Engine->CreateLocalPlayer(Engine->GetLocalPlayers().Num(), Error, false);
		EXPECT_TRUE(Player->SpawnPlayActor(TEXT(""), Error, World)) << *Error;
		return Player->PlayerController;
	}

	void BeginPlay() { World->BeginPlay(); }

	void Tick(const int32 Frames = 1, const float DeltaSeconds = 1.0f / 60.0f)
	{
		for (int32 Frame = 0; Frame < Frames; ++Frame)
		{
			World->Tick(LEVELTICK_All, DeltaSeconds);
		}
	}

	UWorld* World = nullptr;
	AGameMode* GameMode = nullptr;

private:
	UEngine* PreviousEngine = nullptr;
	UGameEngine* Engine = nullptr;
};
