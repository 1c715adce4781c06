/*
 * Checks the key constants against expected names and flags, the key table as a whole, and the
 * reading and writing of keys as configuration text. Two parameterized suites run one body over
 * many rows; the single tests cover unknown names, letter case and added keys. They share one
 * process-wide table with no way to remove a key, so a key that one test adds is still there for
 * the tests that follow.
 */
#include "InputCoreTypes.h"

#include <gtest/gtest.h>

struct FKeyCase
{
	const FKey* Key;
	const char* Name;
	const char* DisplayName;
	uint8 Flags;
};

class InputKey : public ::testing::TestWithParam<FKeyCase>
{
};

TEST_P(InputKey, HasItsNameDisplayNameAndFlags)
{
	const FKeyCase& Case = GetParam();
	const FKey& Key = *Case.Key;
	EXPECT_TRUE(Key.IsValid());
	EXPECT_STREQ(*Key.ToString(), Case.Name);
	EXPECT_EQ(Key.GetFName(), FName(Case.Name));
	EXPECT_STREQ(*Key.GetDisplayName().ToString(), Case.DisplayName);
	// Each flag is checked both ways, so a key must also deny the kinds it lacks. MouseX has 2 | 8
	// = 10: mouse button and float axis must be true, the other three false.
	EXPECT_EQ(Key.IsModifierKey(), (Case.Flags & FKeyDetails::ModifierKey) != 0);
	EXPECT_EQ(Key.IsGamepadKey(), (Case.Flags & FKeyDetails::GamepadKey) != 0);
	EXPECT_EQ(Key.IsMouseButton(), (Case.Flags & FKeyDetails::MouseButton) != 0);
	EXPECT_EQ(Key.IsFloatAxis(), (Case.Flags & FKeyDetails::FloatAxis) != 0);
	EXPECT_EQ(Key.IsVectorAxis(), (Case.Flags & FKeyDetails::VectorAxis) != 0);
	// A key made from the name is the same key.
	EXPECT_EQ(FKey(Case.Name), Key);
	EXPECT_EQ(GetTypeHash(FKey(Case.Name)), GetTypeHash(Key));
}

// The rows cover each combination of flags that the key table uses. The last argument names each
// test after its key, so Name must be unique and hold only letters, digits and underscores, as
// GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Keys, InputKey,
    ::testing::Values(
        FKeyCase{&EKeys::SpaceBar, "SpaceBar", "Space Bar", FKeyDetails::NoFlags}, FKeyCase{&EKeys::A, "A", "A", FKeyDetails::NoFlags},
        FKeyCase{&EKeys::Zero, "Zero", "0", FKeyDetails::NoFlags}, FKeyCase{&EKeys::Enter, "Enter", "Enter", FKeyDetails::NoFlags},
        FKeyCase{&EKeys::BackSpace, "BackSpace", "Backspace", FKeyDetails::NoFlags},
        FKeyCase{&EKeys::NumPadSeven, "NumPadSeven", "Num 7", FKeyDetails::NoFlags},
        FKeyCase{&EKeys::F12, "F12", "F12", FKeyDetails::NoFlags}, FKeyCase{&EKeys::Tilde, "Tilde", "`", FKeyDetails::NoFlags},
        FKeyCase{&EKeys::LeftShift, "LeftShift", "Left Shift", FKeyDetails::ModifierKey},
        FKeyCase{&EKeys::RightControl, "RightControl", "Right Ctrl", FKeyDetails::ModifierKey},
        FKeyCase{&EKeys::LeftCommand, "LeftCommand", "Left Cmd", FKeyDetails::ModifierKey},
        FKeyCase{&EKeys::LeftMouseButton, "LeftMouseButton", "Left Mouse Button", FKeyDetails::MouseButton},
        FKeyCase{&EKeys::MouseScrollUp, "MouseScrollUp", "Mouse Wheel Up", FKeyDetails::MouseButton},
        FKeyCase{&EKeys::MouseX, "MouseX", "Mouse X", FKeyDetails::MouseButton | FKeyDetails::FloatAxis},
        FKeyCase{&EKeys::Mouse2D, "Mouse2D", "Mouse XY 2D-Axis", FKeyDetails::MouseButton | FKeyDetails::VectorAxis},
        FKeyCase{&EKeys::Gamepad_FaceButton_Bottom, "Gamepad_FaceButton_Bottom", "Gamepad Face Button Bottom", FKeyDetails::GamepadKey},
        FKeyCase{&EKeys::Gamepad_DPad_Left, "Gamepad_DPad_Left", "Gamepad D-pad Left", FKeyDetails::GamepadKey},
        FKeyCase{&EKeys::Gamepad_RightStick_Down, "Gamepad_RightStick_Down", "Gamepad Right Stick Down", FKeyDetails::GamepadKey},
        FKeyCase{&EKeys::Gamepad_LeftX, "Gamepad_LeftX", "Gamepad Left Thumbstick X-Axis",
                 FKeyDetails::GamepadKey | FKeyDetails::FloatAxis},
        FKeyCase{&EKeys::Gamepad_RightTriggerAxis, "Gamepad_RightTriggerAxis", "Gamepad Right Trigger Axis",
                 FKeyDetails::GamepadKey | FKeyDetails::FloatAxis},
        FKeyCase{&EKeys::Gamepad_Left2D, "Gamepad_Left2D", "Gamepad Left Thumbstick 2D-Axis",
                 FKeyDetails::GamepadKey | FKeyDetails::VectorAxis}),
    [](const ::testing::TestParamInfo<FKeyCase>& Info) { return std::string(Info.param.Name); });

