#pragma once

// The engine's part of the player's settings: the video mode, the window position and the scalability levels.
//
// They live in the "GameUserSettings" configuration (Engine/Config/BaseGameUserSettings.ini, the game's
// Config/DefaultGameUserSettings.ini, then the user's <UserDir>/GameUserSettings.ini). They are read from the section
// "/Script/Engine.GameUserSettings" and then from the object's class's section (a game subclass's overrides), and
// written to the object's class's section. The engine makes one object of the configured class
// (UEngine::GetGameUserSettings), loads it and applies it at start-up; games subclass it for their own settings and
// override the virtual operations, calling these first.
//
// Changing a member changes nothing until ApplySettings; SaveSettings writes without applying. Game thread only.

#include "CoreMinimal.h"
#include "GameFramework/SystemResolution.h"
#include "UObject/Object.h"

#include "GameUserSettings.generated.h"

// Bumped when the stored form changes meaning; a user file of another version is discarded at load.
#define UE_GAMEUSERSETTINGS_VERSION 1

// Scalability levels, each 0 (low) .. 3 (highest). They are applied as the console variables "sg.ViewDistanceQuality",
// "sg.ShadowQuality", "sg.PostProcessQuality", "sg.TextureQuality" and "sg.EffectsQuality", which systems that scale
// read.
USTRUCT()
struct ENGINE_API FQualityLevels
{
	GENERATED_USTRUCT_BODY()

	UPROPERTY()
	int32 ViewDistanceQuality;

	UPROPERTY()
	int32 ShadowQuality;

	UPROPERTY()
	int32 PostProcessQuality;

	UPROPERTY()
	int32 TextureQuality;

	UPROPERTY()
	int32 EffectsQuality;

	static constexpr int32 MaxLevel = 3;

	FQualityLevels() { SetDefaults(); }
	// Every level at MaxLevel.
	void SetDefaults();
	// Brings every level into 0..MaxLevel; returns whether one was out of range.
	bool Clamp();
	bool operator==(const FQualityLevels& Other) const;
	bool operator!=(const FQualityLevels& Other) const { return !(*this == Other); }
};

UCLASS(config = GameUserSettings, configdonotcheckdefaults)
class ENGINE_API UGameUserSettings : public UObject
{
	GENERATED_UCLASS_BODY()

	// Requests the stored video mode (GSystemResolution), sets the scalability console variables, then saves
	// through the virtual SaveSettings.
	virtual void ApplySettings();
	// Whether the stored video mode differs from the current one.
	virtual bool IsDirty() const;
	// Takes the current video mode and scalability levels as the stored ones (and confirms the video mode).
	virtual void ResetToCurrentSettings();
	// The engine's defaults for every engine member (1280x720 windowed, centred window, highest scalability).
	virtual void SetToDefaults();
	// Repairs what a damaged or old file left: a stored version other than UE_GAMEUSERSETTINGS_VERSION discards the
	// user's file and starts from the defaults and the default layers (version 0, a file without a readable one, is
	// kept); a zero or oversized resolution takes the current one; an unknown window mode becomes windowed;
	// scalability levels are clamped. Each repair is logged. Ends with UpdateVersion.
	virtual void ValidateSettings();
	// Reads the config members from the "GameUserSettings" configuration, then ValidateSettings. With bForceReload
	// the configuration is first read again from disk (unsaved changes of it are dropped). A damaged line is
	// logged and skipped; the members it would have set keep their values.
	virtual void LoadSettings(bool bForceReload = false);
	// Writes every config member (this class's and a subclass's) to the user's GameUserSettings.ini, atomically; a
	// failed write is logged and leaves the previous file as it was.
	virtual void SaveSettings();

	FIntPoint GetScreenResolution() const;
	FIntPoint GetLastConfirmedScreenResolution() const;
	void SetScreenResolution(FIntPoint Resolution);
	EWindowMode::Type GetFullscreenMode() const;
	EWindowMode::Type GetLastConfirmedFullscreenMode() const;
	void SetFullscreenMode(EWindowMode::Type InFullscreenMode);
	// The stored mode becomes the confirmed one (the one to return to when a trial of a new mode is not confirmed).
	void ConfirmVideoMode();
	// Returns to the last confirmed mode (not applied).
	void RevertVideoMode();
	bool IsScreenResolutionDirty() const;
	bool IsFullscreenModeDirty() const;

	// Window position of the desktop back end in desktop pixels; -1 on an axis centres the window on it.
	void SetWindowPosition(int32 WindowPosX, int32 WindowPosY);
	FIntPoint GetWindowPosition() const;

	const FQualityLevels& GetScalabilityQuality() const { return ScalabilityQuality; }
	void SetScalabilityQuality(const FQualityLevels& InQuality) { ScalabilityQuality = InQuality; }

	// Whether the stored settings are of the current version.
	bool IsVersionValid() const;
	void UpdateVersion();

	static FIntPoint GetDefaultResolution();
	static FIntPoint GetDefaultWindowPosition();
	static EWindowMode::Type GetDefaultWindowMode();

protected:
	UPROPERTY(config)
	uint32 ResolutionSizeX;

	UPROPERTY(config)
	uint32 ResolutionSizeY;

	UPROPERTY(config)
	uint32 LastUserConfirmedResolutionSizeX;

	UPROPERTY(config)
	uint32 LastUserConfirmedResolutionSizeY;

	UPROPERTY(config)
	int32 WindowPosX;

	UPROPERTY(config)
	int32 WindowPosY;

	// An EWindowMode::Type.
	UPROPERTY(config)
	int32 FullscreenMode;

	UPROPERTY(config)
	int32 LastConfirmedFullscreenMode;

	UPROPERTY(config)
	uint32 Version;

	UPROPERTY(config)
	FQualityLevels ScalabilityQuality;

private:
	void ApplyScalabilitySettings() const;
	// Drops the user's file and loads the default layers again.
	void DiscardUserFile();
};
