#include "DunekartUserSettings.h"

#include "Engine/Engine.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerInput.h"
#include "HAL/IConsoleManager.h"

namespace
{
const TCHAR* const GraphicsQualityVariableName = TEXT("trackday.graphics.quality");

// Registered at static start-up, before any settings object exists, and never unregistered.
IConsoleVariable* const CVarGraphicsQuality =
    IConsoleManager::Get().RegisterConsoleVariable(GraphicsQualityVariableName, -1,
                                                   TEXT("Sets the graphics quality, need to execute ApplyUserSettings to apply\n"
                                                        "-1:depends on settings (default,high)\n"
                                                        "0:force low quality \n"
                                                        "1:force high quality"),
                                                   ECVF_Default);

const FName LookupAxisName(TEXT("Lookup"));

struct FPresetValue
{
	const TCHAR* Name;
	float Low;
	float High;
	// Printed with "%g" rather than "%d".
	bool bFractional;
};

// Both presets set these in this order.
const FPresetValue PresetValues[] = {
    {TEXT("r.ClearSceneMethod"), 0, 1, false},
    {TEXT("r.ScreenPercentage"), -1, -1, false},
    {TEXT("r.PostProcessAAQuality"), 0, 4, false},
    {TEXT("r.ViewDistanceScale"), 0.6f, 1, true},
    {TEXT("r.SkeletalMeshLODBias"), 1, 0, false},
    {TEXT("r.LightFunctionQuality"), 1, 2, false},
    {TEXT("r.ShadowQuality"), 2, 5, false},
    {TEXT("r.Shadow.CSM.MaxCascades"), 1, 4, false},
    {TEXT("r.Shadow.MaxResolution"), 1024, 1024, false},
    {TEXT("r.Shadow.RadiusThreshold"), 0.05f, 0.03f, true},
    {TEXT("r.Shadow.DistanceScale"), 0.7f, 1, true},
    {TEXT("r.Shadow.CSM.TransitionScale"), 0.25f, 1, true},
    {TEXT("r.MotionBlurQuality"), 0, 4, false},
    {TEXT("r.AmbientOcclusionLevels"), 0, 3, false},
    {TEXT("r.AmbientOcclusionRadiusScale"), 1.7f, 1, true},
    {TEXT("r.DepthOfFieldQuality"), 0, 2, false},
    {TEXT("r.RenderTargetPoolMin"), 300, 400, false},
    {TEXT("r.LensFlareQuality"), 0, 2, false},
    {TEXT("r.SceneColorFringeQuality"), 0, 1, false},
    {TEXT("r.EyeAdaptationQuality"), 0, 2, false},
    {TEXT("r.BloomQuality"), 4, 5, false},
    {TEXT("r.Streaming.MipBias"), 2.5f, 0, true},
    {TEXT("r.MaxAnisotropy"), 0, 4, false},
    {TEXT("r.TranslucencyLightingVolumeDim"), 24, 64, false},
    {TEXT("r.RefractionQuality"), 0, 2, false},
    {TEXT("r.SSR.Quality"), 0, 1, false},
    {TEXT("r.SceneColorFormat"), 3, 4, false},
};

IConsoleVariable* FindRenderVariable(const TCHAR* Name)
{
	IConsoleVariable* Variable = IConsoleManager::Get().FindConsoleVariable(Name);
	checkf(Variable, TEXT("The renderer did not register %s"), Name);
	return Variable;
}

// ViewDistanceScale is the caller's own lookup of r.ViewDistanceScale, made on its first run and kept.
void ApplyPreset(bool bHigh, IConsoleVariable*& ViewDistanceScale)
{
	for (const FPresetValue& Preset : PresetValues)
	{
		IConsoleVariable* Variable;
		if (FCString::Stricmp(Preset.Name, TEXT("r.ViewDistanceScale")) == 0)
		{
			if (!ViewDistanceScale)
			{
				ViewDistanceScale = FindRenderVariable(Preset.Name);
			}
			Variable = ViewDistanceScale;
		}
		else
		{
			Variable = FindRenderVariable(Preset.Name);
		}
		const float Value = bHigh ? Preset.High : Preset.Low;
		const FString Text =
		    Preset.bFractional ? FString::Printf(TEXT("%g"), Value) : FString::Printf(TEXT("%d"), static_cast<int32>(Value));
		Variable->Set(*Text);
	}
	IConsoleManager::Get().CallAllConsoleVariableSinks();
}

// The quality an apply uses: the console variable when it is set (clamped to 0..1), else the stored one as it is.
int32 ChooseGraphicsQuality(int32 ForcedQuality, int32 StoredQuality)
{
	if (ForcedQuality == -1)
	{
		return StoredQuality;
	}
	return FMath::Clamp(ForcedQuality, 0, 1);
}

TArray<APlayerController*> GetLocalPlayerControllers()
{
	TArray<APlayerController*> Controllers;
	if (GEngine)
	{
		GEngine->GetAllLocalPlayerControllers(Controllers);
	}
	return Controllers;
}
} // namespace