TEST(InputKeys, UnknownNamesMakeInvalidKeysOfNoKind)
{
	for (const FKey& Key : {FKey(TEXT("NoSuchKey")), FKey(), EKeys::Invalid, FKey(TEXT(""))})
	{
		EXPECT_FALSE(Key.IsValid()) << *Key.ToString();
		EXPECT_FALSE(Key.IsModifierKey());
		EXPECT_FALSE(Key.IsGamepadKey());
		EXPECT_FALSE(Key.IsMouseButton());
		EXPECT_FALSE(Key.IsFloatAxis());
		EXPECT_FALSE(Key.IsVectorAxis());
		EXPECT_FALSE(EKeys::GetKeyDetails(Key).IsValid());
	}
	EXPECT_STREQ(*FKey(TEXT("NoSuchKey")).GetDisplayName().ToString(), "NoSuchKey");
	EXPECT_EQ(FKey(), EKeys::Invalid);
}

TEST(InputKeys, NamesIgnoreCase)
{
	EXPECT_EQ(FKey(TEXT("spacebar")), EKeys::SpaceBar);
	EXPECT_TRUE(FKey(TEXT("GAMEPAD_LEFTX")).IsFloatAxis());
	TMap<FKey, int32> Bindings;
	Bindings.Add(EKeys::Gamepad_DPad_Up, 1);
	// The lookup succeeds only if the hash ignores case as the comparison does, because a TMap
	// picks the bucket by hash before it compares keys.
	ASSERT_NE(Bindings.Find(FKey(TEXT("gamepad_dpad_up"))), nullptr);
	EXPECT_EQ(*Bindings.Find(FKey(TEXT("gamepad_dpad_up"))), 1);
}

TEST(InputKeys, TableListsEveryKeyOnceWithItsDetails)
{
	EKeys::Initialize();
	TArray<FKey> Keys;
	EKeys::GetAllKeys(Keys);
	TSet<FKey> Seen;
	int32 NumGamepad = 0;
	for (const FKey& Key : Keys)
	{
		EXPECT_FALSE(Seen.Contains(Key)) << *Key.ToString();
		Seen.Add(Key);
		const TSharedPtr<FKeyDetails> Details = EKeys::GetKeyDetails(Key);
		// An ASSERT and not an EXPECT, because it ends the test before the next lines would
		// dereference a null pointer.
		ASSERT_TRUE(Details.IsValid()) << *Key.ToString();
		EXPECT_EQ(Details->GetKey(), Key);
		EXPECT_FALSE(Details->GetDisplayName().IsEmpty()) << *Key.ToString();
		// Gamepad keys are exactly those named Gamepad_.
		EXPECT_EQ(Key.IsGamepadKey(), Key.ToString().StartsWith(TEXT("Gamepad_"))) << *Key.ToString();
		NumGamepad += Key.IsGamepadKey() ? 1 : 0;
	}
	for (const FKey& Key : {EKeys::Gamepad_LeftStick_Left, EKeys::ThumbMouseButton2, EKeys::Apostrophe, EKeys::ScrollLock, EKeys::Divide})
	{
		EXPECT_TRUE(Seen.Contains(Key)) << *Key.ToString();
	}
	// 8 axes and 24 buttons: 2 stick clicks, 2 specials, 4 face buttons, 2 shoulders, 2 triggers,
	// 4 D-pad and 8 stick directions. The pedal that another test adds has no gamepad flag, so the
	// count does not depend on test order.
	EXPECT_EQ(NumGamepad, 32);
}

