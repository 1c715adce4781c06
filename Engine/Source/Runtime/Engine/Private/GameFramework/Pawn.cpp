/*
 * Provides the body that a controller possesses: its link to the controller, its input component
 * and its damage checks. Possession is driven by the controller, which calls PossessedBy and
 * UnPossessed; a locally controlled pawn then gets its input from SetupInputForController.
 * Destruction and falling out of the world both go through DetachFromControllerPendingDestroy, so
 * that the controller does not keep a dying pawn.
 */
#include "GameFramework/Pawn.h"

#include "Components/InputComponent.h"
#include "Components/PrimitiveComponent.h"
#include "Engine/World.h"
#include "GameFramework/Controller.h"
#include "GameFramework/DamageType.h"
#include "GameFramework/PlayerController.h"
#include "UObject/CoreNet.h"
#include "UObject/UObjectGlobals.h"

APawn::APawn(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP)
{
	bCanBeDamaged = true;
	PrimaryActorTick.bCanEverTick = true;
	PrimaryActorTick.TickGroup = TG_PrePhysics;
}

void APawn::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(APawn, Controller);
}

void APawn::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	GetWorld()->AddPawn(this);
}

// The controller lets go first, while the pawn is still listed in the world and its base class has
// not yet torn it down.
void APawn::Destroyed()
{
	DetachFromControllerPendingDestroy();
	GetWorld()->RemovePawn(this);
	Super::Destroyed();
}

void APawn::PossessedBy(AController* NewController)
{
	Controller = NewController;
}

void APawn::UnPossessed()
{
	Controller = nullptr;
	// The bindings belong to the possession that ends here. Clearing the pointer lets the next
	// SetupInputForController build a new component.
	if (InputComponent != nullptr)
	{
		InputComponent->DestroyComponent();
		InputComponent = nullptr;
	}
}

// Does nothing if a component exists, so possessing the same pawn again does not bind its input
// twice.
void APawn::SetupInputForController()
{
	if (InputComponent != nullptr)
	{
		return;
	}
	InputComponent = CreatePlayerInputComponent();
	if (InputComponent != nullptr)
	{
		// Subclasses add their bindings here, before the component is registered.
		SetupPlayerInputComponent(InputComponent);
		InputComponent->RegisterComponent();
	}
}

UInputComponent* APawn::CreatePlayerInputComponent()
{
	return NewObject<UInputComponent>(this, nullptr, TEXT("PawnInputComponent0"));
}

void APawn::SetupPlayerInputComponent(UInputComponent*) {}

void APawn::DetachFromControllerPendingDestroy()
{
	// A controller that has already moved on to another pawn must not be made to release that one;
	// for it, only the pointer below is cleared.
	if (Controller != nullptr && Controller->GetPawn() == this)
	{
		Controller->PawnPendingDestroy(this);
		// Tested again because PawnPendingDestroy may already have unpossessed this pawn, which
		// sets Controller to null. A player controller that is inactive returns early instead and
		// is unpossessed here.
		if (Controller != nullptr)
		{
			Controller->UnPossess();
		}
	}
	Controller = nullptr;
}

void APawn::TurnOff()
{
	SetActorEnableCollision(false);
	TArray<UPrimitiveComponent*> Primitives;
	GetComponents(Primitives);
	for (UPrimitiveComponent* Primitive : Primitives)
	{
		Primitive->SetSimulatePhysics(false);
	}
	SetActorTickEnabled(false);
}

// Damage counts only on the authority and in a world with a game mode. Zero is refused, but a
// negative amount passes this test.
bool APawn::ShouldTakeDamage(const float Damage, const FDamageEvent&, AController*, AActor*) const
{
	const UWorld* World = GetWorld();
	return Role == ROLE_Authority && bCanBeDamaged && World != nullptr && World->AuthorityGameMode != nullptr && Damage != 0.0f;
}

float APawn::TakeDamage(const float Damage, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser)
{
	if (!ShouldTakeDamage(Damage, DamageEvent, EventInstigator, DamageCauser))
	{
		return 0.0f;
	}
	return Super::TakeDamage(Damage, DamageEvent, EventInstigator, DamageCauser);
}

void APawn::FellOutOfWorld(const UDamageType& DamageType)
{
	// Done before the base class deals with the fall; a later Destroyed then finds no controller
	// left to detach.
	DetachFromControllerPendingDestroy();
	Super::FellOutOfWorld(DamageType);
}

bool APawn::IsLocallyControlled() const
{
	return Controller != nullptr && Controller->IsLocalController();
}

// Also true on a server for the pawn of a remote player, unlike IsLocallyControlled.
bool APawn::IsPlayerControlled() const
{
	return Cast<APlayerController>(Controller) != nullptr;
}
