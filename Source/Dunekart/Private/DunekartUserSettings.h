#pragma once

// The player's settings: the engine's video and scalability settings plus inverted look, mouse sensitivity, the
// two-level graphics quality and the rows of the key-binding screen, all kept in the "GameUserSettings"
// configuration (section "/Script/Dunekart.DunekartUserSettings").
//
// The engine owns the one object (UEngine::GetGameUserSettings; cast it with CastChecked), loads and applies it at
// start-up and applies it again on the console command "ApplyUserSettings". The console variable
// "trackday.graphics.quality" (-1 by default) forces a preset at the next apply without changing the stored
// GraphicsQuality. Game thread only.

#include "CoreMinimal.h"
#include "GameFramework/GameUserSettings.h"
#include "InputCoreTypes.h"

#include "DunekartUserSettings.generated.h"

// One row of the key-binding screen: an action or axis mapping of the input settings and the key bound to it.
// An axis row belongs to the axis mapping of its AxisName whose scale is Scale (MoveForward up is 1, down -1).
// Rows made by the engine from a stored entry that leaves Scale out read 0 (they are value-initialised).
USTRUCT()
struct FKeybindingUIConfig
{
	GENERATED_USTRUCT_BODY()

	UPROPERTY()
	FName ActionName;

	UPROPERTY()
	FName AxisName;

	UPROPERTY()
	FKey Key;

	UPROPERTY()
	float Scale;

	UPROPERTY()
	FText DisplayName;

	UPROPERTY()
	FName GroupName;

	// None names, no key, empty display name; Scale is left to the kind of initialisation (zero when
	// value-initialised, as every engine-made row is).
	FKeybindingUIConfig() = default;
};

UCLASS(config = GameUserSettings)
class UDunekartUserSettings : public UGameUserSettings
{
	GENERATED_UCLASS_BODY()

	// Engine part (which saves everything), then the preset of the chosen quality, then the mouse settings to
	// every local player.
	virtual void ApplySettings() override;
	// Engine part, else a local player whose sensitivity or "Lookup" inversion differs from the stored one.
	virtual bool IsDirty() const override;
	// Engine part, then inversion and sensitivity from the first local player that has input.
	virtual void ResetToCurrentSettings() override;
	// Engine part, then not inverted, sensitivity 1 and high quality; the key-binding rows stay.
	virtual void SetToDefaults() override;

	// The renderer presets: 27 render console variables set as text, then the console-variable sinks once.
	void SetLowQuality();
	void SetHighQuality();

	// Whether any local player's input differs from the stored value (a NaN on either side differs). False without
	// an engine or local players.
	bool IsMouseSensitivityDirty() const;
	bool IsInvertedMouseDirty() const;

	// Inverts the look axis "Lookup" of every local player.
	UPROPERTY(config)
	bool bInvertedMouse;

	// Given to every local player's input (a factor on the mouse axes).
	UPROPERTY(config)
	float MouseSensitivity;

	// 0 the low preset, 1 the high preset; other values apply none.
	UPROPERTY(config)
	int32 GraphicsQuality;

	// The key-binding screen's rows in display order; they come from the configuration only.
	UPROPERTY(config)
	TArray<FKeybindingUIConfig> KeybindingsUIConfig;
};
