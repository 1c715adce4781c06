/*
 * Turns the back-on-track input into a request to the server, and records track points as start
 * spots for later restarts. The request leaves the client only in the playing state.
 */
#include "VehiclePlayerController.h"

#include "Components/InputComponent.h"
#include "DunekartState.h"
#include "Engine/World.h"
#include "UObject/CoreNet.h"
#include "VehiclePlayerCameraManager.h"
#include "VehicleTrackPoint.h"

AVehiclePlayerController::AVehiclePlayerController(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP)
{
	PlayerCameraManagerClass = AVehiclePlayerCameraManager::StaticClass();
	bEnableClickEvents = true;
	bEnableTouchEvents = true;
}

void AVehiclePlayerController::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	// Player controllers exist only on the server and their owning client, so the flag needs no
	// owner-only condition.
	DOREPLIFETIME(AVehiclePlayerController, bHandbrakeOverride);
}

void AVehiclePlayerController::UnFreeze()
{
	ServerRestartPlayer();
}

void AVehiclePlayerController::SetupInputComponent()
{
	Super::SetupInputComponent();
	InputComponent->BindAction(TEXT("BackOnTrack"), IE_Pressed, this, &AVehiclePlayerController::Suicide);
}

void AVehiclePlayerController::OnTrackPointReached(AVehicleTrackPoint* NewTrackPoint)
{
	LastTrackPoint = NewTrackPoint;
	StartSpot = NewTrackPoint;
}

void AVehiclePlayerController::Suicide()
{
	if (IsInState(NAME_Playing))
	{
		ServerSuicide();
	}
}

bool AVehiclePlayerController::ServerSuicide_Validate()
{
	return true;
}

bool AVehiclePlayerController::IsSuicideAllowed() const
{
	const ADunekartState* RaceState = Cast<ADunekartState>(GetWorld()->GameState);
	// The cast gives null until a race state exists, hence the test before IsRaceActive. Without
	// an active race a standalone game still yields true, while a listen server yields false.
	return (RaceState != nullptr && RaceState->IsRaceActive()) || GetNetMode() == NM_Standalone;
}

void AVehiclePlayerController::ServerSuicide_Implementation() {}
