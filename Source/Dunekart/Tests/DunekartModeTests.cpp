/*
 * Drives the race game mode and the blueprint library that forwards to it, through a small world.
 * Most tests build their own FRaceTestWorld, place player starts before BeginPlay, and then call
 * StartRace, FinishRace or Tick on it. The game state, the players' pawns and the racers' forced
 * handbrakes are read back to see what the mode did. Whether a player joins before or after
 * BeginPlay matters, since several tests depend on which path spawns or counts that player. Ticks
 * are sixtieths of a second, so 60 of them make one second of race time.
 */
#include "RaceTestWorld.h"

#include "GameFramework/Pawn.h"
#include "Misc/ConfigCacheIni.h"
#include "VehicleBlueprintLibrary.h"

// The first player joins before BeginPlay and takes the first start. The second joins afterwards,
// when a pawn already stands there, and must get the start 150 units away and a pawn at once.
TEST(DunekartMode, SecondPlayerGetsTheSecondStartWhenTheFirstIsTaken)
{
	FRaceTestWorld Race;
	APlayerStart* First = Race.AddPlayerStart(FVector(0.0f, 0.0f, 100.0f));
	APlayerStart* Second = Race.AddPlayerStart(FVector(150.0f, 0.0f, 100.0f));
	APlayerController* FirstPlayer = Race.AddLocalPlayer();
	Race.BeginPlay();
	EXPECT_EQ(FirstPlayer->StartSpot.Get(), First);

	APlayerController* SecondPlayer = Race.AddLocalPlayer();
	EXPECT_EQ(SecondPlayer->StartSpot.Get(), Second);
	ASSERT_NE(SecondPlayer->GetPawn(), nullptr);
}

// One pawn stands near the first start and the mode is asked for a start again. A free second
// start must be chosen; when both are occupied the choice falls back to that of the base class.
TEST(DunekartMode, StartIsOccupiedByAPawnWithin100UnitsHorizontally)
{
	struct FCase
	{
		const char* Name;
		FVector SecondStartOffset;
		FVector PawnOffset;
		bool bSecondIsFree;
	};
	// The limit is strict and ignores height. 70 by 70 is about 98.99 units away, so that start is
	// occupied, while exactly 100 is free. In the last case the pawn hovers 5000 above the first
	// start and still occupies it, so the start 3000 away is chosen.
	const FCase Cases[] = {
	    {"150 apart", FVector(150.0f, 0.0f, 0.0f), FVector::ZeroVector, true},
	    {"50 apart", FVector(50.0f, 0.0f, 0.0f), FVector::ZeroVector, false},
	    {"exactly 100 away is free", FVector(100.0f, 0.0f, 0.0f), FVector::ZeroVector, true},
	    {"diagonal just inside", FVector(70.0f, 70.0f, 0.0f), FVector::ZeroVector, false},
	    {"pawn high above the first start", FVector(0.0f, 3000.0f, 0.0f), FVector(0.0f, 0.0f, 5000.0f), true},
	};
	for (const FCase& Case : Cases)
	{
		FRaceTestWorld Race;
		const FVector Origin(0.0f, 0.0f, 100.0f);
		Race.AddPlayerStart(Origin);
		APlayerStart* Second = Race.AddPlayerStart(Origin + Case.SecondStartOffset);
		APlayerController* Player = Race.AddLocalPlayer();
		Race.BeginPlay();
		APawn* Pawn = Player->GetPawn();
		ASSERT_NE(Pawn, nullptr) << Case.Name;
		// The last two arguments make this a real move without a collision check, so the pawn
		// stands exactly at the offset of the case, wherever BeginPlay left it.
		Pawn->TeleportTo(Origin + Case.PawnOffset, FRotator::ZeroRotator, false, true);

		AActor* Chosen = Race.Mode->ChoosePlayerStart(nullptr);
		if (Case.bSecondIsFree)
		{
			EXPECT_EQ(Chosen, Second) << Case.Name;
		}
		else
		{
			// The qualified call skips the override and asks AGameMode directly, so the
			// expectation follows the base class's own pick instead of assuming which start it is.
			EXPECT_EQ(Chosen, Race.Mode->AGameMode::ChoosePlayerStart(nullptr)) << Case.Name;
		}
	}
}

