#pragma once

// The input events Slate hands to widgets. Positions are absolute (window) coordinates in Slate units.
// User indices name the local player a device belongs to (0 for the keyboard and mouse).

#include "CoreMinimal.h"
#include "InputCoreTypes.h"

// Why keyboard focus moved.
namespace EKeyboardFocusCause
{
enum Type
{
	// A mouse press on the widget.
	Mouse,
	// Keyboard navigation.
	Keyboard,
	// Code asked for it (SetKeyboardFocus).
	SetDirectly,
	// Focus was cleared.
	Cleared,
	// The widget that had it went away.
	OtherWidgetLostFocus,
	// The window was activated.
	WindowActivate,
};
}

class FModifierKeysState
{
public:
	FModifierKeysState() = default;
	FModifierKeysState(bool bInIsLeftShiftDown, bool bInIsRightShiftDown, bool bInIsLeftControlDown, bool bInIsRightControlDown,
	                   bool bInIsLeftAltDown, bool bInIsRightAltDown, bool bInIsLeftCommandDown = false, bool bInIsRightCommandDown = false)
	    : bIsLeftShiftDown(bInIsLeftShiftDown), bIsRightShiftDown(bInIsRightShiftDown), bIsLeftControlDown(bInIsLeftControlDown),
	      bIsRightControlDown(bInIsRightControlDown), bIsLeftAltDown(bInIsLeftAltDown), bIsRightAltDown(bInIsRightAltDown),
	      bIsLeftCommandDown(bInIsLeftCommandDown), bIsRightCommandDown(bInIsRightCommandDown)
	{
	}

	bool IsShiftDown() const { return bIsLeftShiftDown || bIsRightShiftDown; }
	bool IsLeftShiftDown() const { return bIsLeftShiftDown; }
	bool IsRightShiftDown() const { return bIsRightShiftDown; }
	bool IsControlDown() const { return bIsLeftControlDown || bIsRightControlDown; }
	bool IsLeftControlDown() const { return bIsLeftControlDown; }
	bool IsRightControlDown() const { return bIsRightControlDown; }
	bool IsAltDown() const { return bIsLeftAltDown || bIsRightAltDown; }
	bool IsLeftAltDown() const { return bIsLeftAltDown; }
	bool IsRightAltDown() const { return bIsRightAltDown; }
	bool IsCommandDown() const { return bIsLeftCommandDown || bIsRightCommandDown; }

private:
	bool bIsLeftShiftDown = false;
	bool bIsRightShiftDown = false;
	bool bIsLeftControlDown = false;
	bool bIsRightControlDown = false;
	bool bIsLeftAltDown = false;
	bool bIsRightAltDown = false;
	bool bIsLeftCommandDown = false;
	bool bIsRightCommandDown = false;
};

class FInputEvent
{
public:
	FInputEvent() = default;
	FInputEvent(const FModifierKeysState& InModifierKeys, int32 InUserIndex, bool bInIsRepeat)
	    : ModifierKeys(InModifierKeys), UserIndex(InUserIndex), bIsRepeat(bInIsRepeat)
	{
	}

	// A key held down long enough to repeat.
	bool IsRepeat() const { return bIsRepeat; }
	bool IsShiftDown() const { return ModifierKeys.IsShiftDown(); }
	bool IsLeftShiftDown() const { return ModifierKeys.IsLeftShiftDown(); }
	bool IsRightShiftDown() const { return ModifierKeys.IsRightShiftDown(); }
	bool IsControlDown() const { return ModifierKeys.IsControlDown(); }
	bool IsLeftControlDown() const { return ModifierKeys.IsLeftControlDown(); }
	bool IsRightControlDown() const { return ModifierKeys.IsRightControlDown(); }
	bool IsAltDown() const { return ModifierKeys.IsAltDown(); }
	bool IsLeftAltDown() const { return ModifierKeys.IsLeftAltDown(); }
	bool IsRightAltDown() const { return ModifierKeys.IsRightAltDown(); }
	bool IsCommandDown() const { return ModifierKeys.IsCommandDown(); }
	const FModifierKeysState& GetModifierKeys() const { return ModifierKeys; }
	int32 GetUserIndex() const { return UserIndex; }

protected:
	FModifierKeysState ModifierKeys;
	int32 UserIndex = 0;
	bool bIsRepeat = false;
};

