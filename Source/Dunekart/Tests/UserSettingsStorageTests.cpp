/*
 * Checks how the user settings object takes its values from code, from the shipped configuration
 * and from the player's GameUserSettings.ini, and writes them back. Each test lets
 * Env.StartSettings re-read the files and load a new settings object, then compares its fields and
 * KeybindingsUIConfig rows. A user file has to be written before StartSettings, because an object
 * already loaded does not follow later changes on disk. Env.NumProblems counts log lines of
 * warning severity or worse, which tells a quiet load from one that complained.
 */
#include "GameFramework/InputSettings.h"
#include "UserSettingsTestEnvironment.h"

namespace
{
const TCHAR* const Section = TEXT("[/Script/Dunekart.DunekartUserSettings]\n");

class UserSettingsStorageTest : public ::testing::Test
{
protected:
	static int32 CountGroup(const UDunekartUserSettings* Settings, const TCHAR* Group)
	{
		int32 Count = 0;
		for (const FKeybindingUIConfig& Row : Settings->KeybindingsUIConfig)
		{
			Count += Row.GroupName == FName(Group) ? 1 : 0;
		}
		return Count;
	}

	// The length is asserted first because the loop indexes both arrays by Actual's count. A
	// failed assertion leaves only this helper, so the calling test still runs on.
	static void ExpectSameRows(const TArray<FKeybindingUIConfig>& Actual, const TArray<FKeybindingUIConfig>& Expected)
	{
		ASSERT_EQ(Actual.Num(), Expected.Num());
		for (int32 Index = 0; Index < Actual.Num(); ++Index)
		{
			SCOPED_TRACE(Index);
			EXPECT_EQ(Actual[Index].ActionName, Expected[Index].ActionName);
			EXPECT_EQ(Actual[Index].AxisName, Expected[Index].AxisName);
			EXPECT_EQ(Actual[Index].Key, Expected[Index].Key);
			EXPECT_EQ(Actual[Index].Scale, Expected[Index].Scale);
			EXPECT_STREQ(*Actual[Index].DisplayName.ToString(), *Expected[Index].DisplayName.ToString());
			EXPECT_EQ(Actual[Index].GroupName, Expected[Index].GroupName);
		}
	}

	// The fixture is built anew for each test, so each one starts with an empty user directory and
	// a problem count of zero.
	FUserSettingsTestEnvironment Env;
};
} // namespace

TEST_F(UserSettingsStorageTest, ADefaultConstructedRowIsEmpty)
{
	FKeybindingUIConfig Row;
	EXPECT_TRUE(Row.ActionName.IsNone());
	EXPECT_TRUE(Row.AxisName.IsNone());
	EXPECT_TRUE(Row.GroupName.IsNone());
	EXPECT_FALSE(Row.Key.IsValid());
	EXPECT_TRUE(Row.DisplayName.IsEmpty());
}

TEST_F(UserSettingsStorageTest, TheDefaultsComeFromCodeAndTheRowsFromTheConfiguration)
{
	UDunekartUserSettings* Settings = Env.StartSettings();
	EXPECT_FALSE(Settings->bInvertedMouse);
	EXPECT_EQ(Settings->MouseSensitivity, 1.0f);
	EXPECT_EQ(Settings->GraphicsQuality, 1);
	EXPECT_EQ(CountGroup(Settings, TEXT("Keyboard")), 7);
	EXPECT_EQ(CountGroup(Settings, TEXT("Controller")), 6);
	EXPECT_EQ(Env.NumProblems, 0);
	EXPECT_TRUE(Settings->GetClass()->HasAllClassFlags(CLASS_Config | CLASS_ConfigDoNotCheckDefaults));
	// The path is also the ini section name written in Section above; if the class or its module
	// is renamed, both have to change.
	EXPECT_STREQ(*Settings->GetClass()->GetPathName(), "/Script/Dunekart.DunekartUserSettings");
}

