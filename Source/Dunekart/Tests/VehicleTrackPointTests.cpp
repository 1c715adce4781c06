/*
 * Checks track points in two settings: the trigger box of a single point in a small test world,
 * and a respawn at each point of the real race map. For the second, FRaceMap puts an engine of its
 * own in GEngine, loads the map with one local player and restores the previous engine at the end.
 * The test reports each point to the controller, restarts the player and compares the pawn's place
 * with a ground trace of its own.
 */
#include "RaceTestWorld.h"

#include "Components/BoxComponent.h"
#include "Engine/GameEngine.h"
#include "Engine/HitResult.h"
#include "GameFramework/GameMode.h"
#include "GameFramework/Pawn.h"
#include "Misc/ConfigCacheIni.h"
#include "VehiclePlayerController.h"
#include "VehicleTrackPoint.h"

TEST(VehicleTrackPoint, TriggerBoxStandsOnTheOriginAndOnlyOverlapsVehicles)
{
	FRaceTestWorld Race;
	AVehicleTrackPoint* Point = Race.World->SpawnActor<AVehicleTrackPoint>(FVector(1000.0f, 0.0f, 50.0f), FRotator::ZeroRotator);
	ASSERT_NE(Point, nullptr);
	UBoxComponent* Trigger = Point->FindComponentByClass<UBoxComponent>();
	ASSERT_NE(Trigger, nullptr);
	EXPECT_EQ(Trigger->GetName(), TEXT("TriggerComp"));
	EXPECT_EQ(Trigger->GetAttachParent(), Point->GetRootComponent());
	// Extents are half sizes: with a half height of 200, a centre at 50 + 200 = 250 puts the
	// bottom of the box exactly at the point's origin.
	EXPECT_TRUE(Trigger->GetComponentLocation().Equals(FVector(1000.0f, 0.0f, 250.0f), 0.01f));
	EXPECT_TRUE(Trigger->GetScaledBoxExtent().Equals(FVector(50.0f, 1000.0f, 200.0f), 0.01f));
	EXPECT_EQ(Trigger->GetCollisionObjectType(), ECC_GameTraceChannel1);
	EXPECT_EQ(Trigger->GetCollisionEnabled(), ECollisionEnabled::QueryOnly);
	for (int32 Channel = 0; Channel < NumCollisionChannels; ++Channel)
	{
		const ECollisionResponse Expected = Channel == ECC_Vehicle ? ECR_Overlap : ECR_Ignore;
		EXPECT_EQ(Trigger->GetCollisionResponseToChannel(static_cast<ECollisionChannel>(Channel)), Expected) << Channel;
	}

	// Traces pass through it on every channel, the vehicles' included.
	for (const ECollisionChannel Channel : {ECC_Vehicle, ECC_Visibility, ECC_WorldStatic})
	{
		// The line runs at height 150 from X 0 to 2000, straight through the box, which spans X
		// 950 to 1050 and Z 50 to 450.
		FHitResult Hit;
		EXPECT_FALSE(Race.World->LineTraceSingle(Hit, FVector(0.0f, 0.0f, 150.0f), FVector(2000.0f, 0.0f, 150.0f), Channel,
		                                         FCollisionQueryParams(FName(TEXT("ThroughTrackPoint")))))
		    << Channel;
	}
}

namespace
{
// The race map loaded by the engine as the game loads it, with one local racer.
struct FRaceMap
{
	FRaceMap()
	{
		if (GConfig == nullptr)
		{
			FConfigCacheIni::InitializeConfigSystem();
		}
		PreviousEngine = GEngine;
		Engine = NewObject<UGameEngine>();
		Engine->AddToRoot();
		GEngine = Engine;
		// The qualified call runs UEngine's own Init and bypasses any override in UGameEngine.
		Engine->UEngine::Init();
		FString Error;
		// The player must exist before the map is loaded, so that loading it logs the player in
		// and gives it a controller.
		Engine->CreateLocalPlayer(0, Error, false);
		EXPECT_TRUE(Engine->LoadMap(FURL(nullptr, TEXT("/Game/Maps/VehicleEntry"), TRAVEL_Absolute), Error)) << *Error;
		World = Engine->GetGameWorld();
	}

	~FRaceMap()
	{
		// PreExit runs while GEngine is still this engine. Garbage is collected last, when the
		// engine is neither rooted nor current and can be freed.
		Engine->PreExit();
		Engine->RemoveFromRoot();
		GEngine = PreviousEngine;
		CollectGarbage(RF_NoFlags);
	}

	UEngine* PreviousEngine = nullptr;
	UGameEngine* Engine = nullptr;
	UWorld* World = nullptr;
};
} // namespace

TEST(VehicleTrackPoint, EveryTrackPointOfTheRaceMapTakesARespawn)
{
	FRaceMap Map;
	ASSERT_NE(Map.World, nullptr);
	AGameMode* Mode = Map.World->GetAuthGameMode();
	AVehiclePlayerController* Racer = Cast<AVehiclePlayerController>(Map.Engine->GetFirstLocalPlayerController(Map.World));
	ASSERT_NE(Racer, nullptr);

	const TArray<AVehicleTrackPoint*> Points = Map.World->GetActorsOfClass<AVehicleTrackPoint>();
	// The fixed count also keeps the loop from passing without a single check when no points are
	// found.
	EXPECT_EQ(Points.Num(), 14);
	for (AVehicleTrackPoint* Point : Points)
	{
		// Whatever pawn is left from the map's start or from the previous point goes first, so the
		// pawn checked below was made for this point.
		if (APawn* Old = Racer->GetPawn())
		{
			Old->DetachFromControllerPendingDestroy();
			Old->Destroy();
		}
		Racer->OnTrackPointReached(Point);
		Mode->RestartPlayer(Racer);
		APawn* Pawn = Racer->GetPawn();
		ASSERT_NE(Pawn, nullptr) << *Point->GetName();

		// The new vehicle stands 150 above whatever the point's respawn trace finds: the ground, or the bridge deck.
		const FVector Origin = Point->GetActorLocation();
		FHitResult Ground;
		// The new pawn is left out of the trace, since it stands over the ground and could be hit
		// first. With ground at Z 20 the pawn is expected at Z 170, whatever the height of the
		// point itself.
		ASSERT_TRUE(Map.World->LineTraceSingle(Ground, Origin + FVector(0.0f, 0.0f, 500.0f), Origin - FVector(0.0f, 0.0f, 500.0f),
		                                       ECC_Vehicle, FCollisionQueryParams(FName(TEXT("GroundBelowPoint")), true, Pawn)))
		    << *Point->GetName();
		EXPECT_TRUE(Pawn->GetActorLocation().Equals(Ground.ImpactPoint + FVector(0.0f, 0.0f, 150.0f), 0.5f)) << *Point->GetName();
	}
}
