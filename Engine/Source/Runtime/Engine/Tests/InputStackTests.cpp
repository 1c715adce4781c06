/*
 * Follows raw key and axis input through the player's mappings to the bindings of two stacked
 * input components. A test binds a counter or a recorded value, feeds keys with Press and Release
 * or analogue values with InputAxis, then calls Frame, which processes one sixtieth of a second;
 * bindings run only then. The stack is walked from the top, so Upper sees input before Lower. The
 * mappings live on the shared default settings object, which is why the fixture saves and restores
 * them.
 */
#include "Components/InputComponent.h"
#include "GameFramework/InputSettings.h"
#include "GameFramework/PlayerInput.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
// A player input with the project's mappings replaced by the test's own; the mappings are restored afterwards.
class InputStackTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// The default object is shared by the whole process, so the mappings are copied first and
		// later tests do not inherit the ones set here.
		UInputSettings* Settings = GetMutableDefault<UInputSettings>();
		SavedActions = Settings->ActionMappings;
		SavedAxes = Settings->AxisMappings;
		Settings->ActionMappings.Empty();
		Settings->AxisMappings.Empty();
		Settings->AddActionMapping(FInputActionKeyMapping(TEXT("Handbrake"), EKeys::SpaceBar));
		Settings->AddActionMapping(FInputActionKeyMapping(TEXT("InGameMenu"), EKeys::Escape));
		// The last argument asks for a held Shift key; B alone must not trigger Boost.
		Settings->AddActionMapping(FInputActionKeyMapping(TEXT("Boost"), EKeys::B, true));
		Settings->AddAxisMapping(FInputAxisKeyMapping(TEXT("MoveForward"), EKeys::W, 1.0f));
		Settings->AddAxisMapping(FInputAxisKeyMapping(TEXT("MoveForward"), EKeys::S, -1.0f));
		Settings->AddAxisMapping(FInputAxisKeyMapping(TEXT("MoveForward"), EKeys::Gamepad_RightTriggerAxis, 1.0f));
		// The scale -1 means that moving the mouse by +2 reads as -2 on Lookup, which the
		// inversion test builds on.
		Settings->AddAxisMapping(FInputAxisKeyMapping(TEXT("Lookup"), EKeys::MouseY, -1.0f));
		Settings->AddAxisMapping(FInputAxisKeyMapping(TEXT("Turn"), EKeys::MouseX, 1.0f));

		SavedAxisConfig = Settings->AxisConfig;
		FInputAxisConfigEntry Stick;
		Stick.AxisKeyName = EKeys::Gamepad_LeftX.GetFName();
		Stick.AxisProperties.DeadZone = 0.25f;
		Stick.AxisProperties.Exponent = 2.0f;
		// Replaces the entire list, so only the left stick has shaping and the other axes pass
		// through without a configured entry.
		Settings->AxisConfig = {Stick};
		Settings->AddAxisMapping(FInputAxisKeyMapping(TEXT("MoveRight"), EKeys::Gamepad_LeftX, 1.0f));

		Input = NewObject<UPlayerInput>();
		Input->AddToRoot();
		Lower = MakeComponent();
		Upper = MakeComponent();
	}

	void TearDown() override
	{
		// These objects are held by plain pointers and kept alive by the root flag, which has to
		// be cleared or they would never be collected.
		Input->RemoveFromRoot();
		Lower->RemoveFromRoot();
		Upper->RemoveFromRoot();
		UInputSettings* Settings = GetMutableDefault<UInputSettings>();
		Settings->ActionMappings = SavedActions;
		Settings->AxisMappings = SavedAxes;
		Settings->AxisConfig = SavedAxisConfig;
	}

	static UInputComponent* MakeComponent()
	{
		UInputComponent* Component = NewObject<UInputComponent>();
		Component->AddToRoot();
		return Component;
	}

	// Adds an action binding that counts its calls; returns the binding's index in the component.
	int32 CountAction(UInputComponent* Component, const TCHAR* ActionName, EInputEvent Event, int32& Counter)
	{
		FInputActionBinding Binding(ActionName, Event);
		// Captures the counter by reference, so the counter has to live for as long as the binding
		// may run.
		Binding.ActionDelegate.BindLambda([&Counter]() { ++Counter; });
		Component->AddActionBinding(Binding);
		// Bindings are appended, so the new one is the last. The index serves to look it up again
		// and change its flags.
		return Component->GetNumActionBindings() - 1;
	}

	FInputAxisBinding& RecordAxis(UInputComponent* Component, const TCHAR* AxisName, float& Value)
	{
		FInputAxisBinding Binding{FName(AxisName)};
		Binding.AxisDelegate.BindLambda([&Value](float InValue) { Value = InValue; });
		Component->AxisBindings.Add(Binding);
		// Refers into the array, so the reference is good only until another axis binding is
		// added.
		return Component->AxisBindings.Last();
	}

	// The last component in the list is the top of the stack.
	void Frame(bool bPaused = false) { Input->ProcessInputStack({Lower, Upper}, 1.0f / 60.0f, bPaused); }
	void Press(const FKey& Key) { Input->InputKey(Key, IE_Pressed, 1.0f, false); }
	void Release(const FKey& Key) { Input->InputKey(Key, IE_Released, 0.0f, false); }

	TArray<FInputActionKeyMapping> SavedActions;
	TArray<FInputAxisKeyMapping> SavedAxes;
	TArray<FInputAxisConfigEntry> SavedAxisConfig;
	UPlayerInput* Input = nullptr;
	UInputComponent* Lower = nullptr;
	UInputComponent* Upper = nullptr;
};
} // namespace