TEST(DunekartMode, NewPawnDropsTo150AboveTheGroundBelowItsStart)
{
	struct FCase
	{
		const char* Name;
		float StartZ;
		TArray<float> SlabTops;
		float ExpectedZ;
	};
	// The ground is searched for from above the start to a limited depth below it. A floor at 0
	// under a start at 300 gives 0 + 150 = 150, but under a start at 600 it is out of reach and
	// the pawn stays at 600. With a bridge at 250 over a start at 100 the bridge wins over the
	// floor, giving 250 + 150 = 400.
	const FCase Cases[] = {
	    {"floor 300 below", 300.0f, {0.0f}, 150.0f},
	    {"floor more than 500 below", 600.0f, {0.0f}, 600.0f},
	    {"nothing below", 300.0f, {}, 300.0f},
	    {"bridge less than 500 above", 100.0f, {0.0f, 250.0f}, 400.0f},
	};
	for (const FCase& Case : Cases)
	{
		FRaceTestWorld Race;
		for (const float Top : Case.SlabTops)
		{
			Race.AddSlab(Top);
		}
		// The position is off the origin and both pitch and yaw are set, so a drop that lost the
		// start's X, Y or rotation would show.
		Race.AddPlayerStart(FVector(40.0f, -30.0f, Case.StartZ), FRotator(10.0f, 45.0f, 0.0f));
		APlayerController* Player = Race.AddLocalPlayer();
		Race.BeginPlay();
		APawn* Pawn = Player->GetPawn();
		ASSERT_NE(Pawn, nullptr) << Case.Name;
		const FVector Location = Pawn->GetActorLocation();
		EXPECT_NEAR(Location.Z, Case.ExpectedZ, 0.5f) << Case.Name;
		EXPECT_NEAR(Location.X, 40.0f, 0.5f) << Case.Name;
		EXPECT_NEAR(Location.Y, -30.0f, 0.5f) << Case.Name;
		EXPECT_NEAR(Pawn->GetActorRotation().Yaw, 45.0f, 0.01f) << Case.Name;
		// A dropped pawn takes the start's whole rotation; one left in place only its yaw.
		const bool bDropped = Case.ExpectedZ != Case.StartZ;
		EXPECT_NEAR(Pawn->GetActorRotation().Pitch, bDropped ? 10.0f : 0.0f, 0.01f) << Case.Name;
	}
}

// Follows one race through its states: not started, running, finished, and started again. Calls
// that do not fit the current state must leave the timer alone.
TEST(DunekartMode, RaceTimeRunsFromTheFirstStartAndStopsAtTheFinish)
{
	FRaceTestWorld Race;
	Race.AddPlayerStart(FVector(0.0f, 0.0f, 100.0f));
	Race.AddLocalPlayer();
	Race.BeginPlay();
	Race.Tick(6);
	EXPECT_EQ(Race.Mode->GetRaceTimer(), 0.0f);
	EXPECT_FALSE(Race.Mode->HasRaceStarted());

	// Finishing before any start must be ignored, otherwise the mode would report a finished race
	// that never ran.
	Race.Mode->FinishRace();
	EXPECT_FALSE(Race.Mode->HasRaceFinished());
	EXPECT_FALSE(Race.Mode->IsRaceActive());

	Race.Mode->StartRace();
	const float StartTime = Race.World->GetTimeSeconds();
	Race.Tick(30);
	// A second start during a race must not reset the clock. 30 + 30 ticks then give 1.0 second; a
	// reset would leave only 0.5.
	Race.Mode->StartRace();
	Race.Tick(30);
	EXPECT_NEAR(Race.Mode->GetRaceTimer(), Race.World->GetTimeSeconds() - StartTime, 1e-4f);
	EXPECT_NEAR(Race.Mode->GetRaceTimer(), 1.0f, 1e-3f);
	EXPECT_TRUE(Race.State()->IsRaceActive());

	Race.Mode->FinishRace();
	// These ticks come after the finish, so the timer must stay at 1.0 and not reach 1.5.
	Race.Tick(30);
	EXPECT_TRUE(Race.Mode->HasRaceFinished());
	EXPECT_NEAR(Race.Mode->GetRaceTimer(), 1.0f, 1e-3f);
	EXPECT_EQ(Race.State()->GetTotalTime(), Race.Mode->GetRaceTimer());

	// After a finish a new start does count and begins from zero: 6 ticks give 0.1 second.
	Race.Mode->StartRace();
	Race.Tick(6);
	EXPECT_NEAR(Race.Mode->GetRaceTimer(), 0.1f, 1e-3f);
}