TEST_F(UserSettingsStorageTest, EveryDefaultRowMatchesAnInputMapping)
{
	UDunekartUserSettings* Settings = Env.StartSettings();
	const UInputSettings* Input = GetDefault<UInputSettings>();
	ASSERT_GT(Settings->KeybindingsUIConfig.Num(), 0);
	for (const FKeybindingUIConfig& Row : Settings->KeybindingsUIConfig)
	{
		// An unset name prints as None, so an action row reads like "HandbrakeNone SpaceBar" in a
		// failure.
		SCOPED_TRACE(*FString::Printf(TEXT("%s%s %s"), *Row.ActionName.ToString(), *Row.AxisName.ToString(), *Row.Key.ToString()));
		EXPECT_TRUE(Row.Key.IsValid());
		EXPECT_FALSE(Row.DisplayName.IsEmpty());
		int32 Matches = 0;
		if (!Row.ActionName.IsNone())
		{
			for (const FInputActionKeyMapping& Mapping : Input->ActionMappings)
			{
				Matches += Mapping.ActionName == Row.ActionName && Mapping.Key == Row.Key ? 1 : 0;
			}
		}
		else
		{
			for (const FInputAxisKeyMapping& Mapping : Input->AxisMappings)
			{
				// Axis rows must agree in scale too: MoveForward on W at 1.0 does not match a
				// mapping of that key at -1.0.
				Matches += Mapping.AxisName == Row.AxisName && Mapping.Key == Row.Key && Mapping.Scale == Row.Scale ? 1 : 0;
			}
		}
		// Zero would mean a row shown for a binding that does not exist, two a mapping entered
		// twice.
		EXPECT_EQ(Matches, 1);
	}
}

TEST_F(UserSettingsStorageTest, SetToDefaultsKeepsTheRows)
{
	UDunekartUserSettings* Settings = Env.StartSettings();
	// A copy, so the comparison at the end is against the rows as they were before the reset.
	const TArray<FKeybindingUIConfig> Loaded = Settings->KeybindingsUIConfig;
	Settings->bInvertedMouse = true;
	Settings->MouseSensitivity = 4.0f;
	Settings->GraphicsQuality = 0;
	Settings->SetScreenResolution(FIntPoint(800, 600));
	Settings->SetToDefaults();
	EXPECT_FALSE(Settings->bInvertedMouse);
	EXPECT_EQ(Settings->MouseSensitivity, 1.0f);
	EXPECT_EQ(Settings->GraphicsQuality, 1);
	EXPECT_EQ(Settings->GetScreenResolution(), UGameUserSettings::GetDefaultResolution());
	ExpectSameRows(Settings->KeybindingsUIConfig, Loaded);
}

TEST_F(UserSettingsStorageTest, SettingsAndRowsSurviveARestart)
{
	UDunekartUserSettings* Before = Env.StartSettings();
	Before->bInvertedMouse = true;
	// 0.35 has no exact binary form and the check after the restart is exact, so the saved text
	// must carry enough digits to give the same float.
	Before->MouseSensitivity = 0.35f;
	Before->GraphicsQuality = 0;
	// One default row is edited and one row is appended below, so both kinds of change have to
	// survive the save.
	Before->KeybindingsUIConfig[0].Key = EKeys::Up;
	FKeybindingUIConfig Extra;
	Extra.ActionName = TEXT("Horn");
	Extra.Key = EKeys::H;
	Extra.Scale = 0.5f;
	// Commas and quotes also delimit fields in the saved struct text, so this name survives only
	// if it is escaped on writing and unescaped on reading.
	Extra.DisplayName = FText::FromString(TEXT("Horn, \"loud\""));
	Extra.GroupName = TEXT("Keyboard");
	Before->KeybindingsUIConfig.Add(Extra);
	Before->SaveSettings();
	EXPECT_TRUE(Env.ReadUserFile().Contains(TEXT("KeybindingsUIConfig=")));

	// A new object over freshly read files stands in for the restart. Before stays rooted by Env,
	// so its rows can still be compared.
	UDunekartUserSettings* After = Env.StartSettings();
	EXPECT_TRUE(After->bInvertedMouse);
	EXPECT_EQ(After->MouseSensitivity, 0.35f);
	EXPECT_EQ(After->GraphicsQuality, 0);
	ExpectSameRows(After->KeybindingsUIConfig, Before->KeybindingsUIConfig);
	EXPECT_EQ(Env.NumProblems, 0);
}

