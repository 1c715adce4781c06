/*
 * Supplies the default answers for a viewport that takes no interest in input: handlers with a
 * reply return FReply::Unhandled(), and the focus-lost one does nothing. SViewport passes its
 * widget events to these methods and returns the reply unchanged, so a default here has the same
 * effect as having no viewport interface attached.
 */
#include "Widgets/ISlateViewport.h"

FReply ISlateViewport::OnKeyDown(const FGeometry&, const FKeyboardEvent&)
{
	return FReply::Unhandled();
}

FReply ISlateViewport::OnKeyUp(const FGeometry&, const FKeyboardEvent&)
{
	return FReply::Unhandled();
}

FReply ISlateViewport::OnKeyChar(const FGeometry&, const FCharacterEvent&)
{
	return FReply::Unhandled();
}

FReply ISlateViewport::OnMouseButtonDown(const FGeometry&, const FPointerEvent&)
{
	return FReply::Unhandled();
}

FReply ISlateViewport::OnMouseButtonUp(const FGeometry&, const FPointerEvent&)
{
	return FReply::Unhandled();
}

FReply ISlateViewport::OnMouseMove(const FGeometry&, const FPointerEvent&)
{
	return FReply::Unhandled();
}

FReply ISlateViewport::OnMouseWheel(const FGeometry&, const FPointerEvent&)
{
	return FReply::Unhandled();
}

FReply ISlateViewport::OnMouseButtonDoubleClick(const FGeometry&, const FPointerEvent&)
{
	return FReply::Unhandled();
}

FReply ISlateViewport::OnControllerButtonPressed(const FGeometry&, const FControllerEvent&)
{
	return FReply::Unhandled();
}

FReply ISlateViewport::OnControllerButtonReleased(const FGeometry&, const FControllerEvent&)
{
	return FReply::Unhandled();
}

FReply ISlateViewport::OnControllerAnalogValueChanged(const FGeometry&, const FControllerEvent&)
{
	return FReply::Unhandled();
}

FReply ISlateViewport::OnKeyboardFocusReceived(const FKeyboardFocusEvent&)
{
	return FReply::Unhandled();
}

// There is no reply to give, and the default OnKeyboardFocusReceived sets nothing up that would
// have to be undone.
void ISlateViewport::OnKeyboardFocusLost(const FKeyboardFocusEvent&) {}
