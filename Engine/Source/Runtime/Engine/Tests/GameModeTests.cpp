/*
 * Drives a game mode through the life of a match in a small test world: players log in, play
 * begins, the match starts and pawns appear at player starts. The tests build a fresh
 * FGameModeTestWorld, add starts and players, call BeginPlay, and tick where time has to pass. The
 * order matters: a player added before BeginPlay waits for the match to start, while one added to
 * a running match gets a pawn during login. The last tests cover pausing and restarting a player
 * whose pawn was destroyed.
 */
#include "GameModeTestWorld.h"

#include "GameFramework/DefaultPawn.h"
#include "GameFramework/GameState.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/WorldSettings.h"

TEST(GameMode, PlayersLoggedInBeforePlayGetPawnsWhenTheMatchStarts)
{
	FGameModeTestWorld Test;
	APlayerStart* Start = Test.AddPlayerStart(FVector(100.0f, 200.0f, 300.0f), FRotator(0.0f, 90.0f, 0.0f));
	APlayerController* Controller = Test.AddLocalPlayer();
	ASSERT_NE(Controller, nullptr);
	// Login already picks the start spot, but the match is still in EnteringMap, so no pawn may
	// exist yet.
	EXPECT_EQ(Controller->StartSpot.Get(), Start);
	EXPECT_EQ(Controller->GetPawn(), nullptr);
	EXPECT_EQ(Test.GameMode->GetMatchState(), MatchState::EnteringMap);
	EXPECT_EQ(Test.GameMode->NumPlayers, 1);

	Test.BeginPlay();
	EXPECT_EQ(Test.GameMode->GetMatchState(), MatchState::InProgress);
	// Guards the dereferences below. Once play has begun the game state has to exist, be the one
	// the world points to, and mirror the mode's match state.
	ASSERT_NE(Test.GameMode->GetGameState(), nullptr);
	EXPECT_EQ(Test.World->GameState, Test.GameMode->GetGameState());
	EXPECT_EQ(Test.GameMode->GetGameState()->MatchState, MatchState::InProgress);
	EXPECT_EQ(*Test.GameMode->GetGameState()->GameModeClass, AGameMode::StaticClass());

	APawn* Pawn = Controller->GetPawn();
	ASSERT_NE(Pawn, nullptr);
	EXPECT_TRUE(Pawn->IsA<ADefaultPawn>());
	EXPECT_EQ(Pawn->GetController(), Controller);
	EXPECT_TRUE(Controller->IsInState(NAME_Playing));
	EXPECT_TRUE(Pawn->GetActorLocation().Equals(Start->GetActorLocation(), 0.01f));
	EXPECT_NEAR(Pawn->GetActorRotation().Yaw, 90.0f, 0.01f);
}

TEST(GameMode, APawnIsOnlySpawnedAtAStartClearOfTheGround)
{
	struct FCase
	{
		const char* Name;
		float StartZ;
		bool bExpectPawn;
	};
	// The default pawn is a box 70 units on a side, so its centre needs 35 units above the floor's top at Z = 0.
	const FCase Cases[] = {
	    {"on the floor", 0.0f, false},
	    {"sunk into it", 30.0f, false},
	    {"clear above it", 100.0f, true},
	};
	// A start at Z = 30 would put the pawn's underside at 30 - 35 = -5, inside the floor, and one
	// at Z = 100 puts it at 65. A refused spawn shows as a controller without a pawn.
	for (const FCase& Case : Cases)
	{
		FGameModeTestWorld Test;
		// Centre Z -50 plus half-height 50 puts the top of the floor at Z = 0.
		Test.AddBox(FVector(0.0f, 0.0f, -50.0f), FVector(1000.0f, 1000.0f, 50.0f));
		Test.AddPlayerStart(FVector(0.0f, 0.0f, Case.StartZ));
		APlayerController* Controller = Test.AddLocalPlayer();
		Test.BeginPlay();
		EXPECT_EQ(Controller->GetPawn() != nullptr, Case.bExpectPawn) << Case.Name;
	}
}

TEST(GameMode, DelayedStartWaitsForStartMatch)
{
	FGameModeTestWorld Test;
	Test.AddPlayerStart(FVector(0.0f, 0.0f, 100.0f));
	// Has to be set before BeginPlay, which would otherwise start the match at once for the player
	// already logged in.
	Test.GameMode->bDelayedStart = true;
	APlayerController* Controller = Test.AddLocalPlayer();
	Test.BeginPlay();
	Test.Tick(3);
	EXPECT_EQ(Test.GameMode->GetMatchState(), MatchState::WaitingToStart);
	EXPECT_EQ(Controller->GetPawn(), nullptr);

	Test.GameMode->StartMatch();
	EXPECT_EQ(Test.GameMode->GetMatchState(), MatchState::InProgress);
	EXPECT_NE(Controller->GetPawn(), nullptr);
}

TEST(GameMode, TickStartsAWaitingMatchOnceAPlayerHasJoined)
{
	FGameModeTestWorld Test;
	Test.AddPlayerStart(FVector(0.0f, 0.0f, 100.0f));
	Test.BeginPlay();
	EXPECT_EQ(Test.GameMode->GetMatchState(), MatchState::WaitingToStart);

	// With nobody logged in, BeginPlay stops at WaitingToStart. Joining does not start the match
	// by itself; the next tick does.
	APlayerController* Controller = Test.AddLocalPlayer();
	EXPECT_EQ(Controller->GetPawn(), nullptr);
	Test.Tick();
	EXPECT_EQ(Test.GameMode->GetMatchState(), MatchState::InProgress);
	EXPECT_NE(Controller->GetPawn(), nullptr);
}