TEST_F(UserSettingsStorageTest, ARowWithoutScaleReadsZero)
{
	// ClearArray drops the default rows first, which leaves exactly the one row added after it.
	Env.WriteUserFile(
	    FString(Section) + TEXT("!KeybindingsUIConfig=ClearArray\n") +
	    TEXT("+KeybindingsUIConfig=(ActionName=\"Handbrake\",Key=SpaceBar,DisplayName=\"Handbrake\",GroupName=\"Keyboard\")\n"));
	UDunekartUserSettings* Settings = Env.StartSettings();
	ASSERT_EQ(Settings->KeybindingsUIConfig.Num(), 1);
	EXPECT_EQ(Settings->KeybindingsUIConfig[0].Key, EKeys::SpaceBar);
	EXPECT_EQ(Settings->KeybindingsUIConfig[0].Scale, 0.0f);
}

TEST_F(UserSettingsStorageTest, DamagedFilesLoadWhatTheyCan)
{
	struct FCase
	{
		const TCHAR* Name;
		const TCHAR* Body;
		bool bInverted;
		float Sensitivity;
		int32 Quality;
	};
	// Every case replaces the default rows by one good row of its own before its damage, which must survive.
	const TCHAR* const Clear = TEXT("!KeybindingsUIConfig=ClearArray\n");
	const TCHAR* const GoodRow =
	    TEXT("+KeybindingsUIConfig=(AxisName=\"MoveForward\",Key=W,Scale=1.0,DisplayName=\"Go\",GroupName=\"Keyboard\")\n");
	// Where a body gives no readable value, the default is expected: false, 1.0 or 1. In the first
	// case "fast" and "maybe" are passed over, yet the quality of 0 on the line after them is
	// still taken.
	const FCase Cases[] = {
	    {TEXT("bad numbers"), TEXT("MouseSensitivity=fast\nbInvertedMouse=maybe\nGraphicsQuality=0\n"), false, 1.0f, 0},
	    {TEXT("broken struct row"), TEXT("+KeybindingsUIConfig=(ActionName=\"Handbrake\",Key=\nMouseSensitivity=2\n"), false, 2.0f, 1},
	    {TEXT("struct row with a bad field"),
	     TEXT("+KeybindingsUIConfig=(AxisName=\"MoveRight\",Key=D,Scale=wide,GroupName=\"Keyboard\")\n"), false, 1.0f, 1},
	    {TEXT("truncated"), TEXT("bInvertedMouse=True\nGraphicsQuality=0\n+KeybindingsUIConfig=(ActionName=\"Hand"), true, 1.0f, 0},
	    {TEXT("binary garbage"), TEXT("\x01\x02\xfe\xff\nbInvertedMouse=True\n"), true, 1.0f, 1},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// One environment serves all the cases; without the reset, the warnings of one case would
		// satisfy the check of the next.
		Env.NumProblems = 0;
		Env.WriteUserFile(FString(Section) + Clear + GoodRow + Case.Body);
		UDunekartUserSettings* Settings = Env.StartSettings();
		EXPECT_EQ(Settings->bInvertedMouse, Case.bInverted);
		EXPECT_EQ(Settings->MouseSensitivity, Case.Sensitivity);
		EXPECT_EQ(Settings->GraphicsQuality, Case.Quality);
		// The damaged row must be dropped whole, not added half filled, so only the good row is
		// left.
		ASSERT_EQ(Settings->KeybindingsUIConfig.Num(), 1);
		EXPECT_EQ(Settings->KeybindingsUIConfig[0].Key, EKeys::W);
		EXPECT_GT(Env.NumProblems, 0);
	}
}
