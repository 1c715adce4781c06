/*
 * Changes the engine camera manager's defaults for modifiers, client-side updates and headset
 * orientation.
 */
#include "VehiclePlayerCameraManager.h"

AVehiclePlayerCameraManager::AVehiclePlayerCameraManager(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP)
{
	bAlwaysApplyModifiers = true;
	bUseClientSideCameraUpdates = false;
	bFollowHmdOrientation = true;
}
