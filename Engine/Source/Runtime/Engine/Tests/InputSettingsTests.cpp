/*
 * Checks the action and axis mappings as they come from the configuration layers, get edited and
 * are saved again. The first test reads the project's real configuration and pins the names the
 * game relies on. The next two put a small configuration into a temporary environment, so that
 * writing to the user's layer and handling bad entries can be observed without touching real
 * files. Settings objects pick up their mappings when they are created, so the configuration has
 * to be loaded before NewObject.
 */
#include "GameFramework/InputSettings.h"
#include "GameUserSettingsTestEnvironment.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
bool HasActionMapping(const UInputSettings* Settings, const TCHAR* ActionName)
{
	// A mapping counts only with a valid key, since a name bound to no usable key could never
	// fire.
	return Settings->ActionMappings.ContainsByPredicate([ActionName](const FInputActionKeyMapping& Mapping)
	                                                    { return Mapping.ActionName == FName(ActionName) && Mapping.Key.IsValid(); });
}

bool HasAxisMapping(const UInputSettings* Settings, const TCHAR* AxisName)
{
	return Settings->AxisMappings.ContainsByPredicate([AxisName](const FInputAxisKeyMapping& Mapping)
	                                                  { return Mapping.AxisName == FName(AxisName) && Mapping.Key.IsValid(); });
}
} // namespace

TEST(InputSettings, TheProjectMapsEveryInputNameTheGameBinds)
{
	// Reads the project's own files, not a test environment, so this test fails when a mapping is
	// dropped from the project.
	FConfigCacheIni::InitializeConfigSystem();
	const UInputSettings* Settings = NewObject<UInputSettings>();
	for (const TCHAR* Action : {TEXT("Handbrake"), TEXT("BackOnTrack"), TEXT("InGameMenu")})
	{
		EXPECT_TRUE(HasActionMapping(Settings, Action)) << Action;
	}
	for (const TCHAR* Axis : {TEXT("MoveForward"), TEXT("MoveRight"), TEXT("Lookup")})
	{
		EXPECT_TRUE(HasAxisMapping(Settings, Axis)) << Axis;
	}
	EXPECT_TRUE(Settings->ActionMappings.Contains(FInputActionKeyMapping(TEXT("Handbrake"), EKeys::SpaceBar)));
	// Backward is the same axis with scale -1, so S drives MoveForward negative.
	EXPECT_TRUE(Settings->AxisMappings.Contains(FInputAxisKeyMapping(TEXT("MoveForward"), EKeys::S, -1.0f)));
	// Sticks rest a little off centre: their dead zone keeps a released stick from steering.
	const FInputAxisConfigEntry* LeftX = Settings->AxisConfig.FindByPredicate(
	    [](const FInputAxisConfigEntry& Entry) { return Entry.AxisKeyName == FName(TEXT("Gamepad_LeftX")); });
	// FindByPredicate returns null when there is no such entry, so stop before reading its
	// properties.
	ASSERT_NE(LeftX, nullptr);
	EXPECT_FLOAT_EQ(LeftX->AxisProperties.DeadZone, 0.25f);
	EXPECT_FLOAT_EQ(LeftX->AxisProperties.Sensitivity, 1.0f);
}

