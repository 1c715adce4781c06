/*
 * Keeps the player's video and quality settings, moving them between the user's ini file, the
 * fields of the object and the running engine. LoadSettings fills the fields from config and
 * ValidateSettings repairs them; setters change only the fields, and ApplySettings sends them to
 * the engine and saves them. The video mode exists twice, as the wanted and the last confirmed
 * one, so that a mode the player does not confirm can be taken back with RevertVideoMode. Quality
 * levels reach the renderer through the console variables defined here.
 */
#include "GameFramework/GameUserSettings.h"

#include "HAL/FileManager.h"
#include "HAL/IConsoleManager.h"
#include "Misc/ConfigCacheIni.h"

DEFINE_LOG_CATEGORY_STATIC(LogGameUserSettings, Log, All);

namespace
{
// Larger than any display; a bigger stored size is damage, not a wish.
constexpr uint32 MaxResolutionSize = 16384;

// The console variables start at the same level as FQualityLevels::SetDefaults, so engine and
// settings agree before anything has been applied.
TAutoConsoleVariable<int32> CVarViewDistanceQuality(TEXT("sg.ViewDistanceQuality"), FQualityLevels::MaxLevel,
                                                    TEXT("Scalability level of view distances, 0 (low) .. 3 (highest)"),
                                                    ECVF_ScalabilityGroup);
TAutoConsoleVariable<int32> CVarShadowQuality(TEXT("sg.ShadowQuality"), FQualityLevels::MaxLevel,
                                              TEXT("Scalability level of shadows, 0 (low) .. 3 (highest)"), ECVF_ScalabilityGroup);
TAutoConsoleVariable<int32> CVarPostProcessQuality(TEXT("sg.PostProcessQuality"), FQualityLevels::MaxLevel,
                                                   TEXT("Scalability level of post processing, 0 (low) .. 3 (highest)"),
                                                   ECVF_ScalabilityGroup);
TAutoConsoleVariable<int32> CVarTextureQuality(TEXT("sg.TextureQuality"), FQualityLevels::MaxLevel,
                                               TEXT("Scalability level of textures, 0 (low) .. 3 (highest)"), ECVF_ScalabilityGroup);
TAutoConsoleVariable<int32> CVarEffectsQuality(TEXT("sg.EffectsQuality"), FQualityLevels::MaxLevel,
                                               TEXT("Scalability level of effects, 0 (low) .. 3 (highest)"), ECVF_ScalabilityGroup);

// Forces the level into 0..MaxLevel and tells whether it had to change: -1 becomes 0 and returns
// true, while 0 stays and returns false.
bool ClampLevel(int32& Level)
{
	const int32 Clamped = FMath::Clamp(Level, 0, FQualityLevels::MaxLevel);
	const bool bChanged = Clamped != Level;
	Level = Clamped;
	return bChanged;
}
} // namespace

void FQualityLevels::SetDefaults()
{
	ViewDistanceQuality = MaxLevel;
	ShadowQuality = MaxLevel;
	PostProcessQuality = MaxLevel;
	TextureQuality = MaxLevel;
	EffectsQuality = MaxLevel;
}

bool FQualityLevels::Clamp()
{
	// Every level is clamped, so no short-circuit.
	bool bChanged = ClampLevel(ViewDistanceQuality);
	bChanged |= ClampLevel(ShadowQuality);
	bChanged |= ClampLevel(PostProcessQuality);
	bChanged |= ClampLevel(TextureQuality);
	bChanged |= ClampLevel(EffectsQuality);
	return bChanged;
}

bool FQualityLevels::operator==(const FQualityLevels& Other) const
{
	return ViewDistanceQuality == Other.ViewDistanceQuality && ShadowQuality == Other.ShadowQuality &&
	       PostProcessQuality == Other.PostProcessQuality && TextureQuality == Other.TextureQuality &&
	       EffectsQuality == Other.EffectsQuality;
}

UGameUserSettings::UGameUserSettings(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP)
{
	// Only the engine's part: a subclass's members are not constructed yet.
	UGameUserSettings::SetToDefaults();
}

FIntPoint UGameUserSettings::GetDefaultResolution()
{
	return FIntPoint(1280, 720);
}

FIntPoint UGameUserSettings::GetDefaultWindowPosition()
{
	return FIntPoint(-1, -1);
}

EWindowMode::Type UGameUserSettings::GetDefaultWindowMode()
{
	return EWindowMode::Windowed;
}

// Sets the wanted and the confirmed video mode together, so a revert straight afterwards stays at
// the defaults. Version is left alone; ValidateSettings takes care of it.
void UGameUserSettings::SetToDefaults()
{
	const FIntPoint Resolution = GetDefaultResolution();
	ResolutionSizeX = LastUserConfirmedResolutionSizeX = static_cast<uint32>(Resolution.X);
	ResolutionSizeY = LastUserConfirmedResolutionSizeY = static_cast<uint32>(Resolution.Y);
	const FIntPoint WindowPosition = GetDefaultWindowPosition();
	WindowPosX = WindowPosition.X;
	WindowPosY = WindowPosition.Y;
	FullscreenMode = LastConfirmedFullscreenMode = GetDefaultWindowMode();
	ScalabilityQuality.SetDefaults();
}

