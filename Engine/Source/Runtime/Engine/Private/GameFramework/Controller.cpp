/*
 * Ties a controller to the pawn it drives and keeps a named state beside that link. Possess and
 * UnPossess update both the controller and the pawn, releasing earlier partners first, while
 * ChangeState runs the hooks for entering and leaving the inactive state.
 */
#include "GameFramework/Controller.h"

#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "UObject/CoreNet.h"

const FName NAME_Playing(TEXT("Playing"));
const FName NAME_Inactive(TEXT("Inactive"));
const FName NAME_Spectating(TEXT("Spectating"));

AController::AController(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP)
{
	StateName = NAME_Spectating;
	ControlRotation = FRotator(0.0f, 0.0f, 0.0f);
}

void AController::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(AController, Pawn);
}

void AController::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	GetWorld()->AddController(this);
}

void AController::Destroyed()
{
	if (Pawn != nullptr)
	{
		UnPossess();
	}
	GetWorld()->RemoveController(this);
	Super::Destroyed();
}

void AController::SetPawn(APawn* InPawn)
{
	Pawn = InPawn;
}

void AController::Possess(APawn* InPawn)
{
	if (InPawn == nullptr || InPawn->IsPendingKill())
	{
		return;
	}
	if (Pawn != nullptr && Pawn != InPawn)
	{
		UnPossess();
	}
	// A pawn has one controller, so the previous one must let go before this one takes over.
	if (InPawn->Controller != nullptr && InPawn->Controller != this)
	{
		InPawn->Controller->UnPossess();
	}
	InPawn->PossessedBy(this);
	SetPawn(InPawn);
	SetControlRotation(InPawn->GetActorRotation());
	ChangeState(NAME_Playing);
}

void AController::UnPossess()
{
	if (Pawn != nullptr)
	{
		APawn* OldPawn = Pawn;
		// Cleared before the pawn is told, so a nested UnPossess finds nothing to release.
		SetPawn(nullptr);
		if (OldPawn->Controller == this)
		{
			OldPawn->UnPossessed();
		}
	}
}

void AController::PawnPendingDestroy(APawn* InPawn)
{
	// Ignores pawns other than the current one.
	if (IsInState(NAME_Inactive) || InPawn != Pawn)
	{
		return;
	}
	UnPossess();
	ChangeState(NAME_Inactive);
}

void AController::FailedToSpawnPawn()
{
	ChangeState(NAME_Inactive);
}

void AController::ChangeState(const FName NewState)
{
	if (NewState == StateName)
	{
		return;
	}
	// The end hook runs while StateName is still inactive; the begin hook runs after it has
	// changed.
	if (StateName == NAME_Inactive)
	{
		EndInactiveState();
	}
	StateName = NewState;
	if (StateName == NAME_Inactive)
	{
		BeginInactiveState();
	}
}

bool AController::IsLocalController() const
{
	const ENetMode NetMode = GetNetMode();
	if (NetMode == NM_Standalone)
	{
		return true;
	}
	if (NetMode == NM_Client)
	{
		return Role == ROLE_AutonomousProxy;
	}
	// On a server, a controller whose remote side is an autonomous proxy is driven from a client,
	// so it is not local.
	return Role == ROLE_Authority && RemoteRole != ROLE_AutonomousProxy;
}

void AController::BeginInactiveState() {}

void AController::EndInactiveState() {}
