#pragma once

// The camera manager of a race player.

#include "CoreMinimal.h"
#include "GameFramework/PlayerCameraManager.h"

#include "VehiclePlayerCameraManager.generated.h"

UCLASS()
class AVehiclePlayerCameraManager : public APlayerCameraManager
{
	GENERATED_UCLASS_BODY()
};
