/*
 * Turns one macro list of keys into two things: the EKeys constants and a lookup table of display
 * names and flags. A constant carries only its name, so what the key is has to be found in the
 * table by that name. The table is one static object for the whole process, and the public
 * functions reach it through GetFilledKeyTable, which loads the built-in rows on the first call.
 * AddToTable is the one place that writes entries, so built-in and added keys obey the same rule:
 * the first details win.
 */
#include "InputCoreTypes.h"

#include "Modules/ModuleManager.h"

DEFINE_LOG_CATEGORY_STATIC(LogInputKeys, Log, All);

namespace
{
// Short names for the flag bits, so that a row can join them with |. MouseX is Mouse | Axis1D,
// which is 2 | 8 = 10, and so counts as both a mouse key and a float axis.
constexpr uint8 NoFlags = FKeyDetails::NoFlags;
constexpr uint8 Mouse = FKeyDetails::MouseButton;
constexpr uint8 Gamepad = FKeyDetails::GamepadKey;
constexpr uint8 Modifier = FKeyDetails::ModifierKey;
constexpr uint8 Axis1D = FKeyDetails::FloatAxis;
constexpr uint8 Axis2D = FKeyDetails::VectorAxis;
} // namespace

// Every key: its name (also the EKeys member), its display name and its flags, in table order.
// clang-format off
#define DUNEKART_FOR_EACH_KEY(KEY) \
	KEY(MouseX, "Mouse X", Mouse | Axis1D) \
	KEY(MouseY, "Mouse Y", Mouse | Axis1D) \
	KEY(Mouse2D, "Mouse XY 2D-Axis", Mouse | Axis2D) \
	KEY(MouseScrollUp, "Mouse Wheel Up", Mouse) \
	KEY(MouseScrollDown, "Mouse Wheel Down", Mouse) \
	KEY(MouseWheelAxis, "Mouse Wheel Axis", Mouse | Axis1D) \
	KEY(LeftMouseButton, "Left Mouse Button", Mouse) \
	KEY(RightMouseButton, "Right Mouse Button", Mouse) \
	KEY(MiddleMouseButton, "Middle Mouse Button", Mouse) \
	KEY(ThumbMouseButton, "Thumb Mouse Button", Mouse) \
	KEY(ThumbMouseButton2, "Thumb Mouse Button 2", Mouse) \
	KEY(Tab, "Tab", NoFlags) \
	KEY(Enter, "Enter", NoFlags) \
	KEY(Pause, "Pause", NoFlags) \
	KEY(CapsLock, "Caps Lock", NoFlags) \
	KEY(Escape, "Escape", NoFlags) \
	KEY(SpaceBar, "Space Bar", NoFlags) \
	KEY(PageUp, "Page Up", NoFlags) \
	KEY(PageDown, "Page Down", NoFlags) \
	KEY(End, "End", NoFlags) \
	KEY(Home, "Home", NoFlags) \
	KEY(Left, "Left", NoFlags) \
	KEY(Up, "Up", NoFlags) \
	KEY(Right, "Right", NoFlags) \
	KEY(Down, "Down", NoFlags) \
	KEY(Insert, "Insert", NoFlags) \
	KEY(BackSpace, "Backspace", NoFlags) \
	KEY(Delete, "Delete", NoFlags) \
	KEY(Zero, "0", NoFlags) \
	KEY(One, "1", NoFlags) \
	KEY(Two, "2", NoFlags) \
	KEY(Three, "3", NoFlags) \
	KEY(Four, "4", NoFlags) \
	KEY(Five, "5", NoFlags) \
	KEY(Six, "6", NoFlags) \
	KEY(Seven, "7", NoFlags) \
	KEY(Eight, "8", NoFlags) \
	KEY(Nine, "9", NoFlags) \
	KEY(A, "A", NoFlags) \
	KEY(B, "B", NoFlags) \
	KEY(C, "C", NoFlags) \
	KEY(D, "D", NoFlags) \
	KEY(E, "E", NoFlags) \
	KEY(F, "F", NoFlags) \
	KEY(G, "G", NoFlags) \
	KEY(H, "H", NoFlags) \
	KEY(I, "I", NoFlags) \
	KEY(J, "J", NoFlags) \
	KEY(K, "K", NoFlags) \
	KEY(L, "L", NoFlags) \
	KEY(M, "M", NoFlags) \
	KEY(N, "N", NoFlags) \
	KEY(O, "O", NoFlags) \
	KEY(P, "P", NoFlags) \
	KEY(Q, "Q", NoFlags) \
	KEY(R, "R", NoFlags) \
	KEY(S, "S", NoFlags) \
	KEY(T, "T", NoFlags) \
	KEY(U, "U", NoFlags) \
	KEY(V, "V", NoFlags) \
	KEY(W, "W", NoFlags) \
	KEY(X, "X", NoFlags) \
	KEY(Y, "Y", NoFlags) \
	KEY(Z, "Z", NoFlags) \
	KEY(NumPadZero, "Num 0", NoFlags) \
	KEY(NumPadOne, "Num 1", NoFlags) \
	KEY(NumPadTwo, "Num 2", NoFlags) \
	KEY(NumPadThree, "Num 3", NoFlags) \
	KEY(NumPadFour, "Num 4", NoFlags) \
	KEY(NumPadFive, "Num 5", NoFlags) \
	KEY(NumPadSix, "Num 6", NoFlags) \
	KEY(NumPadSeven, "Num 7", NoFlags) \
	KEY(NumPadEight, "Num 8", NoFlags) \
	KEY(NumPadNine, "Num 9", NoFlags) \
	KEY(Multiply, "Num *", NoFlags) \
	KEY(Add, "Num +", NoFlags) \
	KEY(Subtract, "Num -", NoFlags) \
	KEY(Decimal, "Num .", NoFlags) \
	KEY(Divide, "Num /", NoFlags) \
	KEY(F1, "F1", NoFlags) \
	KEY(F2, "F2", NoFlags) \
	KEY(F3, "F3", NoFlags) \
	KEY(F4, "F4", NoFlags) \
	KEY(F5, "F5", NoFlags) \
	KEY(F6, "F6", NoFlags) \
	KEY(F7, "F7", NoFlags) \
	KEY(F8, "F8", NoFlags) \
	KEY(F9, "F9", NoFlags) \
	KEY(F10, "F10", NoFlags) \
	KEY(F11, "F11", NoFlags) \
	KEY(F12, "F12", NoFlags) \
	KEY(NumLock, "Num Lock", NoFlags) \
	KEY(ScrollLock, "Scroll Lock", NoFlags) \
	KEY(LeftShift, "Left Shift", Modifier) \
	KEY(RightShift, "Right Shift", Modifier) \
	KEY(LeftControl, "Left Ctrl", Modifier) \
	KEY(RightControl, "Right Ctrl", Modifier) \
	KEY(LeftAlt, "Left Alt", Modifier) \
	KEY(RightAlt, "Right Alt", Modifier) \
	KEY(LeftCommand, "Left Cmd", Modifier) \
	KEY(RightCommand, "Right Cmd", Modifier) \
	KEY(Semicolon, ";", NoFlags) \
	KEY(Equals, "=", NoFlags) \
	KEY(Comma, ",", NoFlags) \
	KEY(Hyphen, "-", NoFlags) \
	KEY(Period, ".", NoFlags) \
	KEY(Slash, "/", NoFlags) \
	KEY(Tilde, "`", NoFlags) \
	KEY(LeftBracket, "[", NoFlags) \
	KEY(Backslash, "\\", NoFlags) \
	KEY(RightBracket, "]", NoFlags) \
	KEY(Apostrophe, "'", NoFlags) \
	KEY(Gamepad_LeftX, "Gamepad Left Thumbstick X-Axis", Gamepad | Axis1D) \
	KEY(Gamepad_LeftY, "Gamepad Left Thumbstick Y-Axis", Gamepad | Axis1D) \
	KEY(Gamepad_RightX, "Gamepad Right Thumbstick X-Axis", Gamepad | Axis1D) \
	KEY(Gamepad_RightY, "Gamepad Right Thumbstick Y-Axis", Gamepad | Axis1D) \
	KEY(Gamepad_LeftTriggerAxis, "Gamepad Left Trigger Axis", Gamepad | Axis1D) \
	KEY(Gamepad_RightTriggerAxis, "Gamepad Right Trigger Axis", Gamepad | Axis1D) \
	KEY(Gamepad_Left2D, "Gamepad Left Thumbstick 2D-Axis", Gamepad | Axis2D) \
	KEY(Gamepad_Right2D, "Gamepad Right Thumbstick 2D-Axis", Gamepad | Axis2D) \
	KEY(Gamepad_LeftThumbstick, "Gamepad Left Thumbstick Button", Gamepad) \
	KEY(Gamepad_RightThumbstick, "Gamepad Right Thumbstick Button", Gamepad) \
	KEY(Gamepad_Special_Left, "Gamepad Special Left", Gamepad) \
	KEY(Gamepad_Special_Right, "Gamepad Special Right", Gamepad) \
	KEY(Gamepad_FaceButton_Bottom, "Gamepad Face Button Bottom", Gamepad) \
	KEY(Gamepad_FaceButton_Right, "Gamepad Face Button Right", Gamepad) \
	KEY(Gamepad_FaceButton_Left, "Gamepad Face Button Left", Gamepad) \
	KEY(Gamepad_FaceButton_Top, "Gamepad Face Button Top", Gamepad) \
	KEY(Gamepad_LeftShoulder, "Gamepad Left Shoulder", Gamepad) \
	KEY(Gamepad_RightShoulder, "Gamepad Right Shoulder", Gamepad) \
	KEY(Gamepad_LeftTrigger, "Gamepad Left Trigger", Gamepad) \
	KEY(Gamepad_RightTrigger, "Gamepad Right Trigger", Gamepad) \
	KEY(Gamepad_DPad_Up, "Gamepad D-pad Up", Gamepad) \
	KEY(Gamepad_DPad_Down, "Gamepad D-pad Down", Gamepad) \
	KEY(Gamepad_DPad_Right, "Gamepad D-pad Right", Gamepad) \
	KEY(Gamepad_DPad_Left, "Gamepad D-pad Left", Gamepad) \
	KEY(Gamepad_LeftStick_Up, "Gamepad Left Stick Up", Gamepad) \
	KEY(Gamepad_LeftStick_Down, "Gamepad Left Stick Down", Gamepad) \
	KEY(Gamepad_LeftStick_Right, "Gamepad Left Stick Right", Gamepad) \
	KEY(Gamepad_LeftStick_Left, "Gamepad Left Stick Left", Gamepad) \
	KEY(Gamepad_RightStick_Up, "Gamepad Right Stick Up", Gamepad) \
	KEY(Gamepad_RightStick_Down, "Gamepad Right Stick Down", Gamepad) \
	KEY(Gamepad_RightStick_Right, "Gamepad Right Stick Right", Gamepad) \
	KEY(Gamepad_RightStick_Left, "Gamepad Right Stick Left", Gamepad)
