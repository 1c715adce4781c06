#pragma once

// Keys: keyboard keys, mouse buttons and axes, gamepad buttons and axes, named as the engine names them.
//
// An FKey is just a name; what the name means (display name, modifier, gamepad, mouse, axis) comes from the key
// table EKeys holds. A name the table does not know makes a key that IsValid() denies and that is no kind of key;
// nothing about such a key fails. Names compare without regard to case, like every FName.

#include "CoreMinimal.h"
#include "UObject/ObjectBase.h"
#include "UObject/ScriptStruct.h"

#include "InputCoreTypes.generated.h"

class UObject;
struct FKeyDetails;

// Which console's labels gamepad buttons are shown with.
namespace EConsoleForGamepadLabels
{
enum Type
{
	None,
	XBoxOne,
	PS4,
};
}

USTRUCT()
struct INPUTCORE_API FKey
{
	GENERATED_USTRUCT_BODY()

	// The none key (NAME_None), which is not valid.
	FKey() = default;
	FKey(const TCHAR* InName) : KeyName(InName) {}
	FKey(FName InName) : KeyName(InName) {}

	// A key of the table.
	bool IsValid() const;
	bool IsModifierKey() const;
	bool IsGamepadKey() const;
	// Mouse buttons, the wheel and the mouse axes.
	bool IsMouseButton() const;
	bool IsFloatAxis() const;
	bool IsVectorAxis() const;
	// The table's display name ("Space Bar"); the key name itself for a key the table does not know.
	FText GetDisplayName() const;
	FName GetFName() const { return KeyName; }
	FString ToString() const { return KeyName.ToString(); }

	bool operator==(const FKey& Other) const { return KeyName == Other.KeyName; }
	bool operator!=(const FKey& Other) const { return KeyName != Other.KeyName; }
	// By name text, ignoring case.
	bool operator<(const FKey& Other) const { return KeyName < Other.KeyName; }
	friend uint32 GetTypeHash(const FKey& Key) { return GetTypeHash(Key.KeyName); }

	// Text form in configuration files: the bare key name (Key=SpaceBar). Reading also takes a quoted name and the
	// struct form (KeyName="SpaceBar").
	bool ExportTextItem(FString& ValueStr, const FKey& DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const;
	bool ImportTextItem(const TCHAR*& Buffer, int32 PortFlags, UObject* Parent, FOutputDevice* ErrorText);

	UPROPERTY()
	FName KeyName;

private:
	const FKeyDetails* GetDetails() const;
};

template <>
struct TStructOpsTypeTraits<FKey> : public TStructOpsTypeTraitsBase
{
	enum
	{
		WithCopy = true,
		WithIdentical = true,
		WithExportTextItem = true,
		WithImportTextItem = true,
	};
};

// What the table knows about one key.
struct INPUTCORE_API FKeyDetails
{
	enum EKeyFlags
	{
		NoFlags = 0,
		GamepadKey = 1 << 0,
		MouseButton = 1 << 1,
		ModifierKey = 1 << 2,
		FloatAxis = 1 << 3,
		VectorAxis = 1 << 4,
	};

	FKeyDetails(const FKey& InKey, const FText& InDisplayName, uint8 InKeyFlags = NoFlags)
	    : Key(InKey), DisplayName(InDisplayName), KeyFlags(InKeyFlags)
	{
	}

	const FKey& GetKey() const { return Key; }
	const FText& GetDisplayName() const { return DisplayName; }
	bool IsModifierKey() const { return (KeyFlags & ModifierKey) != 0; }
	bool IsGamepadKey() const { return (KeyFlags & GamepadKey) != 0; }
	bool IsMouseButton() const { return (KeyFlags & MouseButton) != 0; }
	bool IsFloatAxis() const { return (KeyFlags & FloatAxis) != 0; }
	bool IsVectorAxis() const { return (KeyFlags & VectorAxis) != 0; }

private:
	FKey Key;
	FText DisplayName;
	uint8 KeyFlags;
};

// The engine's keys, and the table of what each one is. The table fills itself on first use (Initialize does it
// at start-up so the first lookup costs nothing); it is read-only afterwards apart from AddKey. Game thread only.
struct INPUTCORE_API EKeys
{
	static const FKey Invalid;

	/* MOUSE */
	static const FKey MouseX;
	static const FKey MouseY;
	static const FKey Mouse2D;
	static const FKey MouseScrollUp;
	static const FKey MouseScrollDown;
	static const FKey MouseWheelAxis;
	static const FKey LeftMouseButton;
	static const FKey RightMouseButton;
	static const FKey MiddleMouseButton;
	static const FKey ThumbMouseButton;
	static const FKey ThumbMouseButton2;