TEST_F(InputStackTest, PressedAndReleasedFireOnceOnTheirFrames)
{
	int32 Pressed = 0;
	int32 Released = 0;
	CountAction(Upper, TEXT("Handbrake"), IE_Pressed, Pressed);
	CountAction(Upper, TEXT("Handbrake"), IE_Released, Released);

	Press(EKeys::SpaceBar);
	Frame();
	// The key is still held in this second frame, and the pressed event must not fire again.
	Frame();
	EXPECT_EQ(Pressed, 1);
	EXPECT_EQ(Released, 0);
	EXPECT_TRUE(Input->IsPressed(EKeys::SpaceBar));

	Release(EKeys::SpaceBar);
	Frame();
	EXPECT_EQ(Pressed, 1);
	EXPECT_EQ(Released, 1);
	EXPECT_FALSE(Input->IsPressed(EKeys::SpaceBar));
}

TEST_F(InputStackTest, WhilePausedOnlyBindingsThatExecuteWhenPausedRun)
{
	int32 Menu = 0;
	int32 Handbrake = 0;
	const int32 MenuIndex = CountAction(Upper, TEXT("InGameMenu"), IE_Pressed, Menu);
	CountAction(Upper, TEXT("Handbrake"), IE_Pressed, Handbrake);
	Upper->GetActionBinding(MenuIndex).bExecuteWhenPaused = true;

	Press(EKeys::Escape);
	Press(EKeys::SpaceBar);
	// Both keys arrive in the same paused frame, so the flag on the menu binding is the only
	// difference between them.
	Frame(true);
	EXPECT_EQ(Menu, 1);
	EXPECT_EQ(Handbrake, 0);
}

TEST_F(InputStackTest, HigherComponentConsumesTheKeyUnlessToldNotTo)
{
	struct FCase
	{
		bool bConsume;
		int32 ExpectedLower;
	};
	for (const FCase& Case : {FCase{true, 0}, FCase{false, 1}})
	{
		// Bindings from the previous round refer to counters that have gone out of scope and must
		// not run again.
		Lower->ClearActionBindings();
		Upper->ClearActionBindings();
		int32 LowerCount = 0;
		int32 UpperCount = 0;
		CountAction(Lower, TEXT("Handbrake"), IE_Pressed, LowerCount);
		const int32 UpperIndex = CountAction(Upper, TEXT("Handbrake"), IE_Pressed, UpperCount);
		Upper->GetActionBinding(UpperIndex).bConsumeInput = Case.bConsume;

		Press(EKeys::SpaceBar);
		Frame();
		// Without the release the key would still be down in the next round, and its press would
		// not be a new one.
		Release(EKeys::SpaceBar);
		Frame();
		EXPECT_EQ(UpperCount, 1) << "consume " << Case.bConsume;
		EXPECT_EQ(LowerCount, Case.ExpectedLower) << "consume " << Case.bConsume;
	}
}

