/*
 * Keeps the actor through which a player sees the world. InitializeFor must come first, because
 * SetViewTarget falls back to PCOwner when it is given null, and starts from the pawn if there is
 * one.
 */
#include "GameFramework/PlayerCameraManager.h"

#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"

APlayerCameraManager::APlayerCameraManager(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP)
{
	bAlwaysApplyModifiers = false;
	bUseClientSideCameraUpdates = true;
	bFollowHmdOrientation = false;
}

void APlayerCameraManager::InitializeFor(APlayerController* PC)
{
	PCOwner = PC;
	SetViewTarget(PC->GetPawn() != nullptr ? static_cast<AActor*>(PC->GetPawn()) : PC);
}

void APlayerCameraManager::SetViewTarget(AActor* NewViewTarget)
{
	ViewTarget = NewViewTarget != nullptr ? NewViewTarget : PCOwner;
}
