#pragma once

// The state of the game that every machine sees: the match state and the time the match has run.
//
// Spawned by the authority's game mode (AGameMode::PreInitializeComponents) and kept as UWorld::GameState; on
// clients it arrives through replication. Lives as long as the level.

#include "CoreMinimal.h"
#include "GameFramework/Info.h"
#include "Templates/SubclassOf.h"

#include "GameState.generated.h"

class AGameMode;

UCLASS(config = Game, notplaceable)
class ENGINE_API AGameState : public AInfo
{
	GENERATED_UCLASS_BODY()

	// The class of the server's game mode, so that clients can read its defaults (respawn delay ...).
	UPROPERTY(Transient, Replicated)
	TSubclassOf<AGameMode> GameModeClass;

	// The server's game mode; null on clients.
	UPROPERTY(Transient)
	AGameMode* AuthorityGameMode;

	// One of the MatchState names (GameMode.h).
	UPROPERTY(Transient, Replicated)
	FName MatchState;

	// Whole seconds of game time the match has been in progress.
	UPROPERTY(Transient, Replicated)
	int32 ElapsedTime;

	virtual void PostInitializeComponents() override;
	virtual void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

	// Set by the game mode; clients receive it through replication.
	void SetMatchState(FName NewState);
	bool HasMatchStarted() const;
	bool IsMatchInProgress() const;

	// Once a second of game time: counts ElapsedTime while the match is in progress.
	virtual void DefaultTimer();
};
