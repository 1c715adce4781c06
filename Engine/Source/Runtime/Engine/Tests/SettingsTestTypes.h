#pragma once

// A user-settings class that records which local players it reached, for the engine start-up tests.

#include "CoreMinimal.h"
#include "GameFramework/GameUserSettings.h"

#include "SettingsTestTypes.generated.h"

UCLASS(config = GameUserSettings)
class UPlayerRecordingSettings : public UGameUserSettings
{
	GENERATED_UCLASS_BODY()

	virtual void ApplySettings() override;

	// Per ApplySettings: the number of local player controllers there were.
	TArray<int32> ControllersSeen;
};