UDunekartUserSettings::UDunekartUserSettings(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP)
{
	UGameUserSettings::SetToDefaults();
	bInvertedMouse = false;
	MouseSensitivity = 1.0f;
	GraphicsQuality = 1;
}

void UDunekartUserSettings::SetToDefaults()
{
	Super::SetToDefaults();
	bInvertedMouse = false;
	MouseSensitivity = 1.0f;
	GraphicsQuality = 1;
}

void UDunekartUserSettings::ApplySettings()
{
	Super::ApplySettings();

	IConsoleVariable* QualityVariable = IConsoleManager::Get().FindConsoleVariable(GraphicsQualityVariableName);
	check(QualityVariable && QualityVariable->AsVariableInt());
	const int32 Quality = ChooseGraphicsQuality(QualityVariable->AsVariableInt()->GetValueOnGameThread(), GraphicsQuality);
	UE_LOG(LogConsoleResponse, Display, TEXT("  GraphicsQuality %d"), Quality);
	if (Quality == 1)
	{
		SetHighQuality();
	}
	else if (Quality == 0)
	{
		SetLowQuality();
	}

	for (APlayerController* Controller : GetLocalPlayerControllers())
	{
		if (Controller && Controller->PlayerInput)
		{
			Controller->PlayerInput->SetMouseSensitivity(MouseSensitivity);
			if (Controller->PlayerInput->GetInvertAxis(LookupAxisName) != bInvertedMouse)
			{
				Controller->PlayerInput->InvertAxis(LookupAxisName);
			}
		}
	}
}

bool UDunekartUserSettings::IsDirty() const
{
	return Super::IsDirty() || IsMouseSensitivityDirty() || IsInvertedMouseDirty();
}

bool UDunekartUserSettings::IsMouseSensitivityDirty() const
{
	bool bDirty = false;
	for (APlayerController* Controller : GetLocalPlayerControllers())
	{
		if (Controller && Controller->PlayerInput)
		{
			// Written as a negated equality so that a NaN on either side counts as a difference.
			bDirty |= !(Controller->PlayerInput->GetMouseSensitivity() == MouseSensitivity);
		}
	}
	return bDirty;
}

bool UDunekartUserSettings::IsInvertedMouseDirty() const
{
	bool bDirty = false;
	for (APlayerController* Controller : GetLocalPlayerControllers())
	{
		if (Controller && Controller->PlayerInput)
		{
			bDirty |= Controller->PlayerInput->GetInvertAxis(LookupAxisName) != bInvertedMouse;
		}
	}
	return bDirty;
}

void UDunekartUserSettings::ResetToCurrentSettings()
{
	Super::ResetToCurrentSettings();
	for (APlayerController* Controller : GetLocalPlayerControllers())
	{
		if (Controller && Controller->PlayerInput)
		{
			bInvertedMouse = Controller->PlayerInput->GetInvertAxis(LookupAxisName);
			MouseSensitivity = Controller->PlayerInput->GetMouseSensitivity();
			return;
		}
	}
}

void UDunekartUserSettings::SetLowQuality()
{
	static IConsoleVariable* ViewDistanceScale = nullptr;
	ApplyPreset(false, ViewDistanceScale);
}

void UDunekartUserSettings::SetHighQuality()
{
	static IConsoleVariable* ViewDistanceScale = nullptr;
	ApplyPreset(true, ViewDistanceScale);
}
