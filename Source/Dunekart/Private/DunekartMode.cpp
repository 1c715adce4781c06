/*
 * Runs the race rules: start and finish, the race clock, the forced handbrake, spawn placement and
 * pausing. The active flag, total time and racer count live in the game state, while the start and
 * finish times stay here. Whatever changes the locking or the active flag then calls
 * BroadcastRaceState, which works out the handbrake rule afresh for each player. Most methods
 * tolerate a missing or different game state by doing less.
 */
#include "DunekartMode.h"

#include "Components/SceneComponent.h"
#include "DunekartState.h"
#include "Engine/CollisionQueryParams.h"
#include "Engine/Engine.h"
#include "Engine/GameViewportClient.h"
#include "Engine/HitResult.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerStart.h"
#include "VehiclePlayerController.h"

namespace
{
// Without a root component an actor counts as standing at the origin, unrotated.
FVector RootLocation(const AActor* Actor)
{
	return Actor->GetRootComponent() != nullptr ? Actor->GetRootComponent()->GetComponentLocation() : FVector::ZeroVector;
}

FRotator RootRotation(const AActor* Actor)
{
	return Actor->GetRootComponent() != nullptr ? Actor->GetRootComponent()->GetComponentRotation() : FRotator::ZeroRotator;
}
} // namespace

ADunekartMode::ADunekartMode(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP)
{
	RaceStartTime = 0.0f;
	RaceFinishTime = 0.0f;
	bPlayerLockingEnabled = false;
	MinRespawnDelay = 0.01f;
	GameStateClass = ADunekartState::StaticClass();
	// A class's default object can be constructed before there is an engine or a viewport.
	if (GEngine != nullptr && GEngine->GameViewport != nullptr)
	{
		GEngine->GameViewport->bSuppressTransitionMessage = true;
	}
}

ADunekartState* ADunekartMode::GetDunekartState() const
{
	return Cast<ADunekartState>(GameState);
}

bool ADunekartMode::IsRaceActive() const
{
	const ADunekartState* RaceState = GetDunekartState();
	return RaceState != nullptr && RaceState->bIsRaceActive;
}

bool ADunekartMode::HasRaceStarted() const
{
	// A start time of zero stands for no race so far; it is not reset when a race finishes.
	return RaceStartTime > 0.0f;
}

bool ADunekartMode::HasRaceFinished() const
{
	return RaceStartTime > 0.0f && !IsRaceActive();
}

float ADunekartMode::GetRaceTimer() const
{
	if (const ADunekartState* RaceState = GetDunekartState())
	{
		return RaceState->TotalTime;
	}
	return RaceFinishTime - RaceStartTime;
}

// While racing the total is now minus start; afterwards it freezes. Started at 12 s and finished
// at 75 s, it stays at 63. Before the first race both times are zero, and so is the total.
void ADunekartMode::Tick(float)
{
	if (ADunekartState* RaceState = GetDunekartState())
	{
		const float EndTime = RaceState->bIsRaceActive ? GetWorld()->GetTimeSeconds() : RaceFinishTime;
		RaceState->TotalTime = EndTime - RaceStartTime;
	}
}

// Once locking is on, cars are held both before the start and after the finish.
bool ADunekartMode::IsHandbrakeForcedByRule() const
{
	return bPlayerLockingEnabled && !IsRaceActive();
}

void ADunekartMode::SetForcedHandbrake(AController* Controller) const
{
	if (AVehiclePlayerController* RaceController = Cast<AVehiclePlayerController>(Controller))
	{
		RaceController->SetHandbrakeForced(IsHandbrakeForcedByRule());
	}
}

void ADunekartMode::BroadcastRaceState()
{
	for (auto It = GetWorld()->GetPlayerControllerIterator(); It; ++It)
	{
		// An entry of the iterator can be empty, so each one is checked.
		if (APlayerController* PlayerController = It->Get())
		{
			SetForcedHandbrake(PlayerController);
		}
	}
}

void ADunekartMode::EnablePlayerLocking()
{
	bPlayerLockingEnabled = true;
	BroadcastRaceState();
}

void ADunekartMode::HandleMatchHasStarted()
{
	Super::HandleMatchHasStarted();
	bPlayerLockingEnabled = true;
	BroadcastRaceState();
}