TEST_F(InputStackTest, BlockingComponentHidesEverythingBelowIt)
{
	int32 LowerCount = 0;
	CountAction(Lower, TEXT("Handbrake"), IE_Pressed, LowerCount);
	// Upper has no Handbrake binding of its own, so it is the block flag and not consumption that
	// keeps the key from Lower.
	Upper->bBlockInput = true;
	Press(EKeys::SpaceBar);
	Frame();
	EXPECT_EQ(LowerCount, 0);
}

TEST_F(InputStackTest, ModifierMappingsNeedTheirModifierHeld)
{
	int32 Boost = 0;
	CountAction(Upper, TEXT("Boost"), IE_Pressed, Boost);
	Press(EKeys::B);
	Frame();
	Release(EKeys::B);
	Frame();
	EXPECT_EQ(Boost, 0);

	Press(EKeys::LeftShift);
	Press(EKeys::B);
	Frame();
	EXPECT_EQ(Boost, 1);
}

TEST_F(InputStackTest, AxisSumsItsKeysTimesTheirScales)
{
	// An impossible starting value, so that a binding that never runs cannot pass for one that
	// reports zero.
	float Forward = 99.0f;
	RecordAxis(Upper, TEXT("MoveForward"), Forward);
	struct FStep
	{
		const FKey* Key;
		bool bPress;
		float Expected;
	};
	// With W at +1 and S at -1, holding both gives 1 - 1 = 0; letting go of W leaves -1, and
	// letting go of S returns to 0.
	const FStep Steps[] = {
	    {&EKeys::W, true, 1.0f},
	    {&EKeys::S, true, 0.0f},
	    {&EKeys::W, false, -1.0f},
	    {&EKeys::S, false, 0.0f},
	};
	for (const FStep& Step : Steps)
	{
		Step.bPress ? Press(*Step.Key) : Release(*Step.Key);
		Frame();
		EXPECT_FLOAT_EQ(Forward, Step.Expected) << Step.Key->ToString().ToStdString();
	}

	Input->InputAxis(EKeys::Gamepad_RightTriggerAxis, 0.25f, 1.0f / 60.0f, 1, true);
	Frame();
	EXPECT_FLOAT_EQ(Forward, 0.25f);
	// An analogue stick or trigger holds its value until it reports another.
	Frame();
	EXPECT_FLOAT_EQ(Forward, 0.25f);
	EXPECT_FLOAT_EQ(Upper->GetAxisValue(TEXT("MoveForward")), 0.25f);
}

TEST_F(InputStackTest, AxisPropertiesShapeTheRawValue)
{
	float Right = 99.0f;
	RecordAxis(Upper, TEXT("MoveRight"), Right);
	// For 0.625 the sum is (0.625 - 0.25) / (1 - 0.25) = 0.5, squared 0.25. Both 0.2 and -0.2 lie
	// inside the dead zone and give 0, and -1 stays -1 because the sign is put back after
	// squaring.
	struct FCase
	{
		float Raw;
		float Expected;
	};
	// Dead zone 0.25, then the rest rescaled to 0..1 and squared, keeping the sign.
	for (const FCase& Case : {FCase{0.2f, 0.0f}, FCase{-0.2f, 0.0f}, FCase{0.625f, 0.25f}, FCase{-1.0f, -1.0f}})
	{
		Input->InputAxis(EKeys::Gamepad_LeftX, Case.Raw, 1.0f / 60.0f, 1, true);
		Frame();
		EXPECT_NEAR(Right, Case.Expected, 1e-5f) << Case.Raw;
	}
}

TEST_F(InputStackTest, WhilePausedAxisBindingsReadZeroUnlessTheyExecuteWhenPaused)
{
	float Forward = 99.0f;
	RecordAxis(Upper, TEXT("MoveForward"), Forward);
	Press(EKeys::W);
	Frame(true);
	// The delegate is not called at all while paused, so the variable keeps its 99, yet the value
	// stored in the component reads 0 although W is held.
	EXPECT_EQ(Forward, 99.0f);
	EXPECT_EQ(Upper->GetAxisValue(TEXT("MoveForward")), 0.0f);

	Upper->AxisBindings[0].bExecuteWhenPaused = true;
	Frame(true);
	EXPECT_FLOAT_EQ(Forward, 1.0f);
}

