/*
 * Checks how the user's video and quality settings travel between a settings object, the
 * configuration files and the running system. The fixture gives each test its own temporary
 * project and user directory, and Start plays the part of an engine start, so calling it twice in
 * a test amounts to a restart. Saving writes the user file, applying also pushes the values into
 * GSystemResolution and the sg.* console variables, and resetting pulls them back from there.
 * Problems logged on the way are collected by the environment, so tests can demand either none or
 * some.
 */
#include "GameFramework/GameUserSettings.h"
#include "GameUserSettingsTestEnvironment.h"
#include "HAL/IConsoleManager.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
// Ends in a newline so that a test can append its key lines directly.
const TCHAR* const Section = TEXT("[/Script/Engine.GameUserSettings]\n");

// Keeps tests apart although they touch process-wide state: the system resolution is saved and put
// back, and the files live in a directory of the test's own. Start has to be called before there
// is a settings object to work on.
class GameUserSettingsTest : public ::testing::Test
{
protected:
	void SetUp() override { SavedResolution = GSystemResolution; }
	void TearDown() override
	{
		// Undoes the AddToRoot in Start; a rooted object is never garbage collected and would
		// outlive its test.
		for (UGameUserSettings* Settings : Made)
		{
			Settings->RemoveFromRoot();
		}
		GSystemResolution = SavedResolution;
	}

	// A settings object as the engine makes one at start-up: configuration read from disk, then LoadSettings.
	UGameUserSettings* Start()
	{
		// Comes first so that the object is made and loaded from the files as they are now,
		// including what the test has just written.
		Env.LoadConfiguration();
		UGameUserSettings* Settings = NewObject<UGameUserSettings>();
		Settings->AddToRoot();
		// The array is only a list for TearDown; it is the root flag that keeps the object alive.
		Made.Add(Settings);
		Settings->LoadSettings();
		return Settings;
	}

	static int32 ScalabilityVariable(const TCHAR* Name)
	{
		IConsoleVariable* Variable = IConsoleManager::Get().FindConsoleVariable(Name);
		// A misspelt or unregistered name stops here instead of being dereferenced as null.
		check(Variable);
		return Variable->GetInt();
	}

	FGameUserSettingsTestEnvironment Env;
	FSystemResolution SavedResolution;
	TArray<UGameUserSettings*> Made;
};

// The arguments go by position: view distance, shadow, post process, texture, effects.
// MakeLevels(1, 2, 0, 3, 1) therefore means shadow 2 and texture 3.
FQualityLevels MakeLevels(int32 ViewDistance, int32 Shadow, int32 PostProcess, int32 Texture, int32 Effects)
{
	FQualityLevels Levels;
	Levels.ViewDistanceQuality = ViewDistance;
	Levels.ShadowQuality = Shadow;
	Levels.PostProcessQuality = PostProcess;
	Levels.TextureQuality = Texture;
	Levels.EffectsQuality = Effects;
	return Levels;
}
} // namespace

TEST_F(GameUserSettingsTest, WithoutFilesTheEngineDefaultsHold)
{
	UGameUserSettings* Settings = Start();
	EXPECT_EQ(Settings->GetScreenResolution(), FIntPoint(1280, 720));
	EXPECT_EQ(Settings->GetLastConfirmedScreenResolution(), FIntPoint(1280, 720));
	EXPECT_EQ(Settings->GetFullscreenMode(), EWindowMode::Windowed);
	EXPECT_EQ(Settings->GetWindowPosition(), FIntPoint(-1, -1));
	EXPECT_EQ(Settings->GetScalabilityQuality(), MakeLevels(3, 3, 3, 3, 3));
	EXPECT_TRUE(Settings->IsVersionValid());
	// The streamed operand is evaluated only when the expectation fails, and then there is at
	// least one entry, so indexing an empty array cannot happen.
	EXPECT_EQ(Env.Problems.Num(), 0) << *Env.Problems[0];
}

TEST_F(GameUserSettingsTest, SavedSettingsSurviveARestart)
{
	UGameUserSettings* Before = Start();
	Before->SetScreenResolution(FIntPoint(1920, 1080));
	Before->SetFullscreenMode(EWindowMode::Fullscreen);
	// Setting a resolution leaves the last confirmed one alone. Without this call the confirmed
	// value read after the restart would not be 1920x1080.
	Before->ConfirmVideoMode();
	Before->SetWindowPosition(40, 30);
	Before->SetScalabilityQuality(MakeLevels(1, 2, 0, 3, 1));
	Before->SaveSettings();
	EXPECT_TRUE(Env.ReadUserFile().Contains(TEXT("ResolutionSizeX=1920")));

	// Rereads the configuration from disk, so the new object can match only through what
	// SaveSettings wrote.
	UGameUserSettings* After = Start();
	EXPECT_EQ(After->GetScreenResolution(), FIntPoint(1920, 1080));
	EXPECT_EQ(After->GetLastConfirmedScreenResolution(), FIntPoint(1920, 1080));
	EXPECT_EQ(After->GetFullscreenMode(), EWindowMode::Fullscreen);
	EXPECT_EQ(After->GetWindowPosition(), FIntPoint(40, 30));
	EXPECT_EQ(After->GetScalabilityQuality(), MakeLevels(1, 2, 0, 3, 1));
	EXPECT_EQ(Env.Problems.Num(), 0) << *Env.Problems[0];
}