FString ADunekartMode::InitNewPlayer(AController* NewPlayerController, const TSharedPtr<FUniqueNetId>& UniqueId, const FString& Options,
                                     const FString& Portal)
{
	const FString Result = Super::InitNewPlayer(NewPlayerController, UniqueId, Options, Portal);
	if (Cast<AVehiclePlayerController>(NewPlayerController) != nullptr)
	{
		// A player who joins after the last broadcast would otherwise miss the current handbrake
		// state.
		SetForcedHandbrake(NewPlayerController);
		if (ADunekartState* RaceState = GetDunekartState())
		{
			++RaceState->NumRacers;
		}
	}
	return Result;
}

void ADunekartMode::StartRace()
{
	if (IsRaceActive())
	{
		return;
	}
	if (ADunekartState* RaceState = GetDunekartState())
	{
		// The flag must change before the broadcast, because the handbrake rule reads it.
		RaceState->bIsRaceActive = true;
	}
	RaceStartTime = GetWorld()->GetTimeSeconds();
	BroadcastRaceState();
}

void ADunekartMode::FinishRace()
{
	if (!IsRaceActive())
	{
		return;
	}
	// Needs no null check: IsRaceActive returned true, which it does only when the game state
	// exists.
	GetDunekartState()->bIsRaceActive = false;
	RaceFinishTime = GetWorld()->GetTimeSeconds();
	BroadcastRaceState();
}

// Takes the first start with no pawn near it and leaves the choice to the base class when none is
// found.
AActor* ADunekartMode::ChoosePlayerStart(AController* Player)
{
	for (APlayerStart* Start : PlayerStarts)
	{
		if (Start == nullptr)
		{
			break;
		}
		const FVector StartLocation = RootLocation(Start);
		bool bOccupied = false;
		for (auto It = GetWorld()->GetPawnIterator(); It && !bOccupied; ++It)
		{
			const APawn* Pawn = It->Get();
			if (Pawn == nullptr)
			{
				continue;
			}
			const FVector PawnLocation = RootLocation(Pawn);
			const float DeltaX = PawnLocation.X - StartLocation.X;
			const float DeltaY = PawnLocation.Y - StartLocation.Y;
			// Compares squared distances, so 10000 means 100 units. Height is ignored: a pawn 60
			// away in X and 70 in Y gives 8500 and blocks the start.
			bOccupied = DeltaX * DeltaX + DeltaY * DeltaY < 10000.0f;
		}
		if (!bOccupied)
		{
			return Start;
		}
	}
	return Super::ChoosePlayerStart(Player);
}

// Sets the new pawn above the ground at its start. With the start at height 100 and ground at 20,
// the trace runs from 600 down to -400 and the pawn goes to 170. Without a hit it stays where the
// base class put it.
APawn* ADunekartMode::SpawnDefaultPawnFor(AController* NewPlayer, AActor* StartSpot)
{
	APawn* NewPawn = Super::SpawnDefaultPawnFor(NewPlayer, StartSpot);
	if (StartSpot == nullptr || NewPawn == nullptr)
	{
		return NewPawn;
	}
	const FVector StartLocation = RootLocation(StartSpot);
	// Passing the new pawn makes the trace ignore it, so it cannot be taken for the ground.
	FCollisionQueryParams TraceParams(FName(TEXT("SpawnTrace")), true, NewPawn);
	FHitResult Hit;
	GetWorld()->LineTraceSingle(Hit, StartLocation + FVector(0.0f, 0.0f, 500.0f), StartLocation - FVector(0.0f, 0.0f, 500.0f), ECC_Vehicle,
	                            TraceParams);
	if (Hit.bBlockingHit)
	{
		NewPawn->TeleportTo(Hit.ImpactPoint + FVector(0.0f, 0.0f, 150.0f), RootRotation(StartSpot), false, false);
	}
	return NewPawn;
}

void ADunekartMode::SetGamePaused(const bool bIsPaused)
{
	if (GEngine == nullptr)
	{
		return;
	}
	// Pausing goes through the first local player's controller; with another controller type
	// nothing happens.
	if (AVehiclePlayerController* RaceController = Cast<AVehiclePlayerController>(GEngine->GetFirstLocalPlayerController(GetWorld())))
	{
		RaceController->SetPause(bIsPaused);
	}
}

void ADunekartMode::SetGameInfoText(const FString& NewText)
{
	// The argument may be the member itself, in which case there is nothing to copy.
	if (&NewText != &GameInfoText)
	{
		GameInfoText = NewText;
	}
}