TEST(DunekartMode, RaceTimeStopsWhilePaused)
{
	FRaceTestWorld Race;
	Race.AddPlayerStart(FVector(0.0f, 0.0f, 100.0f));
	Race.AddLocalPlayer();
	Race.BeginPlay();
	Race.Mode->StartRace();
	Race.Tick(30);

	Race.Mode->SetGamePaused(true);
	ASSERT_TRUE(Race.World->IsPaused());
	const float PausedTimer = Race.Mode->GetRaceTimer();
	Race.Tick(60);
	EXPECT_EQ(Race.Mode->GetRaceTimer(), PausedTimer);

	Race.Mode->SetGamePaused(false);
	EXPECT_FALSE(Race.World->IsPaused());
	Race.Tick(30);
	EXPECT_NEAR(Race.Mode->GetRaceTimer(), 1.0f, 1e-3f);
}

// The world is built with the plain engine controller class, so the first player is no racer, and
// the pause request must leave the world running.
TEST(DunekartMode, PausingNeedsARaceControllerFirst)
{
	FRaceTestWorld Race(APlayerController::StaticClass());
	Race.AddPlayerStart(FVector(0.0f, 0.0f, 100.0f));
	Race.AddLocalPlayer();
	Race.BeginPlay();
	Race.Mode->SetGamePaused(true);
	EXPECT_FALSE(Race.World->IsPaused());
}

// The handbrake is free before BeginPlay, forced once play begins, released by StartRace and
// forced again by FinishRace. The same racer is watched throughout, so each change must reach a
// controller that has already joined.
TEST(DunekartMode, HandbrakesAreForcedOutsideRacesOnceTheMatchHasStarted)
{
	FRaceTestWorld Race;
	Race.AddPlayerStart(FVector(0.0f, 0.0f, 100.0f));
	AVehiclePlayerController* Racer = Race.AddRacer();
	ASSERT_NE(Racer, nullptr);
	EXPECT_FALSE(Racer->IsHandbrakeForced());

	Race.BeginPlay();
	EXPECT_TRUE(Racer->IsHandbrakeForced());
	Race.Mode->StartRace();
	EXPECT_FALSE(Racer->IsHandbrakeForced());
	Race.Mode->FinishRace();
	EXPECT_TRUE(Racer->IsHandbrakeForced());
}

// BeginPlay is not called here. Finishing must then leave the racer's handbrake free, until
// EnablePlayerLocking turns locking on and applies it at once to the racer already present.
TEST(DunekartMode, RaceStartedBeforeTheMatchKeepsLockingOff)
{
	FRaceTestWorld Race;
	Race.AddPlayerStart(FVector(0.0f, 0.0f, 100.0f));
	Race.Mode->StartRace();
	AVehiclePlayerController* Racer = Race.AddRacer();
	Race.Mode->FinishRace();
	EXPECT_FALSE(Racer->IsHandbrakeForced());
	Race.Mode->EnablePlayerLocking();
	EXPECT_TRUE(Racer->IsHandbrakeForced());
}

// A racer joining late must receive the handbrake state of that moment: free during a race, forced
// between races. The starts lie 1000 apart, well beyond the occupied distance, so each racer can
// have its own.
TEST(DunekartMode, JoiningRacersAreCountedAndGetTheCurrentHandbrake)
{
	FRaceTestWorld Race;
	Race.AddPlayerStart(FVector(0.0f, 0.0f, 100.0f));
	Race.AddPlayerStart(FVector(1000.0f, 0.0f, 100.0f));
	Race.AddPlayerStart(FVector(2000.0f, 0.0f, 100.0f));
	Race.AddRacer();
	Race.BeginPlay();
	EXPECT_EQ(Race.State()->NumRacers, 1);

	Race.Mode->StartRace();
	AVehiclePlayerController* DuringRace = Race.AddRacer();
	EXPECT_FALSE(DuringRace->IsHandbrakeForced());
	EXPECT_EQ(Race.State()->NumRacers, 2);

	Race.Mode->FinishRace();
	AVehiclePlayerController* BetweenRaces = Race.AddRacer();
	EXPECT_TRUE(BetweenRaces->IsHandbrakeForced());
	EXPECT_EQ(Race.State()->NumRacers, 3);

	// The count covers racers who have joined, so destroying one leaves it at 3.
	DuringRace->Destroy();
	EXPECT_EQ(Race.State()->NumRacers, 3);
}

