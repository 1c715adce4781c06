#pragma once

// An actor that a controller possesses: the player's or an AI's body in the world.
//
// Possession: AController::Possess calls PossessedBy, and for a local player controller the pawn's input component is
// made (CreatePlayerInputComponent, then SetupPlayerInputComponent) and joins that controller's input stack. The
// pawn's end goes through DetachFromControllerPendingDestroy, which lets the controller wait to restart.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "Pawn.generated.h"

class AController;
class UDamageType;
class UInputComponent;
struct FDamageEvent;

UCLASS(config = Game)
class ENGINE_API APawn : public AActor
{
	GENERATED_UCLASS_BODY()

	// The possessing controller; null when none.
	UPROPERTY(Replicated)
	AController* Controller;

	// Damage reaches this pawn at all (on the authority, with a game mode, for non-zero amounts).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Pawn)
	uint32 bCanBeDamaged : 1;

	virtual void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;
	virtual void PostInitializeComponents() override;
	virtual void Destroyed() override;
	virtual float TakeDamage(float Damage, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser) override;
	// A pawn that falls out of the world dies: its controller waits to restart and the pawn is destroyed.
	virtual void FellOutOfWorld(const UDamageType& DamageType) override;

	AController* GetController() const { return Controller; }
	virtual void PossessedBy(AController* NewController);
	virtual void UnPossessed();

	// Hands the pawn's input component to the local player controller that now possesses it (made on first use).
	void SetupInputForController();
	// The component this pawn's input is bound on; named "PawnInputComponent0".
	virtual UInputComponent* CreatePlayerInputComponent();
	// Binds the pawn's actions and axes; the base binds nothing.
	virtual void SetupPlayerInputComponent(UInputComponent* InInputComponent);

	// The pawn is about to go: its controller gives it up (and waits to restart) before it is destroyed.
	virtual void DetachFromControllerPendingDestroy();
	// Freezes the pawn: no collision, no physics simulation, no ticking.
	virtual void TurnOff();

	bool IsLocallyControlled() const;
	bool IsPlayerControlled() const;

protected:
	bool ShouldTakeDamage(float Damage, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser) const;
};