TEST(GameMode, PlayerJoiningDuringTheMatchGetsAPawnAtOnce)
{
	FGameModeTestWorld Test;
	Test.AddPlayerStart(FVector(0.0f, 0.0f, 100.0f));
	// Lies 500 units from the first start, so the first player's pawn cannot block it.
	Test.AddPlayerStart(FVector(0.0f, 500.0f, 100.0f));
	Test.AddLocalPlayer();
	Test.BeginPlay();

	APlayerController* Late = Test.AddLocalPlayer();
	ASSERT_NE(Late->GetPawn(), nullptr);
	EXPECT_EQ(Test.GameMode->NumPlayers, 2);
	// The first start is taken by the first player's pawn.
	EXPECT_EQ(Late->StartSpot.Get(), Test.GameMode->PlayerStarts[1]);
}

TEST(GameMode, FindPlayerStartPrefersTheTaggedStartThenTheStartSpot)
{
	FGameModeTestWorld Test;
	APlayerStart* First = Test.AddPlayerStart(FVector(0.0f, 0.0f, 100.0f));
	APlayerStart* Gate = Test.AddPlayerStart(FVector(1000.0f, 0.0f, 100.0f));
	APlayerStart* Spot = Test.AddPlayerStart(FVector(2000.0f, 0.0f, 100.0f));
	Gate->PlayerStartTag = TEXT("Gate");
	APlayerController* Controller = Test.AddLocalPlayer();
	EXPECT_EQ(Controller->StartSpot.Get(), First);

	// Spot replaces the start chosen at login. A matching tag wins over it; without a tag the
	// lookup returns StartSpot, and BeginPlay spawns the pawn there too.
	Controller->StartSpot = Spot;
	EXPECT_EQ(Test.GameMode->FindPlayerStart(Controller, TEXT("Gate")), Gate);
	EXPECT_EQ(Test.GameMode->FindPlayerStart(Controller), Spot);

	Test.BeginPlay();
	ASSERT_NE(Controller->GetPawn(), nullptr);
	EXPECT_TRUE(Controller->GetPawn()->GetActorLocation().Equals(Spot->GetActorLocation(), 0.01f));
}

TEST(GameMode, WithoutPlayerStartsPlayersStartAtTheOrigin)
{
	FGameModeTestWorld Test;
	APlayerController* Controller = Test.AddLocalPlayer();
	// With no start to choose, the world settings actor serves as the start spot, and the pawn
	// ends up at the origin.
	EXPECT_EQ(Controller->StartSpot.Get(), Test.World->GetWorldSettings());
	Test.BeginPlay();
	ASSERT_NE(Controller->GetPawn(), nullptr);
	EXPECT_TRUE(Controller->GetPawn()->GetActorLocation().Equals(FVector::ZeroVector, 0.01f));
}

TEST(GameMode, PausingNeedsEveryPauserToAgree)
{
	FGameModeTestWorld Test;
	Test.AddPlayerStart(FVector(0.0f, 0.0f, 100.0f));
	APlayerController* Controller = Test.AddLocalPlayer();
	Test.BeginPlay();
	EXPECT_FALSE(Test.World->IsPaused());

	EXPECT_TRUE(Controller->SetPause(true));
	EXPECT_TRUE(Test.World->IsPaused());
	EXPECT_EQ(Test.World->GetWorldSettings()->Pauser, Controller);
	// World time stands still while paused, so ten ticks must leave it exactly equal.
	const float PausedTime = Test.World->GetTimeSeconds();
	Test.Tick(10);
	EXPECT_EQ(Test.World->GetTimeSeconds(), PausedTime);

	bool bSecondPauserAgrees = false;
	// The lambda refers to the local flag, which therefore has to outlive the pause. The
	// controller's first attempt to unpause fails because this delegate returns false; the same
	// call succeeds once it returns true.
	EXPECT_TRUE(Test.GameMode->SetPause(Controller, FCanUnpause::CreateLambda([&bSecondPauserAgrees]() { return bSecondPauserAgrees; })));
	Controller->SetPause(false);
	EXPECT_TRUE(Test.World->IsPaused());
	bSecondPauserAgrees = true;
	Controller->SetPause(false);
	EXPECT_FALSE(Test.World->IsPaused());
	Test.Tick();
	EXPECT_GT(Test.World->GetTimeSeconds(), PausedTime);
}

TEST(GameMode, InactivePlayerRestartsThroughServerRestartPlayer)
{
	FGameModeTestWorld Test;
	Test.AddPlayerStart(FVector(0.0f, 0.0f, 100.0f));
	APlayerController* Controller = Test.AddLocalPlayer();
	Test.BeginPlay();
	APawn* FirstPawn = Controller->GetPawn();
	ASSERT_NE(FirstPawn, nullptr);

	// After these two calls the controller is Inactive and has no pawn, the state from which
	// ServerRestartPlayer has to spawn a new one.
	FirstPawn->DetachFromControllerPendingDestroy();
	FirstPawn->Destroy();
	EXPECT_TRUE(Controller->IsInState(NAME_Inactive));
	EXPECT_EQ(Controller->GetPawn(), nullptr);

	Controller->ServerRestartPlayer();
	ASSERT_NE(Controller->GetPawn(), nullptr);
	// Compares addresses only, since the first pawn has been destroyed by now.
	EXPECT_NE(Controller->GetPawn(), FirstPawn);
	EXPECT_TRUE(Controller->IsInState(NAME_Playing));
}