// Play begins with no player, so the match waits. A player who joins later must not set it going
// through the mode's tick, and therefore has no pawn after 10 ticks.
TEST(DunekartMode, ModeTickDoesNotStartAWaitingMatch)
{
	FRaceTestWorld Race;
	Race.AddPlayerStart(FVector(0.0f, 0.0f, 100.0f));
	Race.BeginPlay();
	APlayerController* Late = Race.AddLocalPlayer();
	Race.Tick(10);
	EXPECT_EQ(Race.Mode->GetMatchState(), MatchState::WaitingToStart);
	EXPECT_EQ(Late->GetPawn(), nullptr);
}

TEST(DunekartMode, TheGameConfigurationMakesEveryPlayerARacer)
{
	// The configuration is loaded before the world is built, and no controller class is passed in,
	// so the class checked below is not one chosen by the test.
	FConfigCacheIni::InitializeConfigSystem();
	FRaceTestWorld Race(nullptr);
	EXPECT_EQ(*Race.Mode->PlayerControllerClass, AVehiclePlayerController::StaticClass());
	Race.AddPlayerStart(FVector(0.0f, 0.0f, 100.0f));
	EXPECT_NE(Race.AddRacer(), nullptr);
}

// Reads the class default object, so no world or match is needed.
TEST(DunekartMode, ModeDefaults)
{
	const ADunekartMode* Defaults = GetDefault<ADunekartMode>();
	EXPECT_FLOAT_EQ(Defaults->MinRespawnDelay, 0.01f);
	EXPECT_EQ(*Defaults->GameStateClass, ADunekartState::StaticClass());
	EXPECT_TRUE(Defaults->GetGameInfoText().IsEmpty());
}

// Any object that belongs to the world can serve as context; here a player controller leads the
// library to the mode.
TEST(VehicleBlueprintLibrary, ActsOnTheRaceModeOfTheContextWorld)
{
	FRaceTestWorld Race;
	Race.AddPlayerStart(FVector(0.0f, 0.0f, 100.0f));
	APlayerController* Player = Race.AddLocalPlayer();
	Race.BeginPlay();
	EXPECT_EQ(GetGameFromContextObject(Player), Race.Mode);

	UVehicleBlueprintLibrary::SetInfoText(Player, TEXT("GO!"));
	EXPECT_EQ(Race.Mode->GetGameInfoText(), TEXT("GO!"));
	UVehicleBlueprintLibrary::HideInfoText(Player);
	EXPECT_TRUE(Race.Mode->GetGameInfoText().IsEmpty());

	// A race started at game time 0 would not count as started.
	Race.Tick();
	Race.Mode->StartRace();
	UVehicleBlueprintLibrary::FinishRace(Player);
	EXPECT_FALSE(Race.Mode->IsRaceActive());
	EXPECT_TRUE(Race.Mode->HasRaceFinished());
}

TEST(VehicleBlueprintLibrary, DoesNothingWithoutARaceMode)
{
	FRaceTestWorld Race;
	Race.AddPlayerStart(FVector(0.0f, 0.0f, 100.0f));
	APlayerController* Player = Race.AddLocalPlayer();
	Race.BeginPlay();
	Race.Mode->StartRace();
	Race.Mode->SetGameInfoText(TEXT("3"));
	// The world loses its mode while Race.Mode still points to it, so the test can check that the
	// untouched mode keeps its running race and its text.
	Race.World->AuthorityGameMode = nullptr;

	EXPECT_EQ(GetGameFromContextObject(Player), nullptr);
	UVehicleBlueprintLibrary::FinishRace(Player);
	UVehicleBlueprintLibrary::HideInfoText(Player);
	// A null context must be tolerated too, besides a context whose world has no mode.
	UVehicleBlueprintLibrary::SetInfoText(nullptr, TEXT("GO!"));
	UVehicleBlueprintLibrary::FinishRace(nullptr);
	EXPECT_TRUE(Race.Mode->IsRaceActive());
	EXPECT_EQ(Race.Mode->GetGameInfoText(), TEXT("3"));
	// Puts the mode back before Race is destroyed at the end of the scope.
	Race.World->AuthorityGameMode = Race.Mode;
}