TEST(InputSettings, SavedMappingsGoToTheUsersLayerOnly)
{
	FGameUserSettingsTestEnvironment Environment;
	// The leading plus adds an entry to the array, which leaves one action and one axis mapping as
	// the starting point.
	Environment.Write(TEXT("Config/DefaultInput.ini"), TEXT("[/Script/Engine.InputSettings]\n"
	                                                        "+ActionMappings=(ActionName=\"Handbrake\",Key=SpaceBar)\n"
	                                                        "+AxisMappings=(AxisName=\"MoveForward\",Key=W,Scale=1.0)\n"));
	Environment.LoadConfiguration();

	UInputSettings* Settings = NewObject<UInputSettings>();
	ASSERT_EQ(Settings->ActionMappings.Num(), 1);
	// Rebinding is a removal followed by an addition. Adding alone would leave SpaceBar working
	// beside H.
	Settings->RemoveActionMapping(FInputActionKeyMapping(TEXT("Handbrake"), EKeys::SpaceBar));
	Settings->AddActionMapping(FInputActionKeyMapping(TEXT("Handbrake"), EKeys::H));
	Settings->AddAxisMapping(FInputAxisKeyMapping(TEXT("MoveForward"), EKeys::Up, 1.0f));
	Settings->SaveKeyMappings();

	FString User;
	ASSERT_TRUE(FFileHelper::LoadFileToString(User, *(Environment.Root + TEXT("User/Input.ini"))));
	EXPECT_TRUE(User.Contains(TEXT("Key=H"))) << *User;
	EXPECT_TRUE(User.Contains(TEXT("Key=Up"))) << *User;
	FString Default;
	ASSERT_TRUE(FFileHelper::LoadFileToString(Default, *(Environment.Root + TEXT("Config/DefaultInput.ini"))));
	// The project's file must stay as it was; the user's changes belong in the user's layer.
	EXPECT_FALSE(Default.Contains(TEXT("Key=H")));

	// Builds the layers again from disk. The project's file still adds SpaceBar, so its absence
	// shows that the saved layer overrides the removal too, not just the additions. The two axis
	// mappings are W from the project and Up from the user.
	Environment.LoadConfiguration();
	const UInputSettings* Reloaded = NewObject<UInputSettings>();
	EXPECT_TRUE(Reloaded->ActionMappings.Contains(FInputActionKeyMapping(TEXT("Handbrake"), EKeys::H)));
	EXPECT_FALSE(Reloaded->ActionMappings.Contains(FInputActionKeyMapping(TEXT("Handbrake"), EKeys::SpaceBar)));
	EXPECT_EQ(Reloaded->AxisMappings.Num(), 2);
	EXPECT_EQ(Environment.Problems.Num(), 0) << *FString::Join(Environment.Problems, TEXT("\n"));
}

TEST(InputSettings, MappingsOfUnknownKeysAreLoggedAndDropped)
{
	FGameUserSettingsTestEnvironment Environment;
	// One good and one bad entry of each kind, with the bad one last among the actions and first
	// among the axes, so a bad entry must not take its neighbour with it.
	Environment.Write(TEXT("Config/DefaultInput.ini"), TEXT("[/Script/Engine.InputSettings]\n"
	                                                        "+ActionMappings=(ActionName=\"Handbrake\",Key=SpaceBar)\n"
	                                                        "+ActionMappings=(ActionName=\"Handbrake\",Key=HyperSpace)\n"
	                                                        "+AxisMappings=(AxisName=\"MoveForward\",Key=Throttle,Scale=1.0)\n"
	                                                        "+AxisMappings=(AxisName=\"MoveForward\",Key=W,Scale=1.0)\n"));
	Environment.LoadConfiguration();
	const UInputSettings* Settings = NewObject<UInputSettings>();
	EXPECT_EQ(Settings->ActionMappings.Num(), 1);
	EXPECT_EQ(Settings->AxisMappings.Num(), 1);
	// Exactly one warning for each dropped mapping. The assertion also protects the two index
	// accesses that follow.
	ASSERT_EQ(Environment.Problems.Num(), 2);
	EXPECT_TRUE(Environment.Problems[0].Contains(TEXT("HyperSpace")));
	EXPECT_TRUE(Environment.Problems[1].Contains(TEXT("Throttle")));
}

TEST(InputSettings, AddingTwiceOrRemovingWhatIsMissingChangesNothing)
{
	UInputSettings* Settings = NewObject<UInputSettings>();
	// Clears whatever the configuration supplied, so the count below depends only on this test.
	// The revision is read afterwards to serve as the baseline.
	Settings->ActionMappings.Empty();
	const uint32 Revision = Settings->GetMappingsRevision();
	Settings->AddActionMapping(FInputActionKeyMapping(TEXT("Handbrake"), EKeys::SpaceBar));
	Settings->AddActionMapping(FInputActionKeyMapping(TEXT("Handbrake"), EKeys::SpaceBar));
	Settings->RemoveAxisMapping(FInputAxisKeyMapping(TEXT("Nothing"), EKeys::Z, 1.0f));
	EXPECT_EQ(Settings->ActionMappings.Num(), 1);
	// The first addition raises the revision by one. The duplicate and the removal of an unmapped
	// axis must not, since the revision stands for real changes to the mappings.
	EXPECT_EQ(Settings->GetMappingsRevision(), Revision + 1);
}