TEST_F(GameUserSettingsTest, ApplyRequestsTheVideoModeSetsScalabilityAndSaves)
{
	UGameUserSettings* Settings = Start();
	Settings->SetScreenResolution(FIntPoint(1600, 900));
	Settings->SetFullscreenMode(EWindowMode::WindowedFullscreen);
	Settings->SetScalabilityQuality(MakeLevels(2, 1, 0, 3, 2));
	EXPECT_TRUE(Settings->IsDirty());
	// The count goes up with each requested mode change, which tells a repeated request from none
	// even when the resolution stays the same.
	const uint32 ChangesBefore = GSystemResolution.ChangeCount;

	Settings->ApplySettings();
	EXPECT_EQ(GSystemResolution.ResX, 1600);
	EXPECT_EQ(GSystemResolution.ResY, 900);
	EXPECT_EQ(GSystemResolution.WindowMode, EWindowMode::WindowedFullscreen);
	EXPECT_EQ(GSystemResolution.ChangeCount, ChangesBefore + 1);
	EXPECT_FALSE(Settings->IsDirty());
	EXPECT_EQ(ScalabilityVariable(TEXT("sg.ViewDistanceQuality")), 2);
	EXPECT_EQ(ScalabilityVariable(TEXT("sg.ShadowQuality")), 1);
	EXPECT_EQ(ScalabilityVariable(TEXT("sg.PostProcessQuality")), 0);
	EXPECT_EQ(ScalabilityVariable(TEXT("sg.TextureQuality")), 3);
	EXPECT_EQ(ScalabilityVariable(TEXT("sg.EffectsQuality")), 2);
	EXPECT_TRUE(Env.ReadUserFile().Contains(TEXT("ResolutionSizeY=900")));

	// Nothing is dirty any more, so a second apply must not request the video mode again.
	Settings->ApplySettings();
	EXPECT_EQ(GSystemResolution.ChangeCount, ChangesBefore + 1);
}

TEST_F(GameUserSettingsTest, ResetTakesTheCurrentModeAndLevels)
{
	UGameUserSettings* Settings = Start();
	// Changes the running system behind the object's back. The object still holds its loaded
	// values and so counts as dirty until the reset adopts 800x600, fullscreen and texture level
	// 1.
	FSystemResolution::RequestResolutionChange(800, 600, EWindowMode::Fullscreen);
	IConsoleManager::Get().FindConsoleVariable(TEXT("sg.TextureQuality"))->Set(TEXT("1"), ECVF_SetByGameSetting);
	EXPECT_TRUE(Settings->IsScreenResolutionDirty());
	EXPECT_TRUE(Settings->IsFullscreenModeDirty());

	Settings->ResetToCurrentSettings();
	EXPECT_FALSE(Settings->IsDirty());
	EXPECT_EQ(Settings->GetScreenResolution(), FIntPoint(800, 600));
	EXPECT_EQ(Settings->GetLastConfirmedScreenResolution(), FIntPoint(800, 600));
	EXPECT_EQ(Settings->GetLastConfirmedFullscreenMode(), EWindowMode::Fullscreen);
	EXPECT_EQ(Settings->GetScalabilityQuality().TextureQuality, 1);

	// The reset also made 800x600 the confirmed mode, so reverting drops the unconfirmed 1024x768
	// and returns to it.
	Settings->SetScreenResolution(FIntPoint(1024, 768));
	Settings->RevertVideoMode();
	EXPECT_EQ(Settings->GetScreenResolution(), FIntPoint(800, 600));
}

