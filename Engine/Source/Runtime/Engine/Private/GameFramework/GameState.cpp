/*
 * Carries the state of the match to clients and counts its seconds. On the authority AGameMode
 * pushes each state in through SetMatchState, and clients receive it by replication. The timer
 * runs on both sides.
 */
#include "GameFramework/GameState.h"

#include "Engine/World.h"
#include "GameFramework/GameMode.h"
#include "TimerManager.h"
#include "UObject/CoreNet.h"

AGameState::AGameState(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP)
{
	MatchState = MatchState::EnteringMap;
}

void AGameState::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	UWorld* World = GetWorld();
	// Clients have no game mode to set this pointer, so the game state registers itself.
	World->GameState = this;
	World->GetTimerManager().SetTimer(this, &AGameState::DefaultTimer, 1.0f, true);
}

void AGameState::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(AGameState, GameModeClass);
	DOREPLIFETIME(AGameState, MatchState);
	// Sent once, when the actor first reaches a client; from then on the client's own DefaultTimer
	// keeps counting, which saves an update every second.
	DOREPLIFETIME_CONDITION(AGameState, ElapsedTime, COND_InitialOnly);
}

void AGameState::SetMatchState(const FName NewState)
{
	MatchState = NewState;
}

bool AGameState::HasMatchStarted() const
{
	return MatchState != MatchState::EnteringMap && MatchState != MatchState::WaitingToStart;
}

bool AGameState::IsMatchInProgress() const
{
	return MatchState == MatchState::InProgress;
}

// Fires once a second but counts only while the match runs, so time spent waiting or after the
// match is left out.
void AGameState::DefaultTimer()
{
	if (IsMatchInProgress())
	{
		++ElapsedTime;
	}
}