// A key pressed or released.
class FKeyboardEvent : public FInputEvent
{
public:
	FKeyboardEvent(const FKey& InKey, const FModifierKeysState& InModifierKeys, int32 InUserIndex = 0, bool bInIsRepeat = false,
	               uint32 InCharacterCode = 0)
	    : FInputEvent(InModifierKeys, InUserIndex, bInIsRepeat), Key(InKey), CharacterCode(InCharacterCode)
	{
	}

	const FKey& GetKey() const { return Key; }
	// The Unicode code point the key produces, 0 when none.
	uint32 GetCharacter() const { return CharacterCode; }

private:
	FKey Key;
	uint32 CharacterCode;
};

// A character typed (after keyboard layout and modifiers).
class FCharacterEvent : public FInputEvent
{
public:
	FCharacterEvent(uint32 InCharacter, const FModifierKeysState& InModifierKeys, int32 InUserIndex = 0, bool bInIsRepeat = false)
	    : FInputEvent(InModifierKeys, InUserIndex, bInIsRepeat), Character(InCharacter)
	{
	}

	// A Unicode code point.
	uint32 GetCharacter() const { return Character; }

private:
	uint32 Character;
};

// A mouse move, press, release, double click or wheel turn.
class FPointerEvent : public FInputEvent
{
public:
	FPointerEvent(const FVector2D& InScreenSpacePosition, const FVector2D& InLastScreenSpacePosition, const TSet<FKey>& InPressedButtons,
	              const FKey& InEffectingButton, float InWheelDelta, const FModifierKeysState& InModifierKeys, int32 InUserIndex = 0)
	    : FInputEvent(InModifierKeys, InUserIndex, false), ScreenSpacePosition(InScreenSpacePosition),
	      LastScreenSpacePosition(InLastScreenSpacePosition), PressedButtons(InPressedButtons), EffectingButton(InEffectingButton),
	      WheelDelta(InWheelDelta)
	{
	}

	const FVector2D& GetScreenSpacePosition() const { return ScreenSpacePosition; }
	const FVector2D& GetLastScreenSpacePosition() const { return LastScreenSpacePosition; }
	FVector2D GetCursorDelta() const { return ScreenSpacePosition - LastScreenSpacePosition; }
	bool IsMouseButtonDown(const FKey& MouseButton) const { return PressedButtons.Contains(MouseButton); }
	const TSet<FKey>& GetPressedButtons() const { return PressedButtons; }
	// The button pressed or released; the none key for moves and wheel turns.
	const FKey& GetEffectingButton() const { return EffectingButton; }
	// Wheel steps, positive away from the user.
	float GetWheelDelta() const { return WheelDelta; }

private:
	FVector2D ScreenSpacePosition;
	FVector2D LastScreenSpacePosition;
	TSet<FKey> PressedButtons;
	FKey EffectingButton;
	float WheelDelta;
};

class FKeyboardFocusEvent
{
public:
	explicit FKeyboardFocusEvent(EKeyboardFocusCause::Type InCause) : Cause(InCause) {}
	EKeyboardFocusCause::Type GetCause() const { return Cause; }

private:
	EKeyboardFocusCause::Type Cause;
};

// A gamepad button pressed or released, or an analog axis moved.
class FControllerEvent : public FInputEvent
{
public:
	FControllerEvent(const FKey& InEffectingButton, int32 InUserIndex, float InAnalogValue, bool bInIsRepeat)
	    : FInputEvent(FModifierKeysState(), InUserIndex, bInIsRepeat), EffectingButton(InEffectingButton), AnalogValue(InAnalogValue)
	{
	}

	const FKey& GetEffectingButton() const { return EffectingButton; }
	// The axis value, -1..1 (0..1 for triggers); 0 for buttons.
	float GetAnalogValue() const { return AnalogValue; }

private:
	FKey EffectingButton;
	float AnalogValue;
};