	/* KEYBOARD */
	static const FKey BackSpace;
	static const FKey Tab;
	static const FKey Enter;
	static const FKey Pause;
	static const FKey CapsLock;
	static const FKey Escape;
	static const FKey SpaceBar;
	static const FKey PageUp;
	static const FKey PageDown;
	static const FKey End;
	static const FKey Home;
	static const FKey Left;
	static const FKey Up;
	static const FKey Right;
	static const FKey Down;
	static const FKey Insert;
	static const FKey Delete;

	static const FKey Zero;
	static const FKey One;
	static const FKey Two;
	static const FKey Three;
	static const FKey Four;
	static const FKey Five;
	static const FKey Six;
	static const FKey Seven;
	static const FKey Eight;
	static const FKey Nine;

	static const FKey A;
	static const FKey B;
	static const FKey C;
	static const FKey D;
	static const FKey E;
	static const FKey F;
	static const FKey G;
	static const FKey H;
	static const FKey I;
	static const FKey J;
	static const FKey K;
	static const FKey L;
	static const FKey M;
	static const FKey N;
	static const FKey O;
	static const FKey P;
	static const FKey Q;
	static const FKey R;
	static const FKey S;
	static const FKey T;
	static const FKey U;
	static const FKey V;
	static const FKey W;
	static const FKey X;
	static const FKey Y;
	static const FKey Z;

	static const FKey NumPadZero;
	static const FKey NumPadOne;
	static const FKey NumPadTwo;
	static const FKey NumPadThree;
	static const FKey NumPadFour;
	static const FKey NumPadFive;
	static const FKey NumPadSix;
	static const FKey NumPadSeven;
	static const FKey NumPadEight;
	static const FKey NumPadNine;
	static const FKey Multiply;
	static const FKey Add;
	static const FKey Subtract;
	static const FKey Decimal;
	static const FKey Divide;

	static const FKey F1;
	static const FKey F2;
	static const FKey F3;
	static const FKey F4;
	static const FKey F5;
	static const FKey F6;
	static const FKey F7;
	static const FKey F8;
	static const FKey F9;
	static const FKey F10;
	static const FKey F11;
	static const FKey F12;

	static const FKey NumLock;
	static const FKey ScrollLock;

	static const FKey LeftShift;
	static const FKey RightShift;
	static const FKey LeftControl;
	static const FKey RightControl;
	static const FKey LeftAlt;
	static const FKey RightAlt;
	static const FKey LeftCommand;
	static const FKey RightCommand;

	static const FKey Semicolon;
	static const FKey Equals;
	static const FKey Comma;
	static const FKey Hyphen;
	static const FKey Period;
	static const FKey Slash;
	static const FKey Tilde;
	static const FKey LeftBracket;
	static const FKey Backslash;
	static const FKey RightBracket;
	static const FKey Apostrophe;

	/* GAMEPAD */
	static const FKey Gamepad_LeftX;
	static const FKey Gamepad_LeftY;
	static const FKey Gamepad_RightX;
	static const FKey Gamepad_RightY;
	static const FKey Gamepad_LeftTriggerAxis;
	static const FKey Gamepad_RightTriggerAxis;
	static const FKey Gamepad_Left2D;
	static const FKey Gamepad_Right2D;

	static const FKey Gamepad_LeftThumbstick;
	static const FKey Gamepad_RightThumbstick;
	static const FKey Gamepad_Special_Left;
	static const FKey Gamepad_Special_Right;
	static const FKey Gamepad_FaceButton_Bottom;
	static const FKey Gamepad_FaceButton_Right;
	static const FKey Gamepad_FaceButton_Left;
	static const FKey Gamepad_FaceButton_Top;
	static const FKey Gamepad_LeftShoulder;
	static const FKey Gamepad_RightShoulder;
	static const FKey Gamepad_LeftTrigger;
	static const FKey Gamepad_RightTrigger;
	static const FKey Gamepad_DPad_Up;
	static const FKey Gamepad_DPad_Down;
	static const FKey Gamepad_DPad_Right;
	static const FKey Gamepad_DPad_Left;

	// Stick pushes beyond the dead zone, as buttons.
	static const FKey Gamepad_LeftStick_Up;
	static const FKey Gamepad_LeftStick_Down;
	static const FKey Gamepad_LeftStick_Right;
	static const FKey Gamepad_LeftStick_Left;
	static const FKey Gamepad_RightStick_Up;
	static const FKey Gamepad_RightStick_Down;
	static const FKey Gamepad_RightStick_Right;
	static const FKey Gamepad_RightStick_Left;

	// Whose labels friendly gamepad key names follow; None unless the platform says otherwise.
	static EConsoleForGamepadLabels::Type ConsoleForGamepadLabels;

	// Fills the table; later calls do nothing.
	static void Initialize();
	// Adds a key to the table; a key already there keeps its first details (a warning is logged).
	static void AddKey(const FKeyDetails& KeyDetails);
	// Every key of the table, in the order they were added.
	static void GetAllKeys(TArray<FKey>& OutKeys);
	// Null for a key the table does not know.
	static TSharedPtr<FKeyDetails> GetKeyDetails(const FKey& Key);
};
