#pragma once

// The replicated race state that every machine sees. The server's ADunekartMode writes it; clients read it as of
// the last replication.

#include "CoreMinimal.h"
#include "GameFramework/GameState.h"

#include "DunekartState.generated.h"

UCLASS()
class ADunekartState : public AGameState
{
	GENERATED_UCLASS_BODY()

	// Race player controllers initialised into the game so far; it never shrinks.
	UPROPERTY(Transient, Replicated)
	int32 NumRacers;

	// Race time in seconds, written every frame by the server's game mode.
	UPROPERTY(Transient, Replicated)
	float TotalTime;

	UPROPERTY(Transient, Replicated)
	bool bTimerPaused;

	UPROPERTY(Transient, Replicated)
	bool bIsRaceActive;

	virtual void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

	UFUNCTION(BlueprintCallable, Category = Game)
	float GetTotalTime();

	UFUNCTION(BlueprintPure, Category = Game)
	bool IsRaceActive() const;
};