// Leaves the confirmed mode untouched, so RevertVideoMode still knows the previous one until
// ConfirmVideoMode is called. The settings are saved at once, confirmed or not.
void UGameUserSettings::ApplySettings()
{
	FSystemResolution::RequestResolutionChange(static_cast<int32>(ResolutionSizeX), static_cast<int32>(ResolutionSizeY),
	                                           GetFullscreenMode());
	ApplyScalabilitySettings();
	SaveSettings();
}

// Sets the variables with the priority of a game setting, so a value set with a higher priority,
// such as from the console, stays in force.
void UGameUserSettings::ApplyScalabilitySettings() const
{
	CVarViewDistanceQuality->Set(ScalabilityQuality.ViewDistanceQuality, ECVF_SetByGameSetting);
	CVarShadowQuality->Set(ScalabilityQuality.ShadowQuality, ECVF_SetByGameSetting);
	CVarPostProcessQuality->Set(ScalabilityQuality.PostProcessQuality, ECVF_SetByGameSetting);
	CVarTextureQuality->Set(ScalabilityQuality.TextureQuality, ECVF_SetByGameSetting);
	CVarEffectsQuality->Set(ScalabilityQuality.EffectsQuality, ECVF_SetByGameSetting);
	// Called once after all five are set, so the sinks see the complete new set rather than a
	// mixture of old and new levels.
	IConsoleManager::Get().CallAllConsoleVariableSinks();
}

// Compares the wanted video mode with the one in use, not with the saved file. Changed quality
// levels or a moved window do not make the settings dirty.
bool UGameUserSettings::IsDirty() const
{
	return IsScreenResolutionDirty() || IsFullscreenModeDirty();
}

// The reverse of applying: reads back what the engine really uses, which may differ from what was
// asked for.
void UGameUserSettings::ResetToCurrentSettings()
{
	ResolutionSizeX = static_cast<uint32>(GSystemResolution.ResX);
	ResolutionSizeY = static_cast<uint32>(GSystemResolution.ResY);
	FullscreenMode = GSystemResolution.WindowMode;
	// Must follow the three assignments above, because it copies them; the mode now on screen
	// becomes the one to revert to.
	ConfirmVideoMode();
	ScalabilityQuality.ViewDistanceQuality = CVarViewDistanceQuality.GetValueOnGameThread();
	ScalabilityQuality.ShadowQuality = CVarShadowQuality.GetValueOnGameThread();
	ScalabilityQuality.PostProcessQuality = CVarPostProcessQuality.GetValueOnGameThread();
	ScalabilityQuality.TextureQuality = CVarTextureQuality.GetValueOnGameThread();
	ScalabilityQuality.EffectsQuality = CVarEffectsQuality.GetValueOnGameThread();
}

// Without bForceReload the values come from the config already in memory; with it the ini files
// are read again first. Validation follows in both cases, since a user can edit the file by hand.
void UGameUserSettings::LoadSettings(bool bForceReload)
{
	check(GConfig);
	if (bForceReload)
	{
		GConfig->LoadStandardConfig(GGameUserSettingsIni);
	}
	LoadConfig(GetClass(), *GGameUserSettingsIni);
	ValidateSettings();
}

void UGameUserSettings::SaveSettings()
{
	SaveConfig(CPF_Config, *GGameUserSettingsIni);
}

// Repairs loaded values in place. The version is handled first, because an outdated file replaces
// the values that the later steps check.
void UGameUserSettings::ValidateSettings()
{
	// Version 0 is a file without a (readable) version, whose values are still worth keeping.
	if (Version != 0 && !IsVersionValid())
	{
		UE_LOG(LogGameUserSettings, Warning, TEXT("The user settings are of version %u, not %u: starting from the defaults"), Version,
		       static_cast<uint32>(UE_GAMEUSERSETTINGS_VERSION));
		// The order matters: the outdated file leaves the config first, then the fields get their
		// defaults, and the load after that fills in whatever the remaining config sets. Loading
		// alone would keep old values for settings the config does not mention.
		DiscardUserFile();
		SetToDefaults();
		LoadConfig(GetClass(), *GGameUserSettingsIni);
	}
	// One bad side replaces both, so 1920x0 becomes the current resolution rather than a mixture.
	// A side of exactly 16384 is still accepted.
	if (ResolutionSizeX == 0 || ResolutionSizeY == 0 || ResolutionSizeX > MaxResolutionSize || ResolutionSizeY > MaxResolutionSize)
	{
		UE_LOG(LogGameUserSettings, Warning, TEXT("The stored resolution %ux%u is unusable: using %dx%d"), ResolutionSizeX, ResolutionSizeY,
		       GSystemResolution.ResX, GSystemResolution.ResY);
		SetScreenResolution(FIntPoint(GSystemResolution.ResX, GSystemResolution.ResY));
		ConfirmVideoMode();
	}
	// A known mode survives the conversion unchanged, so a difference means that the stored number
	// is not a window mode.
	if (FullscreenMode != EWindowMode::ConvertIntToWindowMode(FullscreenMode))
	{
		UE_LOG(LogGameUserSettings, Warning, TEXT("The stored window mode %d is unknown: using windowed"), FullscreenMode);
		FullscreenMode = EWindowMode::Windowed;
	}
	// Has to come after the resolution repair, whose ConfirmVideoMode may have copied a still
	// unchecked FullscreenMode into this field.
	LastConfirmedFullscreenMode = EWindowMode::ConvertIntToWindowMode(LastConfirmedFullscreenMode);
	if (ScalabilityQuality.Clamp())
	{
		UE_LOG(LogGameUserSettings, Warning, TEXT("Stored scalability levels outside 0..%d were clamped"), FQualityLevels::MaxLevel);
	}
	// Stamped last, when the values are in order, so the next save writes the current version even
	// for a file that had none.
	UpdateVersion();
}