// clang-format on

const FKey EKeys::Invalid;

// The # operator turns the row's first field into the key name, so the Tab row becomes const FKey
// EKeys::Tab(TEXT("Tab")). A new row therefore needs a static member of the same spelling in
// EKeys, or it does not compile.
#define DUNEKART_DEFINE_KEY(Name, DisplayName, Flags) const FKey EKeys::Name(TEXT(#Name));
DUNEKART_FOR_EACH_KEY(DUNEKART_DEFINE_KEY)
#undef DUNEKART_DEFINE_KEY

EConsoleForGamepadLabels::Type EKeys::ConsoleForGamepadLabels = EConsoleForGamepadLabels::None;

namespace
{
// Details answers lookups, and Order remembers the sequence of adding for GetAllKeys. Both hold
// the same keys, because AddToTable grows them together and nothing here removes from either.
struct FKeyTable
{
	TMap<FKey, TSharedPtr<FKeyDetails>> Details;
	TArray<FKey> Order;
	bool bFilled = false;
};

// The static is built on the first call, so code that runs during the static start-up of another
// source file still gets a constructed table. It may be empty; GetFilledKeyTable is the one that
// loads it.
FKeyTable& GetKeyTable()
{
	static FKeyTable Table;
	return Table;
}

struct FKeyTableEntry
{
	const TCHAR* Name;
	const TCHAR* DisplayName;
	uint8 Flags;
};

// Built from the names rather than from the EKeys objects, so it does not depend on their static start-up.
const FKeyTableEntry KeyTableEntries[] = {
#define DUNEKART_KEY_ENTRY(Name, DisplayName, Flags) {TEXT(#Name), TEXT(DisplayName), uint8(Flags)},
    DUNEKART_FOR_EACH_KEY(DUNEKART_KEY_ENTRY)
#undef DUNEKART_KEY_ENTRY
};

// Keys compare without regard to case, so a name that differs only in case is a duplicate too:
// adding "escape" after Escape logs the warning and changes nothing.
void AddToTable(FKeyTable& Table, const FKeyDetails& KeyDetails)
{
	const FKey& Key = KeyDetails.GetKey();
	if (Table.Details.Contains(Key))
	{
		UE_LOG(LogInputKeys, Warning, TEXT("Key %s is already known; the new details are ignored"), *Key.ToString());
		return;
	}
	// The table makes its own copy of the details, so the caller's object may be a temporary, as
	// it is for the built-in rows.
	Table.Details.Add(Key, MakeShared<FKeyDetails>(KeyDetails));
	Table.Order.Add(Key);
}

FKeyTable& GetFilledKeyTable()
{
	FKeyTable& Table = GetKeyTable();
	if (!Table.bFilled)
	{
		// The flag is set before the loop, so a call that came back here during the fill would get
		// the partly filled table and not start a second fill. AddToTable is handed the table and
		// does not call back.
		Table.bFilled = true;
		for (const FKeyTableEntry& Entry : KeyTableEntries)
		{
			// The name serves as the key and also as the text's key in the InputKeys namespace.
			// The SpaceBar row gives the key SpaceBar with the text "Space Bar".
			AddToTable(Table, FKeyDetails(FKey(Entry.Name), FText(TEXT("InputKeys"), Entry.Name, Entry.DisplayName), Entry.Flags));
		}
	}
	return Table;
}

class FInputCoreModule : public IModuleInterface
{
public:
	void StartupModule() override { EKeys::Initialize(); }
};
} // namespace

void EKeys::Initialize()
{
	GetFilledKeyTable();
}

// The built-in rows are loaded before the new key goes in, even if this is the first call. A
// built-in key thus keeps its built-in details, and an added key comes after them in the order.
void EKeys::AddKey(const FKeyDetails& KeyDetails)
{
	AddToTable(GetFilledKeyTable(), KeyDetails);
}

// Replaces whatever OutKeys held with a copy, so keys added later do not appear in it.
void EKeys::GetAllKeys(TArray<FKey>& OutKeys)
{
	OutKeys = GetFilledKeyTable().Order;
}

TSharedPtr<FKeyDetails> EKeys::GetKeyDetails(const FKey& Key)
{
	// Find returns a pointer into the map, which a later Add may leave dangling, so the shared
	// pointer is copied out at once. The caller then shares the details object with the table and
	// can keep it while more keys are added.
	const TSharedPtr<FKeyDetails>* Found = GetFilledKeyTable().Details.Find(Key);
	return Found ? *Found : TSharedPtr<FKeyDetails>();
}

IMPLEMENT_MODULE(FInputCoreModule, InputCore)
