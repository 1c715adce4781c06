#pragma once

// What an event handler answers: whether it handled the event, plus requests the Slate application carries out
// once the event has been routed - move keyboard focus, capture or release the mouse, capture or release the
// gamepads. A capture and a release of the same device cancel each other: the last call wins.
// The application applies the capture requests first and the focus request last.

#include "CoreMinimal.h"
#include "Input/Events.h"

class SWidget;

class SLATECORE_API FReply
{
public:
	static FReply Handled() { return FReply(true); }
	static FReply Unhandled() { return FReply(false); }

	bool IsEventHandled() const { return bIsHandled; }

	FReply& SetKeyboardFocus(const TSharedRef<SWidget>& GiveMeFocus,
	                         EKeyboardFocusCause::Type ReasonFocusIsChanging = EKeyboardFocusCause::SetDirectly)
	{
		FocusRecipient = GiveMeFocus;
		FocusChangeReason = ReasonFocusIsChanging;
		return *this;
	}
	// Mouse events go to the captor, wherever the mouse is, until it releases the capture.
	FReply& CaptureMouse(const TSharedRef<SWidget>& InMouseCaptor)
	{
		MouseCaptor = InMouseCaptor;
		bReleaseMouse = false;
		return *this;
	}
	FReply& ReleaseMouseCapture()
	{
		MouseCaptor.Reset();
		bReleaseMouse = true;
		return *this;
	}
	// Gamepad events of the event's user (or of every user) go to the captor first, before the keyboard-focus path.
	FReply& CaptureJoystick(const TSharedRef<SWidget>& InJoystickCaptor, bool bInAllJoysticks = false)
	{
		JoystickCaptor = InJoystickCaptor;
		bReleaseJoystick = false;
		bAllJoysticks = bInAllJoysticks;
		return *this;
	}
	FReply& ReleaseJoystickCapture(bool bInAllJoysticks = false)
	{
		JoystickCaptor.Reset();
		bReleaseJoystick = true;
		bAllJoysticks = bInAllJoysticks;
		return *this;
	}

	const TSharedPtr<SWidget>& GetFocusRecipient() const { return FocusRecipient; }
	EKeyboardFocusCause::Type GetFocusCause() const { return FocusChangeReason; }
	const TSharedPtr<SWidget>& GetMouseCaptor() const { return MouseCaptor; }
	bool ShouldReleaseMouse() const { return bReleaseMouse; }
	const TSharedPtr<SWidget>& GetJoystickCaptor() const { return JoystickCaptor; }
	bool ShouldReleaseJoystick() const { return bReleaseJoystick; }
	bool AffectsAllJoysticks() const { return bAllJoysticks; }

private:
	explicit FReply(bool bInIsHandled) : bIsHandled(bInIsHandled) {}

	TSharedPtr<SWidget> FocusRecipient;
	EKeyboardFocusCause::Type FocusChangeReason = EKeyboardFocusCause::SetDirectly;
	TSharedPtr<SWidget> MouseCaptor;
	TSharedPtr<SWidget> JoystickCaptor;
	bool bIsHandled;
	bool bReleaseMouse = false;
	bool bReleaseJoystick = false;
	bool bAllJoysticks = false;
};