void UGameUserSettings::DiscardUserFile()
{
	const FString UserFilename = GConfig->GetUserFilename(GGameUserSettingsIni);
	// The conditions are tested from left to right, so a missing file passes quietly and only a
	// failed deletion is logged.
	if (!UserFilename.IsEmpty() && IFileManager::Get().FileExists(*UserFilename) && !IFileManager::Get().Delete(*UserFilename))
	{
		UE_LOG(LogGameUserSettings, Error, TEXT("Could not remove the outdated %s"), *UserFilename);
	}
	// The config in memory still holds the values of the deleted file until it is read again.
	GConfig->LoadStandardConfig(GGameUserSettingsIni);
}

FIntPoint UGameUserSettings::GetScreenResolution() const
{
	return FIntPoint(static_cast<int32>(ResolutionSizeX), static_cast<int32>(ResolutionSizeY));
}

FIntPoint UGameUserSettings::GetLastConfirmedScreenResolution() const
{
	return FIntPoint(static_cast<int32>(LastUserConfirmedResolutionSizeX), static_cast<int32>(LastUserConfirmedResolutionSizeY));
}

// Raises each side to at least 1 while it is still signed: -5 becomes 1, whereas a direct cast
// would give 4294967291. The upper limit is checked only in ValidateSettings.
void UGameUserSettings::SetScreenResolution(FIntPoint Resolution)
{
	ResolutionSizeX = static_cast<uint32>(FMath::Max(Resolution.X, 1));
	ResolutionSizeY = static_cast<uint32>(FMath::Max(Resolution.Y, 1));
}

EWindowMode::Type UGameUserSettings::GetFullscreenMode() const
{
	// The field is a plain integer filled from config, so it is converted on reading as well as on
	// setting.
	return EWindowMode::ConvertIntToWindowMode(FullscreenMode);
}

EWindowMode::Type UGameUserSettings::GetLastConfirmedFullscreenMode() const
{
	return EWindowMode::ConvertIntToWindowMode(LastConfirmedFullscreenMode);
}

void UGameUserSettings::SetFullscreenMode(EWindowMode::Type InFullscreenMode)
{
	FullscreenMode = EWindowMode::ConvertIntToWindowMode(InFullscreenMode);
}

// To be called once the player has accepted the applied mode; it overwrites the mode that
// RevertVideoMode would return to.
void UGameUserSettings::ConfirmVideoMode()
{
	LastConfirmedFullscreenMode = FullscreenMode;
	LastUserConfirmedResolutionSizeX = ResolutionSizeX;
	LastUserConfirmedResolutionSizeY = ResolutionSizeY;
}

// Changes only the fields. The screen keeps its mode until the settings are applied again.
void UGameUserSettings::RevertVideoMode()
{
	FullscreenMode = LastConfirmedFullscreenMode;
	ResolutionSizeX = LastUserConfirmedResolutionSizeX;
	ResolutionSizeY = LastUserConfirmedResolutionSizeY;
}

bool UGameUserSettings::IsScreenResolutionDirty() const
{
	return GetScreenResolution() != FIntPoint(GSystemResolution.ResX, GSystemResolution.ResY);
}

bool UGameUserSettings::IsFullscreenModeDirty() const
{
	return GetFullscreenMode() != GSystemResolution.WindowMode;
}

void UGameUserSettings::SetWindowPosition(int32 InWindowPosX, int32 InWindowPosY)
{
	WindowPosX = InWindowPosX;
	WindowPosY = InWindowPosY;
}

FIntPoint UGameUserSettings::GetWindowPosition() const
{
	return FIntPoint(WindowPosX, WindowPosY);
}

bool UGameUserSettings::IsVersionValid() const
{
	return Version == UE_GAMEUSERSETTINGS_VERSION;
}

void UGameUserSettings::UpdateVersion()
{
	Version = UE_GAMEUSERSETTINGS_VERSION;
}
