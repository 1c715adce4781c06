/*
 * Checks a racer's controller in a small running world: its camera and input flags, its respawning
 * and its BackOnTrack action. FRacing builds the world with one racer who already has a pawn. The
 * respawn tests then take the pawn away, advance time with Race.Tick and look at the pawn the
 * controller holds afterwards.
 */
#include "RaceTestWorld.h"

#include "Components/InputComponent.h"
#include "GameFramework/Pawn.h"
#include "VehiclePlayerCameraManager.h"
#include "VehicleTrackPoint.h"

namespace
{
struct FRacing
{
	// The ground and the player start are added before the racer joins and play begins, so both
	// are there when the first pawn is placed.
	FRacing()
	{
		Race.AddSlab(0.0f);
		Race.AddPlayerStart(FVector(0.0f, 0.0f, 100.0f));
		Racer = Race.AddRacer();
		Race.BeginPlay();
	}

	AVehicleTrackPoint* AddTrackPoint(const FVector& Location)
	{
		return Race.World->SpawnActor<AVehicleTrackPoint>(Location, FRotator::ZeroRotator);
	}

	// The pawn's end as the vehicle's death brings it: the controller gives it up, then it goes.
	void KillPawn()
	{
		// The pointer is fetched first, because once the pawn is detached the controller no longer
		// leads to it.
		APawn* Pawn = Racer->GetPawn();
		Pawn->DetachFromControllerPendingDestroy();
		Pawn->Destroy();
	}

	FRaceTestWorld Race;
	AVehiclePlayerController* Racer = nullptr;
};
} // namespace

TEST(VehiclePlayerController, RacersUseTheVehicleCameraAndClickAndTouchEvents)
{
	FRacing Racing;
	ASSERT_NE(Racing.Racer, nullptr);
	EXPECT_TRUE(Racing.Racer->bEnableClickEvents);
	EXPECT_TRUE(Racing.Racer->bEnableTouchEvents);

	APlayerCameraManager* Camera = Racing.Racer->PlayerCameraManager;
	ASSERT_NE(Camera, nullptr);
	EXPECT_TRUE(Camera->IsA<AVehiclePlayerCameraManager>());
	EXPECT_TRUE(Camera->bAlwaysApplyModifiers);
	EXPECT_TRUE(Camera->bFollowHmdOrientation);
	EXPECT_FALSE(Camera->bUseClientSideCameraUpdates);
}

TEST(VehiclePlayerController, AsksForANewVehicleOnceTheRespawnDelayHasPassed)
{
	FRacing Racing;
	ASSERT_NE(Racing.Racer->GetPawn(), nullptr);
	Racing.KillPawn();
	EXPECT_TRUE(Racing.Racer->IsInState(NAME_Inactive));

	// Small steps bracket the delay: there is no vehicle after 0.008 seconds in all, and there is
	// one at 0.012.
	Racing.Race.Tick(2, 0.004f);
	EXPECT_EQ(Racing.Racer->GetPawn(), nullptr);
	Racing.Race.Tick(1, 0.004f);
	ASSERT_NE(Racing.Racer->GetPawn(), nullptr);
	EXPECT_TRUE(Racing.Racer->IsInState(NAME_Playing));
}

TEST(VehiclePlayerController, RespawnsAtTheLastTrackPointReached)
{
	FRacing Racing;
	// Points stand a little above the ground, so that a new vehicle fits at their origin before it drops.
	AVehicleTrackPoint* PointA = Racing.AddTrackPoint(FVector(3000.0f, 0.0f, 100.0f));
	AVehicleTrackPoint* PointB = Racing.AddTrackPoint(FVector(1500.0f, 800.0f, 100.0f));
	// The points differ in both X and Y from each other, so the location checked below shows that
	// the later report replaced the earlier one.
	Racing.Racer->OnTrackPointReached(PointA);
	Racing.Racer->OnTrackPointReached(PointB);
	EXPECT_EQ(Racing.Racer->LastTrackPoint, PointB);
	EXPECT_EQ(Racing.Racer->StartSpot.Get(), PointB);

	Racing.KillPawn();
	Racing.Race.Tick(2);
	APawn* Pawn = Racing.Racer->GetPawn();
	ASSERT_NE(Pawn, nullptr);
	// X and Y come from the point but its height of 100 is not added on: the vehicle stands at
	// 150, not at 250.
	EXPECT_TRUE(Pawn->GetActorLocation().Equals(FVector(1500.0f, 800.0f, 150.0f), 0.5f));
	EXPECT_EQ(Racing.Racer->LastTrackPoint, PointB);
}

TEST(VehiclePlayerController, BackOnTrackIsAPressedActionThatWaitsWhilePaused)
{
	FRacing Racing;
	UInputComponent* Input = Racing.Racer->InputComponent;
	ASSERT_NE(Input, nullptr);
	const FInputActionBinding* BackOnTrack = nullptr;
	for (int32 Index = 0; Index < Input->GetNumActionBindings(); ++Index)
	{
		if (Input->GetActionBinding(Index).ActionName == FName(TEXT("BackOnTrack")))
		{
			// This points at the component's own binding, so no binding may be added or removed
			// while it is in use.
			BackOnTrack = &Input->GetActionBinding(Index);
		}
	}
	ASSERT_NE(BackOnTrack, nullptr);
	EXPECT_EQ(BackOnTrack->KeyEvent, IE_Pressed);
	EXPECT_FALSE(BackOnTrack->bExecuteWhenPaused);
	EXPECT_TRUE(BackOnTrack->bConsumeInput);
	EXPECT_TRUE(BackOnTrack->ActionDelegate.IsBound());
}

TEST(VehiclePlayerController, StandaloneGamesTakeTheBackOnTrackRequestAtAnyTime)
{
	FRacing Racing;
	EXPECT_TRUE(Racing.Racer->IsSuicideAllowed());
	// Asked before and after the start, so the answer may not depend on whether the race is
	// running.
	Racing.Race.Mode->StartRace();
	EXPECT_TRUE(Racing.Racer->IsSuicideAllowed());
}
