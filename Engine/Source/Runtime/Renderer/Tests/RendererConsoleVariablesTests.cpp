/*
 * Sets each console variable the presets use to its low and its high value, reads the text back
 * and restores what was there. The table drives a single test, so a new preset variable needs only
 * a new row.
 */
#include "HAL/IConsoleManager.h"
#include "RendererModule.h"

#include <gtest/gtest.h>

namespace
{
// The graphics presets' values, as the text they set.
const struct
{
	const TCHAR* Name;
	const TCHAR* Low;
	const TCHAR* High;
} PresetValues[] = {
    {TEXT("r.ClearSceneMethod"), TEXT("0"), TEXT("1")},
    {TEXT("r.ScreenPercentage"), TEXT("-1"), TEXT("-1")},
    {TEXT("r.PostProcessAAQuality"), TEXT("0"), TEXT("4")},
    {TEXT("r.ViewDistanceScale"), TEXT("0.6"), TEXT("1")},
    {TEXT("r.SkeletalMeshLODBias"), TEXT("1"), TEXT("0")},
    {TEXT("r.LightFunctionQuality"), TEXT("1"), TEXT("2")},
    {TEXT("r.ShadowQuality"), TEXT("2"), TEXT("5")},
    {TEXT("r.Shadow.CSM.MaxCascades"), TEXT("1"), TEXT("4")},
    {TEXT("r.Shadow.MaxResolution"), TEXT("1024"), TEXT("1024")},
    {TEXT("r.Shadow.RadiusThreshold"), TEXT("0.05"), TEXT("0.03")},
    {TEXT("r.Shadow.DistanceScale"), TEXT("0.7"), TEXT("1")},
    {TEXT("r.Shadow.CSM.TransitionScale"), TEXT("0.25"), TEXT("1")},
    {TEXT("r.MotionBlurQuality"), TEXT("0"), TEXT("4")},
    {TEXT("r.AmbientOcclusionLevels"), TEXT("0"), TEXT("3")},
    {TEXT("r.AmbientOcclusionRadiusScale"), TEXT("1.7"), TEXT("1")},
    {TEXT("r.DepthOfFieldQuality"), TEXT("0"), TEXT("2")},
    {TEXT("r.RenderTargetPoolMin"), TEXT("300"), TEXT("400")},
    {TEXT("r.LensFlareQuality"), TEXT("0"), TEXT("2")},
    {TEXT("r.SceneColorFringeQuality"), TEXT("0"), TEXT("1")},
    {TEXT("r.EyeAdaptationQuality"), TEXT("0"), TEXT("2")},
    {TEXT("r.BloomQuality"), TEXT("4"), TEXT("5")},
    {TEXT("r.Streaming.MipBias"), TEXT("2.5"), TEXT("0")},
    {TEXT("r.MaxAnisotropy"), TEXT("0"), TEXT("4")},
    {TEXT("r.TranslucencyLightingVolumeDim"), TEXT("24"), TEXT("64")},
    {TEXT("r.RefractionQuality"), TEXT("0"), TEXT("2")},
    {TEXT("r.SSR.Quality"), TEXT("0"), TEXT("1")},
    {TEXT("r.SceneColorFormat"), TEXT("3"), TEXT("4")},
};

TEST(RendererConsoleVariablesTest, EveryPresetVariableExistsAndTakesThePresetValues)
{
	InitRenderer();
	for (const auto& Row : PresetValues)
	{
		IConsoleVariable* Variable = IConsoleManager::Get().FindConsoleVariable(Row.Name);
		// Ends the whole test at the first missing variable, since the lines below use the
		// pointer; later rows are then not tried.
		ASSERT_NE(Variable, nullptr) << Row.Name;
		// Copied before the loop overwrites the value.
		const FString Default = Variable->GetString();
		for (const TCHAR* Value : {Row.Low, Row.High})
		{
			Variable->Set(Value);
			// The comparison is on text, so 0.6 must come back as "0.6" and not with extra digits.
			// A mismatch does not stop the test, so the restore below still runs.
			EXPECT_EQ(Variable->GetString(), FString(Value)) << Row.Name;
		}
		// The console manager is shared by the whole process, and a preset value left behind would
		// reach other tests.
		Variable->Set(*Default);
	}
}
} // namespace