TEST_F(InputStackTest, InvertedAxisReadsNegated)
{
	float Lookup = 0.0f;
	RecordAxis(Upper, TEXT("Lookup"), Lookup);
	EXPECT_FALSE(Input->GetInvertAxis(TEXT("Lookup")));

	// InvertAxis toggles. Inverted, the mouse's 2 becomes 2 * -1 * -1 = 2; after the second call
	// it is 2 * -1 = -2 again.
	Input->InvertAxis(TEXT("Lookup"));
	EXPECT_TRUE(Input->GetInvertAxis(TEXT("Lookup")));
	Input->InputAxis(EKeys::MouseY, 2.0f, 1.0f / 60.0f, 1, false);
	Frame();
	EXPECT_FLOAT_EQ(Lookup, 2.0f);

	Input->InvertAxis(TEXT("Lookup"));
	EXPECT_FALSE(Input->GetInvertAxis(TEXT("Lookup")));
	// Mouse movement lasts for one frame only, so the delta has to be fed in again.
	Input->InputAxis(EKeys::MouseY, 2.0f, 1.0f / 60.0f, 1, false);
	Frame();
	EXPECT_FLOAT_EQ(Lookup, -2.0f);
}

TEST_F(InputStackTest, MouseSensitivityScalesMouseDeltasThatLastOneFrame)
{
	float Turn = 0.0f;
	RecordAxis(Upper, TEXT("Turn"), Turn);
	EXPECT_FLOAT_EQ(Input->GetMouseSensitivity(), 1.0f);

	Input->SetMouseSensitivity(3.0f);
	EXPECT_FLOAT_EQ(Input->GetMouseSensitivity(), 3.0f);
	// Two movements within one frame add up before scaling: (1.5 + 0.5) * 3 = 6. The frame after
	// that has no movement and reads 0, unlike a stick, which holds its value.
	Input->InputAxis(EKeys::MouseX, 1.5f, 1.0f / 120.0f, 1, false);
	Input->InputAxis(EKeys::MouseX, 0.5f, 1.0f / 120.0f, 1, false);
	Frame();
	EXPECT_FLOAT_EQ(Turn, 6.0f);
	Frame();
	EXPECT_FLOAT_EQ(Turn, 0.0f);
}

TEST_F(InputStackTest, KeyMapsFollowChangedMappingsAndKeepTheSensitivity)
{
	int32 Handbrake = 0;
	CountAction(Upper, TEXT("Handbrake"), IE_Pressed, Handbrake);
	Input->SetMouseSensitivity(2.0f);

	UInputSettings* Settings = GetMutableDefault<UInputSettings>();
	// Changes the settings after the player input was made and already used. The next frame has to
	// pick up the new key without being told, and the sensitivity set before must survive.
	Settings->AddActionMapping(FInputActionKeyMapping(TEXT("Handbrake"), EKeys::H));
	Press(EKeys::H);
	Frame();
	EXPECT_EQ(Handbrake, 1);
	Release(EKeys::H);
	Frame();

	Settings->RemoveActionMapping(FInputActionKeyMapping(TEXT("Handbrake"), EKeys::SpaceBar));
	Press(EKeys::SpaceBar);
	Frame();
	// SpaceBar no longer maps to Handbrake, so the count stays at the 1 that came from H.
	EXPECT_EQ(Handbrake, 1);
	EXPECT_FLOAT_EQ(Input->GetMouseSensitivity(), 2.0f);
}

TEST_F(InputStackTest, SecondPressWithinTheDoubleClickTimeIsADoubleClick)
{
	int32 DoubleClicks = 0;
	CountAction(Upper, TEXT("Handbrake"), IE_DoubleClick, DoubleClicks);
	// Derived from the configured time, so the test follows a change of it. With 0.5 seconds it
	// would be 30 - 2 = 28 idle frames, which puts the second press 29 frames, about 0.48 seconds,
	// after the first.
	const int32 FramesWithin = static_cast<int32>(GetDefault<UInputSettings>()->DoubleClickTime * 60.0f) - 2;

	Press(EKeys::SpaceBar);
	Frame();
	Release(EKeys::SpaceBar);
	for (int32 Index = 0; Index < FramesWithin; ++Index)
	{
		Frame();
	}
	Press(EKeys::SpaceBar);
	Frame();
	EXPECT_EQ(DoubleClicks, 1);

	Release(EKeys::SpaceBar);
	// A full second of idle frames, meant to outlast the double-click time, so the third press
	// counts as a single one.
	for (int32 Index = 0; Index < 60; ++Index)
	{
		Frame();
	}
	Press(EKeys::SpaceBar);
	Frame();
	EXPECT_EQ(DoubleClicks, 1);
}
