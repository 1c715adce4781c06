#pragma once

// The will behind a pawn: possesses at most one pawn at a time and outlives it.
//
// A controller is in one of the states NAME_Spectating (no pawn yet), NAME_Playing (controls a pawn) or NAME_Inactive
// (its pawn is gone and it waits to restart). The game mode restarts it at its StartSpot, which it keeps across pawns.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "UObject/WeakObjectPtr.h"

#include "Controller.generated.h"

class APawn;

ENGINE_API extern const FName NAME_Playing;
ENGINE_API extern const FName NAME_Inactive;
ENGINE_API extern const FName NAME_Spectating;

UCLASS(abstract, notplaceable)
class ENGINE_API AController : public AActor
{
	GENERATED_UCLASS_BODY()

	// The controlled pawn; null while spectating or inactive.
	UPROPERTY(Replicated)
	APawn* Pawn;

	// Where the game mode restarts this controller; set when the player joins and by the game.
	TWeakObjectPtr<AActor> StartSpot;

	virtual void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;
	virtual void PostInitializeComponents() override;
	virtual void Destroyed() override;

	APawn* GetPawn() const { return Pawn; }
	// Sets the pawn pointer only; Possess does the rest.
	virtual void SetPawn(APawn* InPawn);
	// Takes control of the pawn (giving up any other) and starts playing.
	virtual void Possess(APawn* InPawn);
	virtual void UnPossess();
	// The controlled pawn is about to be destroyed: give it up and wait to restart.
	virtual void PawnPendingDestroy(APawn* InPawn);
	// RestartPlayer could not give this controller a pawn.
	virtual void FailedToSpawnPawn();

	FName GetStateName() const { return StateName; }
	bool IsInState(FName InStateName) const { return StateName == InStateName; }
	virtual void ChangeState(FName NewState);

	// Controlled from this machine.
	virtual bool IsLocalController() const;
	// The rotation the controller looks along, in degrees.
	virtual FRotator GetControlRotation() const { return ControlRotation; }
	virtual void SetControlRotation(const FRotator& NewRotation) { ControlRotation = NewRotation; }

protected:
	virtual void BeginInactiveState();
	virtual void EndInactiveState();

private:
	FName StateName;
	FRotator ControlRotation;
};
