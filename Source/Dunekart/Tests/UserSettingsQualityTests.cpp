/*
 * Checks which graphics preset the user settings put in place and what they log and store while
 * doing so. The expected result is a table of renderer console variables with their texts for low
 * and high; helpers overwrite those variables with a marker and later compare them with both
 * columns. The quality can come from the stored setting or be forced by a console variable, and
 * the tests follow both routes. Console variables are shared by the whole process, so the forcing
 * one is reset after each test.
 */
#include "HAL/IConsoleManager.h"
#include "UserSettingsTestEnvironment.h"

#include <iterator>

namespace
{
// A misspelt or unregistered name stops the run here instead of handing a null pointer to the
// caller.
IConsoleVariable* Variable(const TCHAR* Name)
{
	IConsoleVariable* Found = IConsoleManager::Get().FindConsoleVariable(Name);
	check(Found);
	return Found;
}

// The texts both presets leave in the renderer's variables, in the order they set them.
struct FPresetRow
{
	const TCHAR* Name;
	const TCHAR* Low;
	const TCHAR* High;
};
// Values are compared as text, so the spelling matters: "1" would not match "1.0". Some rows, such
// as r.ScreenPercentage, are the same in both presets and cannot tell them apart on their own.
const FPresetRow PresetRows[] = {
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

// None stands for any state in which neither column matches completely, including a half-applied
// preset.
enum class EPreset
{
	Low,
	High,
	None
};

class UserSettingsQualityTest : public ::testing::Test
{
protected:
	void SetUp() override { ASSERT_TRUE(Env.RendererVariablesRegistered()) << "the Renderer module is not linked into this program"; }
	// Uses the console priority because the tests set the variable with it; the console manager
	// ignores a later value of lower priority.
	void TearDown() override { Variable(TEXT("trackday.graphics.quality"))->Set(TEXT("-1"), ECVF_SetByConsole); }

	// Gives every preset variable a value neither preset uses, so that a preset that did not run shows.
	static void MarkPresetVariables()
	{
		for (const FPresetRow& Row : PresetRows)
		{
			// 77 appears in neither column of the table.
			Variable(Row.Name)->Set(TEXT("77"));
		}
	}

	// Counts matches per column and names a preset only when every row agrees. A single row left
	// at 77 gives None. Both counts cannot be full at once, since most rows differ between the
	// columns.
	static EPreset PresetInPlace()
	{
		int32 NumLow = 0;
		int32 NumHigh = 0;
		for (const FPresetRow& Row : PresetRows)
		{
			const FString Value = Variable(Row.Name)->GetString();
			NumLow += Value == Row.Low ? 1 : 0;
			NumHigh += Value == Row.High ? 1 : 0;
		}
		const int32 NumRows = static_cast<int32>(std::size(PresetRows));
		return NumLow == NumRows ? EPreset::Low : NumHigh == NumRows ? EPreset::High : EPreset::None;
	}

	FUserSettingsTestEnvironment Env;
};
} // namespace

TEST_F(UserSettingsQualityTest, TheQualityVariableIsRegisteredAtStartUp)
{
	IConsoleVariable* Quality = Variable(TEXT("trackday.graphics.quality"));
	// Being an integer variable matters for the cases below, where numbers outside the documented
	// range are set.
	ASSERT_NE(Quality->AsVariableInt(), nullptr);
	EXPECT_EQ(Quality->GetInt(), -1);
	EXPECT_STREQ(Quality->GetHelp(), "Sets the graphics quality, need to execute ApplyUserSettings to apply\n"
	                                 "-1:depends on settings (default,high)\n"
	                                 "0:force low quality \n"
	                                 "1:force high quality");
}

TEST_F(UserSettingsQualityTest, ApplyChoosesThePresetFromTheVariableOrTheStoredQuality)
{
	struct FCase
	{
		const TCHAR* Forced;
		int32 Stored;
		int32 Logged;
		EPreset Preset;
	};
	// With -1 the stored quality decides. Otherwise the variable wins and is limited to 0 or 1: 7
	// acts as 1 and -5 as 0. A stored 2 is passed on unchanged, is logged as 2 and selects no
	// preset.
	const FCase Cases[] = {
	    {TEXT("-1"), 0, 0, EPreset::Low}, {TEXT("-1"), 1, 1, EPreset::High}, {TEXT("7"), 0, 1, EPreset::High},
	    {TEXT("-5"), 1, 0, EPreset::Low}, {TEXT("0"), 1, 0, EPreset::Low},   {TEXT("-1"), 2, 2, EPreset::None},
	};
	UDunekartUserSettings* Settings = Env.StartSettings();
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(*FString::Printf(TEXT("variable %s, stored %d"), Case.Forced, Case.Stored));
		Variable(TEXT("trackday.graphics.quality"))->Set(Case.Forced, ECVF_SetByConsole);
		Settings->GraphicsQuality = Case.Stored;
		// Wipes the previous case's preset; without this the None case would still find the values
		// of an earlier low or high.
		MarkPresetVariables();
		// The log line is counted below, so lines from earlier cases must not be included.
		Env.Lines.Reset();

		Settings->ApplySettings();
		EXPECT_EQ(Env.CountLines(FString::Printf(TEXT("LogConsoleResponse: Display:   GraphicsQuality %d"), Case.Logged)), 1);
		EXPECT_EQ(PresetInPlace(), Case.Preset);
		// Forcing affects only what is applied: both the object and the saved file keep the stored
		// number.
		EXPECT_EQ(Settings->GraphicsQuality, Case.Stored);
		EXPECT_TRUE(Env.ReadUserFile().Contains(FString::Printf(TEXT("GraphicsQuality=%d"), Case.Stored)));
	}
}

