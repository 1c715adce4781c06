#pragma once

// The race rules, on the server only: when the race starts and finishes, the race time, the forced handbrakes,
// free start spots, the drop of a new vehicle onto the ground below its start spot, pausing, and the information
// text of the race HUD.
//
// The mode has a race state when its game state is an ADunekartState; the race is active while that state's
// bIsRaceActive is set. Before a race and after one every race player's handbrake is forced (once the match has
// started), during a race none is. Times are the world's game time in seconds, so they stop while paused.

#include "CoreMinimal.h"
#include "GameFramework/GameMode.h"
#include "UObject/ScriptDelegates.h"

#include "DunekartMode.generated.h"

class ADunekartState;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FRaceStartingDelegate);

UCLASS()
class ADunekartMode : public AGameMode
{
	GENERATED_UCLASS_BODY()

	// Does not run the base's per-frame match checks: the match only starts when play begins.
	virtual void Tick(float DeltaSeconds) override;
	// The free start closest in list order: no pawn within 100 units horizontally; else the base's choice.
	virtual AActor* ChoosePlayerStart(AController* Player) override;
	// The base's pawn, moved to 150 units above the ground found within 500 units below or above the start spot.
	virtual APawn* SpawnDefaultPawnFor(AController* NewPlayer, AActor* StartSpot) override;
	virtual FString InitNewPlayer(AController* NewPlayerController, const TSharedPtr<FUniqueNetId>& UniqueId, const FString& Options,
	                              const FString& Portal = TEXT("")) override;

	// Starts the race unless one is running (the start time is then kept).
	UFUNCTION(BlueprintCallable, Category = Game)
	void StartRace();
	// Finishes a running race; does nothing otherwise.
	void FinishRace();
	void EnablePlayerLocking();
	// Gives every race player controller its forced handbrake by the rule above.
	void BroadcastRaceState();

	// Asks the engine to pause or resume through the first local player controller, when that is a race controller.
	UFUNCTION(BlueprintCallable, Category = Game)
	void SetGamePaused(bool bIsPaused);

	UFUNCTION(BlueprintPure, Category = Game)
	float GetRaceTimer() const;
	bool HasRaceStarted() const;
	bool HasRaceFinished() const;
	bool IsRaceActive() const;

	UFUNCTION(BlueprintPure, Category = Game)
	ADunekartState* GetDunekartState() const;

	// The race HUD's information text; empty shows none.
	void SetGameInfoText(const FString& NewText);
	const FString& GetGameInfoText() const { return GameInfoText; }

protected:
	virtual void HandleMatchHasStarted() override;

	FString GameInfoText;
	float RaceStartTime;
	float RaceFinishTime;
	bool bPlayerLockingEnabled;

	// Scripts may bind to it; nothing broadcasts it.
	UPROPERTY(BlueprintAssignable)
	FRaceStartingDelegate OnRaceStarting;

private:
	bool IsHandbrakeForcedByRule() const;
	void SetForcedHandbrake(AController* Controller) const;
};
