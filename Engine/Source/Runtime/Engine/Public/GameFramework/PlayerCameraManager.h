#pragma once

// The camera of one local player controller: which actor the player looks through and how.
// Spawned by the controller (APlayerController::PlayerCameraManagerClass) and owned by it.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "PlayerCameraManager.generated.h"

class APlayerController;

UCLASS(notplaceable, transient)
class ENGINE_API APlayerCameraManager : public AActor
{
	GENERATED_UCLASS_BODY()

	UPROPERTY(Transient)
	APlayerController* PCOwner;

	// Camera modifiers run even while the view target is not the controller's pawn.
	UPROPERTY(EditAnywhere, Category = PlayerCameraManager)
	uint32 bAlwaysApplyModifiers : 1;

	// A client sends its own camera updates to the server instead of taking the server's.
	UPROPERTY(EditAnywhere, Category = PlayerCameraManager)
	uint32 bUseClientSideCameraUpdates : 1;

	// The view follows a head-mounted display's orientation when one is worn.
	UPROPERTY(EditAnywhere, Category = PlayerCameraManager)
	uint32 bFollowHmdOrientation : 1;

	// The actor the camera looks through: the controller's pawn, or the controller itself without one.
	UPROPERTY(Transient)
	AActor* ViewTarget;

	virtual void InitializeFor(APlayerController* PC);
	virtual void SetViewTarget(AActor* NewViewTarget);
	AActor* GetViewTarget() const { return ViewTarget; }
};
