/*
 * Checks how a pawn and its player controller are tied and parted, and how a pawn answers damage,
 * falling out of the world and being turned off. Each test builds its own FPlayingWorld, so no
 * pawn state passes between tests. The body first asserts that the pawn exists, because a fatal
 * gtest assertion cannot stand in a constructor.
 */
#include "GameModeTestWorld.h"

#include "Components/PrimitiveComponent.h"
#include "GameFramework/DamageType.h"
#include "GameFramework/Pawn.h"
#include "TimerManager.h"

namespace
{
struct FPlayingWorld
{
	// The start point and the local player are added before play begins, and the pawn is read
	// afterwards, so Pawn is whatever the controller holds once play has started. It may be null,
	// which the tests check.
	FPlayingWorld()
	{
		Test.AddPlayerStart(FVector(0.0f, 0.0f, 100.0f));
		Controller = Test.AddLocalPlayer();
		Test.BeginPlay();
		Pawn = Controller->GetPawn();
	}
	FGameModeTestWorld Test;
	APlayerController* Controller = nullptr;
	APawn* Pawn = nullptr;
};
} // namespace

TEST(Pawn, PossessingAnotherPawnReleasesTheFirst)
{
	FPlayingWorld Playing;
	ASSERT_NE(Playing.Pawn, nullptr);
	APawn* Other = Playing.Test.World->SpawnActor<APawn>(FVector(500.0f, 0.0f, 100.0f), FRotator::ZeroRotator);
	ASSERT_NE(Other, nullptr);

	Playing.Controller->Possess(Other);
	EXPECT_EQ(Playing.Controller->GetPawn(), Other);
	EXPECT_EQ(Other->GetController(), Playing.Controller);
	// Possession is stored on both sides, so the first pawn's own link has to be cleared as well
	// as the controller's.
	EXPECT_EQ(Playing.Pawn->GetController(), nullptr);
	EXPECT_TRUE(Other->IsPlayerControlled());
	EXPECT_TRUE(Other->IsLocallyControlled());
	EXPECT_FALSE(Playing.Pawn->IsPlayerControlled());
	EXPECT_EQ(Playing.Pawn->InputComponent, nullptr);

	// Taken back, the first pawn gets a fresh input component.
	Playing.Controller->Possess(Playing.Pawn);
	EXPECT_EQ(Playing.Controller->GetPawn(), Playing.Pawn);
	EXPECT_NE(Playing.Pawn->InputComponent, nullptr);
	EXPECT_EQ(Other->InputComponent, nullptr);
}

TEST(Pawn, DetachingPutsTheControllerIntoTheRespawnWait)
{
	FPlayingWorld Playing;
	ASSERT_NE(Playing.Pawn, nullptr);
	// The pawn itself stays alive here; the test looks at the broken link and the state the
	// controller is left in.
	Playing.Pawn->DetachFromControllerPendingDestroy();
	EXPECT_EQ(Playing.Pawn->GetController(), nullptr);
	EXPECT_TRUE(Playing.Controller->IsInState(NAME_Inactive));
	FTimerManager& Timers = Playing.Test.World->GetTimerManager();
	// The wait is a timer found by its object and method, so the test can read its rate without
	// holding a handle.
	EXPECT_TRUE(Timers.IsTimerActive(Playing.Controller, &APlayerController::UnFreeze));
	EXPECT_FLOAT_EQ(Timers.GetTimerRate(Playing.Controller, &APlayerController::UnFreeze), GetDefault<AGameMode>()->MinRespawnDelay);
}

TEST(Pawn, DamageReachesOnlyDamageablePawnsForNonZeroAmounts)
{
	FPlayingWorld Playing;
	ASSERT_NE(Playing.Pawn, nullptr);
	const FDamageEvent Damage(UDamageType::StaticClass());
	EXPECT_FLOAT_EQ(Playing.Pawn->TakeDamage(25.0f, Damage, nullptr, nullptr), 25.0f);
	EXPECT_FLOAT_EQ(Playing.Pawn->TakeDamage(0.0f, Damage, nullptr, nullptr), 0.0f);
	// The same 25 points now give 0, so the flag decides the result and not the amount.
	Playing.Pawn->bCanBeDamaged = false;
	EXPECT_FLOAT_EQ(Playing.Pawn->TakeDamage(25.0f, Damage, nullptr, nullptr), 0.0f);
}

TEST(Pawn, FallingOutOfTheWorldKillsThePawn)
{
	FPlayingWorld Playing;
	ASSERT_NE(Playing.Pawn, nullptr);
	Playing.Pawn->FellOutOfWorld(*GetDefault<UDamageType>());
	// Destroying marks the actor and leaves its memory to the garbage collector, so the pointer
	// can still be read here.
	EXPECT_TRUE(Playing.Pawn->IsActorBeingDestroyed());
	EXPECT_EQ(Playing.Controller->GetPawn(), nullptr);
	EXPECT_TRUE(Playing.Controller->IsInState(NAME_Inactive));
}

TEST(Pawn, TurnOffStopsCollisionAndTicking)
{
	FPlayingWorld Playing;
	ASSERT_NE(Playing.Pawn, nullptr);
	Playing.Pawn->TurnOff();
	EXPECT_FALSE(Playing.Pawn->GetActorEnableCollision());
	EXPECT_FALSE(Playing.Pawn->IsActorTickEnabled());
}