TEST(InputKeys, AddedKeysJoinTheTableAndKeepTheirFirstDetails)
{
	// The name must be one that nothing has added yet in this process, or the first check fails.
	const FKey Extra(TEXT("Dunekart_TestPedal"));
	EXPECT_FALSE(Extra.IsValid());
	EKeys::AddKey(FKeyDetails(Extra, FText::FromString(TEXT("Test Pedal")), FKeyDetails::FloatAxis));
	EXPECT_TRUE(Extra.IsValid());
	EXPECT_TRUE(Extra.IsFloatAxis());
	EXPECT_STREQ(*Extra.GetDisplayName().ToString(), "Test Pedal");

	EKeys::AddKey(FKeyDetails(EKeys::Escape, FText::FromString(TEXT("Not Escape")), FKeyDetails::ModifierKey));
	EXPECT_STREQ(*EKeys::Escape.GetDisplayName().ToString(), "Escape");
	EXPECT_FALSE(EKeys::Escape.IsModifierKey());

	TArray<FKey> Keys;
	EKeys::GetAllKeys(Keys);
	// The pedal being last also shows that the refused Escape details did not give Escape a second
	// place in the order.
	EXPECT_EQ(Keys.Last(), Extra);
}

TEST(InputKeys, GamepadLabelsDefaultToTheGenericSet)
{
	EXPECT_EQ(EKeys::ConsoleForGamepadLabels, EConsoleForGamepadLabels::None);
	EXPECT_EQ(int32(EConsoleForGamepadLabels::XBoxOne), 1);
	EXPECT_EQ(int32(EConsoleForGamepadLabels::PS4), 2);
}

struct FKeyTextCase
{
	const char* Name;
	const char* Text;
	bool bParses;
	// Read only when bParses is true, as is Rest, so the failing rows leave both empty.
	const char* ExpectedKey;
	// What is left of the text after the key.
	const char* Rest;
};

class InputKeyText : public ::testing::TestWithParam<FKeyTextCase>
{
};

TEST_P(InputKeyText, ReadsTheConfigurationForms)
{
	const FKeyTextCase& Case = GetParam();
	// Starts from a real key that no row expects, so a failed read that still changed the key
	// would show.
	FKey Key = EKeys::Tab;
	const TCHAR* Buffer = Case.Text;
	EXPECT_EQ(Key.ImportTextItem(Buffer, 0, nullptr, nullptr), Case.bParses);
	if (Case.bParses)
	{
		EXPECT_EQ(Key, FKey(Case.ExpectedKey));
		EXPECT_STREQ(Buffer, Case.Rest);
	}
	else
	{
		EXPECT_EQ(Key, EKeys::Tab);
		// Compares addresses and not text: a failed read must leave Buffer exactly where it began.
		EXPECT_EQ(Buffer, Case.Text);
	}
}

// How much is consumed depends on the form. A bare name stops before the comma or bracket, a
// quoted name takes both quotes, and the struct form takes its closing bracket too, leaving
// ",Scale=1.0". Pedal_9 has no row in the key table and still reads, so parsing does not require a
// known key.
INSTANTIATE_TEST_SUITE_P(Forms, InputKeyText,
                         ::testing::Values(FKeyTextCase{"BareName", "SpaceBar,bShift=False)", true, "SpaceBar", ",bShift=False)"},
                                           FKeyTextCase{"QuotedName", "\"Gamepad_LeftX\")", true, "Gamepad_LeftX", ")"},
                                           FKeyTextCase{"StructForm", "(KeyName=\"Enter\"),Scale=1.0", true, "Enter", ",Scale=1.0"},
                                           FKeyTextCase{"UnknownNameStillReads", "Pedal_9)", true, "Pedal_9", ")"},
                                           FKeyTextCase{"Empty", "", false, "", ""},
                                           FKeyTextCase{"UnclosedQuote", "\"Enter", false, "", ""},
                                           FKeyTextCase{"WrongField", "(Name=Enter)", false, "", ""},
                                           FKeyTextCase{"UnclosedStruct", "(KeyName=Enter", false, "", ""}),
                         [](const ::testing::TestParamInfo<FKeyTextCase>& Info) { return std::string(Info.param.Name); });

TEST(InputKeys, WritesTheBareName)
{
	// Text already holds four characters, so the test also shows that writing appends and does not
	// replace.
	FString Text = TEXT("Key=");
	EXPECT_TRUE(EKeys::Gamepad_FaceButton_Top.ExportTextItem(Text, FKey(), nullptr, 0, nullptr));
	EXPECT_STREQ(*Text, "Key=Gamepad_FaceButton_Top");
	FKey ReadBack;
	// Skips the four characters of "Key=". Buffer points into Text, so Text must stay unchanged
	// while it is read.
	const TCHAR* Buffer = *Text + 4;
	ASSERT_TRUE(ReadBack.ImportTextItem(Buffer, 0, nullptr, nullptr));
	EXPECT_EQ(ReadBack, EKeys::Gamepad_FaceButton_Top);
}
