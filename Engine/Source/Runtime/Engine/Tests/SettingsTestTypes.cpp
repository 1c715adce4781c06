/*
 * Applies the settings through the parent class first, then appends the current number of local
 * player controllers, adding an entry even when there are none.
 */
#include "SettingsTestTypes.h"

#include "Engine/Engine.h"
#include "GameFramework/PlayerController.h"

UPlayerRecordingSettings::UPlayerRecordingSettings(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}

void UPlayerRecordingSettings::ApplySettings()
{
	Super::ApplySettings();
	TArray<APlayerController*> Controllers;
	GEngine->GetAllLocalPlayerControllers(Controllers);
	ControllersSeen.Add(Controllers.Num());
}
