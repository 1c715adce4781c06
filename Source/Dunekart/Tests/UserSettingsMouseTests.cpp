/*
 * Checks how the user settings compare, apply and read back mouse sensitivity and look inversion
 * across two local players. The fixture gives the players different input values and then starts
 * the settings object, so a check that looked at one player only would show. Tests change the
 * stored values, the players' inputs or both, and then ask the dirty checks, ApplySettings or
 * ResetToCurrentSettings for the result.
 */
#include "UserSettingsTestEnvironment.h"

#include <limits>

namespace
{
const FName Lookup(TEXT("Lookup"));

// Two local players whose inputs disagree: the first with sensitivity 1 and normal look, the second with 2.5 and
// inverted look.
class UserSettingsMouseTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		ASSERT_TRUE(Env.RendererVariablesRegistered()) << "the Renderer module is not linked into this program";
		First = Env.AddLocalPlayer()->PlayerInput;
		Second = Env.AddLocalPlayer()->PlayerInput;
		ASSERT_NE(First, nullptr);
		ASSERT_NE(Second, nullptr);
		SetInput(First, 1.0f, false);
		SetInput(Second, 2.5f, true);
		Settings = Env.StartSettings();
	}

	static void SetInput(UPlayerInput* Input, float Sensitivity, bool bInverted)
	{
		Input->SetMouseSensitivity(Sensitivity);
		// InvertAxis flips the current state instead of setting it, so it is called only when the
		// state differs from the one wanted. An unconditional call would undo an inversion already
		// in place.
		if (Input->GetInvertAxis(Lookup) != bInverted)
		{
			Input->InvertAxis(Lookup);
		}
	}

	FUserSettingsTestEnvironment Env;
	// Plain pointers into objects reached through Env's players; the fixture does not own them.
	UPlayerInput* First = nullptr;
	UPlayerInput* Second = nullptr;
	UDunekartUserSettings* Settings = nullptr;
};
} // namespace

TEST_F(UserSettingsMouseTest, APlayerThatDiffersMakesTheSettingsDirty)
{
	struct FCase
	{
		float FirstSensitivity;
		bool bFirstInverted;
		float SecondSensitivity;
		bool bSecondInverted;
		bool bSensitivityDirty;
		bool bInversionDirty;
	};
	// One differing player is enough. In the second row only the second player's inversion departs
	// from the stored 1 and false; in the fourth only the first player's sensitivity does.
	const FCase Cases[] = {
	    {1.0f, false, 2.5f, true, true, true},   {1.0f, false, 1.0f, true, false, true},   {1.0f, false, 2.5f, false, true, false},
	    {2.5f, false, 1.0f, false, true, false}, {1.0f, false, 1.0f, false, false, false},
	};
	Settings->MouseSensitivity = 1.0f;
	Settings->bInvertedMouse = false;
	// The base class must have nothing to report, or IsDirty in the loop would be true for reasons
	// other than the mouse.
	ASSERT_FALSE(Settings->UGameUserSettings::IsDirty());
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(::testing::Message() << Case.FirstSensitivity << " " << Case.bFirstInverted << ", " << Case.SecondSensitivity << " "
		                                  << Case.bSecondInverted);
		SetInput(First, Case.FirstSensitivity, Case.bFirstInverted);
		SetInput(Second, Case.SecondSensitivity, Case.bSecondInverted);
		EXPECT_EQ(Settings->IsMouseSensitivityDirty(), Case.bSensitivityDirty);
		EXPECT_EQ(Settings->IsInvertedMouseDirty(), Case.bInversionDirty);
		EXPECT_EQ(Settings->IsDirty(), Case.bSensitivityDirty || Case.bInversionDirty);
	}
}

TEST_F(UserSettingsMouseTest, ANanSensitivityAlwaysDiffers)
{
	const float NaN = std::numeric_limits<float>::quiet_NaN();
	SetInput(First, NaN, false);
	SetInput(Second, NaN, false);
	// NaN compares unequal even to itself, so the sensitivity counts as different although all
	// three values are the same. The inversion check is not drawn into it.
	Settings->MouseSensitivity = NaN;
	EXPECT_TRUE(Settings->IsMouseSensitivityDirty());
	EXPECT_FALSE(Settings->IsInvertedMouseDirty());
}

TEST_F(UserSettingsMouseTest, ApplyGivesEveryPlayerTheStoredMouseSettings)
{
	Settings->MouseSensitivity = 0.5f;
	Settings->bInvertedMouse = true;
	Settings->ApplySettings();
	for (UPlayerInput* Input : {First, Second})
	{
		EXPECT_EQ(Input->GetMouseSensitivity(), 0.5f);
		EXPECT_TRUE(Input->GetInvertAxis(Lookup));
	}
	EXPECT_FALSE(Settings->IsDirty());

	// Applying the opposite value shows that inversion is set to the stored state in both
	// directions.
	Settings->bInvertedMouse = false;
	Settings->ApplySettings();
	EXPECT_FALSE(First->GetInvertAxis(Lookup));
	EXPECT_FALSE(Second->GetInvertAxis(Lookup));
}

TEST_F(UserSettingsMouseTest, ResetReadsTheFirstPlayerWithInput)
{
	// The second player holds 2.5 and inverted look, so reading 1 and normal look proves that the
	// first was used.
	Settings->ResetToCurrentSettings();
	EXPECT_EQ(Settings->MouseSensitivity, 1.0f);
	EXPECT_FALSE(Settings->bInvertedMouse);

	SetInput(First, 3.0f, true);
	Settings->ResetToCurrentSettings();
	EXPECT_EQ(Settings->MouseSensitivity, 3.0f);
	EXPECT_TRUE(Settings->bInvertedMouse);
	EXPECT_EQ(Settings->GraphicsQuality, 1);
}

TEST_F(UserSettingsMouseTest, WithoutAnEngineTheMouseChecksAreClean)
{
	Settings->MouseSensitivity = 9.0f;
	Settings->bInvertedMouse = true;
	UEngine* const Engine = GEngine;
	GEngine = nullptr;
	EXPECT_FALSE(Settings->IsMouseSensitivityDirty());
	EXPECT_FALSE(Settings->IsInvertedMouseDirty());
	Settings->ResetToCurrentSettings();
	EXPECT_EQ(Settings->MouseSensitivity, 9.0f);
	// Restored before the fixture is torn down. The checks above are EXPECTs, which do not leave
	// the function on failure, so this line is still reached.
	GEngine = Engine;
}
