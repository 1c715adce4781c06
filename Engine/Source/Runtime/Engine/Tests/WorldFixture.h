#pragma once

// A world to test actors in: a flat heightfield floor with its top at Z = 0, spanning -FloorHalfSize..FloorHalfSize
// in X and Y, ticked in fixed steps of 1/60 s. The world has no game mode; BeginPlay begins play for its actors
// directly. Log lines can be captured with FLogCapture.
//
//     class MyTest : public FWorldFixture {};
//     TEST_F(MyTest, Something) { AActor* A = Spawn<AActor>(FVector(0, 0, 100)); BeginPlay(); TickFrames(10); ... }

#include "Components/HeightfieldComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/HeightfieldActor.h"
#include "Engine/StaticMeshActor.h"
#include "Engine/World.h"
#include "GameFramework/WorldSettings.h"
#include "Misc/OutputDevice.h"
#include "UObject/UObjectGlobals.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

class FWorldFixture : public ::testing::Test
{
protected:
	static constexpr float FixedStep = 1.0f / 60.0f;
	static constexpr float FloorHalfSize = 100000.0f;

	void SetUp() override
	{
		World = UWorld::CreateWorld(TEXT("/Game/Maps/TestWorld"));
		World->AddToRoot();
		Floor = SpawnActorAt<AHeightfieldActor>(FVector(-FloorHalfSize, -FloorHalfSize, 0.0f));
		UHeightfieldComponent* Ground = Floor->HeightfieldComponent;
		Ground->NumX = 3;
		Ground->NumY = 3;
		Ground->CellSize = FloorHalfSize;
		Ground->Heights.Init(0.0f, 9);
		Floor->ReregisterAllComponents();
	}

	void TearDown() override
	{
		World->DestroyWorld();
		CollectGarbage(RF_NoFlags);
	}

	// Spawns T at Location without the spawn collision check; null when the spawn fails.
	template <class T>
	T* SpawnActorAt(const FVector& Location, const FRotator& Rotation = FRotator::ZeroRotator)
	{
		FActorSpawnParameters SpawnParameters;
		SpawnParameters.bNoCollisionFail = true;
		return World->SpawnActor<T>(Location, Rotation, SpawnParameters);
	}

	// A static blocking box centred at Center with half size Extent (a bridge, a wall).
	AStaticMeshActor* AddBox(const FVector& Center, const FVector& Extent)
	{
		AStaticMeshActor* Box = SpawnActorAt<AStaticMeshActor>(Center);
		Box->StaticMeshComponent->BoxExtent = Extent;
		Box->ReregisterAllComponents();
		return Box;
	}

	void BeginPlay() { World->BeginPlay(); }

	void TickFrames(int32 Frames)
	{
		for (int32 Frame = 0; Frame < Frames; ++Frame)
		{
			World->Tick(LEVELTICK_All, FixedStep);
		}
	}

	void SetPaused(bool bPaused) { World->GetWorldSettings()->Pauser = bPaused ? World->GetWorldSettings() : nullptr; }

	UWorld* World = nullptr;
	AHeightfieldActor* Floor = nullptr;
};