TEST_F(GameUserSettingsTest, DamagedFilesLoadWhatTheyCan)
{
	struct FCase
	{
		const TCHAR* Name;
		const TCHAR* Body;
		FIntPoint Resolution;
		int32 ShadowQuality;
		EWindowMode::Type WindowMode;
	};
	// Damage costs only the entry it sits in. In the first case the unreadable width falls back to
	// 1280 while the height 900 is kept. A struct row that breaks off is dropped whole, so shadow
	// quality stays 3 although 1 was read before the break, whereas an unknown field leaves the
	// rest of its row in force. A width of 0 with a height of 99999 gives the current system
	// resolution instead.
	const FCase Cases[] = {
	    {TEXT("bad numbers"), TEXT("ResolutionSizeX=wide\nResolutionSizeY=900\nWindowPosX=left\n"), FIntPoint(1280, 900), 3,
	     EWindowMode::Windowed},
	    {TEXT("broken struct row"), TEXT("ScalabilityQuality=(ShadowQuality=1,TextureQuality=\nResolutionSizeX=1600\n"),
	     FIntPoint(1600, 720), 3, EWindowMode::Windowed},
	    {TEXT("struct row with an unknown field"), TEXT("ScalabilityQuality=(ShadowQuality=1,Sparkle=9)\nFullscreenMode=0\n"),
	     FIntPoint(1280, 720), 1, EWindowMode::Fullscreen},
	    {TEXT("truncated"), TEXT("ResolutionSizeX=1600\nFullscreenMode=0\nResolutionSiz"), FIntPoint(1600, 720), 3,
	     EWindowMode::Fullscreen},
	    {TEXT("binary garbage"), TEXT("\x01\x02\xfe\xff\nResolutionSizeY=1000\n\x7f\x80=\x81\n"), FIntPoint(1280, 1000), 3,
	     EWindowMode::Windowed},
	    {TEXT("values out of range"),
	     TEXT("ResolutionSizeX=0\nResolutionSizeY=99999\nFullscreenMode=9\nScalabilityQuality=(ShadowQuality=7)\n"),
	     FIntPoint(GSystemResolution.ResX, GSystemResolution.ResY), 3, EWindowMode::Windowed},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The environment is shared by the cases; warnings left from an earlier one would satisfy
		// the last check below.
		Env.Problems.Reset();
		Env.WriteUserFile(FString(Section) + Case.Body);
		UGameUserSettings* Settings = Start();
		EXPECT_EQ(Settings->GetScreenResolution(), Case.Resolution);
		EXPECT_EQ(Settings->GetScalabilityQuality().ShadowQuality, Case.ShadowQuality);
		EXPECT_EQ(Settings->GetFullscreenMode(), Case.WindowMode);
		EXPECT_GT(Env.Problems.Num(), 0);
	}
}

TEST_F(GameUserSettingsTest, AFileOfAnotherVersionIsDiscarded)
{
	struct FCase
	{
		const TCHAR* VersionLine;
		bool bKept;
	};
	// Only version 99 gets the file discarded. A version that is not a number, such as oops, does
	// not.
	const FCase Cases[] = {
	    {TEXT("Version=1\n"), true},
	    {TEXT(""), true},
	    {TEXT("Version=oops\n"), true},
	    {TEXT("Version=99\n"), false},
	};
	// The project's layer sets only X, so X = 10 has to survive in every case, while Y is 20 from
	// a kept user file or the engine's -1 after a discard.
	Env.Write(TEXT("Config/DefaultGameUserSettings.ini"), FString(Section) + TEXT("WindowPosX=10\n"));
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.VersionLine);
		Env.WriteUserFile(FString(Section) + Case.VersionLine + TEXT("ResolutionSizeX=1600\nWindowPosY=20\n"));
		UGameUserSettings* Settings = Start();
		EXPECT_EQ(Settings->GetScreenResolution().X, Case.bKept ? 1600 : 1280);
		EXPECT_EQ(Settings->GetWindowPosition(), FIntPoint(10, Case.bKept ? 20 : -1));
		// Discarding removes the file from disk as well, which is why each round writes it anew.
		EXPECT_EQ(FPaths::FileExists(Env.UserFilePath()), Case.bKept);
		EXPECT_TRUE(Settings->IsVersionValid());
	}
}

TEST_F(GameUserSettingsTest, AFailedSaveKeepsThePreviousFile)
{
	UGameUserSettings* Settings = Start();
	Settings->SetScreenResolution(FIntPoint(1920, 1080));
	Settings->SaveSettings();
	const FString Saved = Env.ReadUserFile();
	ASSERT_TRUE(Saved.Contains(TEXT("ResolutionSizeX=1920")));

	// The save goes through a temporary file next to the real one; a directory in its place makes it fail.
	ASSERT_TRUE(IFileManager::Get().MakeDirectory(*(Env.UserFilePath() + TEXT(".tmp"))));
	Settings->SetScreenResolution(FIntPoint(640, 480));
	Settings->SaveSettings();
	// Comparing the whole text shows that no part of the 640x480 save reached the file. The
	// failure is reported through the log.
	EXPECT_EQ(Env.ReadUserFile(), Saved);
	EXPECT_GT(Env.Problems.Num(), 0);
}

TEST_F(GameUserSettingsTest, SetToDefaultsRestoresTheEngineDefaults)
{
	UGameUserSettings* Settings = Start();
	// Each value is first moved away from its default, so a field the reset forgot would show.
	Settings->SetScreenResolution(FIntPoint(1920, 1080));
	Settings->SetWindowPosition(5, 6);
	Settings->SetFullscreenMode(EWindowMode::Fullscreen);
	Settings->SetScalabilityQuality(MakeLevels(0, 0, 0, 0, 0));
	Settings->SetToDefaults();
	EXPECT_EQ(Settings->GetScreenResolution(), UGameUserSettings::GetDefaultResolution());
	EXPECT_EQ(Settings->GetWindowPosition(), UGameUserSettings::GetDefaultWindowPosition());
	EXPECT_EQ(Settings->GetFullscreenMode(), UGameUserSettings::GetDefaultWindowMode());
	EXPECT_EQ(Settings->GetScalabilityQuality(), MakeLevels(3, 3, 3, 3, 3));
}