TEST_F(UserSettingsQualityTest, EachPresetSetsItsValuesAndCallsTheSinksOnce)
{
	int32 SinkCalls = 0;
	const FConsoleVariableSinkHandle Sink =
	    IConsoleManager::Get().RegisterConsoleVariableSink_Handle(FConsoleCommandDelegate::CreateLambda([&SinkCalls]() { ++SinkCalls; }));
	UDunekartUserSettings* Settings = Env.StartSettings();
	// Low comes round a second time so that each preset is also seen replacing the other one's
	// values.
	for (const EPreset Preset : {EPreset::Low, EPreset::High, EPreset::Low})
	{
		SCOPED_TRACE(Preset == EPreset::Low ? "low" : "high");
		SinkCalls = 0;
		if (Preset == EPreset::Low)
		{
			Settings->SetLowQuality();
		}
		else
		{
			Settings->SetHighQuality();
		}
		EXPECT_EQ(PresetInPlace(), Preset);
		// One call for the whole preset, not one for each variable it sets.
		EXPECT_EQ(SinkCalls, 1);
	}
	// The last preset applied was low. Reading numbers here shows that the texts were also parsed
	// into the variables' own types.
	EXPECT_EQ(Variable(TEXT("r.ViewDistanceScale"))->GetFloat(), 0.6f);
	EXPECT_EQ(Variable(TEXT("r.Streaming.MipBias"))->GetFloat(), 2.5f);
	EXPECT_EQ(Variable(TEXT("r.ScreenPercentage"))->GetInt(), -1);
	EXPECT_EQ(Variable(TEXT("r.Shadow.MaxResolution"))->GetInt(), 1024);
	// The sink's lambda refers to the local SinkCalls, so it has to be gone before this function
	// returns.
	IConsoleManager::Get().UnregisterConsoleVariableSink_Handle(Sink);
}

TEST_F(UserSettingsQualityTest, TheConsoleCommandsForceLowWithoutChangingTheStoredQuality)
{
	UEngine* Engine = Env.Engine();
	UDunekartUserSettings* Settings = CastChecked<UDunekartUserSettings>(Engine->GetGameUserSettings());
	Settings->LoadSettings(true);
	ASSERT_EQ(Settings->GraphicsQuality, 1);

	// The variable alone changes nothing in the renderer; the command after it applies the
	// settings and picks up the forced 0.
	EXPECT_TRUE(Engine->Exec(nullptr, TEXT("trackday.graphics.quality 0"), *GLog));
	EXPECT_TRUE(Engine->Exec(nullptr, TEXT("ApplyUserSettings"), *GLog));
	EXPECT_EQ(Env.CountLines(TEXT("LogConsoleResponse: Display:   GraphicsQuality 0")), 1);
	EXPECT_EQ(Variable(TEXT("r.ViewDistanceScale"))->GetString(), TEXT("0.6"));
	EXPECT_EQ(Variable(TEXT("r.Streaming.MipBias"))->GetString(), TEXT("2.5"));
	EXPECT_EQ(Settings->GraphicsQuality, 1);
	// Starting the settings again also gives 1, so the forced low quality did not replace the
	// stored one.
	EXPECT_EQ(Env.StartSettings()->GraphicsQuality, 1);
}
