/*
 * Forwards a widget's input and focus events to an ISlateViewport that it refers to weakly.
 * Handlers pin the pointer, call the method of the same name and return its reply as it is, so the
 * interface decides whether an event is consumed. Once the interface is gone, events count as
 * unhandled and can go on to other widgets.
 */
#include "Widgets/SViewport.h"

void SViewport::Construct(const FArguments& InArgs)
{
	// This reference doesn't keep the interface alive; its owner has to do so for as long as the
	// viewport should react.
	ViewportInterface = InArgs._ViewportInterface;
	ChildSlot[InArgs._Content.Widget];
}

// The geometry stops here, because the interface's focus handler takes the event alone.
FReply SViewport::OnKeyboardFocusReceived(const FGeometry&, const FKeyboardFocusEvent& InKeyboardFocusEvent)
{
	// The pinned local holds the interface until its handler returns, even if that handler drops
	// the last other owner.
	const TSharedPtr<ISlateViewport> Interface = ViewportInterface.Pin();
	return Interface.IsValid() ? Interface->OnKeyboardFocusReceived(InKeyboardFocusEvent) : FReply::Unhandled();
}

void SViewport::OnKeyboardFocusLost(const FKeyboardFocusEvent& InKeyboardFocusEvent)
{
	// With no reply to return, an expired interface simply means that nobody is told.
	if (const TSharedPtr<ISlateViewport> Interface = ViewportInterface.Pin())
	{
		Interface->OnKeyboardFocusLost(InKeyboardFocusEvent);
	}
}

// Character input has its own route beside OnKeyDown and OnKeyUp, so an interface that wants typed
// text has to override this one.
FReply SViewport::OnKeyChar(const FGeometry& MyGeometry, const FCharacterEvent& InCharacterEvent)
{
	const TSharedPtr<ISlateViewport> Interface = ViewportInterface.Pin();
	return Interface.IsValid() ? Interface->OnKeyChar(MyGeometry, InCharacterEvent) : FReply::Unhandled();
}

FReply SViewport::OnKeyDown(const FGeometry& MyGeometry, const FKeyboardEvent& InKeyboardEvent)
{
	const TSharedPtr<ISlateViewport> Interface = ViewportInterface.Pin();
	return Interface.IsValid() ? Interface->OnKeyDown(MyGeometry, InKeyboardEvent) : FReply::Unhandled();
}

// Press and release are pinned separately, so an interface destroyed between them sees the press
// but not the release.
FReply SViewport::OnKeyUp(const FGeometry& MyGeometry, const FKeyboardEvent& InKeyboardEvent)
{
	const TSharedPtr<ISlateViewport> Interface = ViewportInterface.Pin();
	return Interface.IsValid() ? Interface->OnKeyUp(MyGeometry, InKeyboardEvent) : FReply::Unhandled();
}

FReply SViewport::OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	const TSharedPtr<ISlateViewport> Interface = ViewportInterface.Pin();
	return Interface.IsValid() ? Interface->OnMouseButtonDown(MyGeometry, MouseEvent) : FReply::Unhandled();
}

FReply SViewport::OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	const TSharedPtr<ISlateViewport> Interface = ViewportInterface.Pin();
	return Interface.IsValid() ? Interface->OnMouseButtonUp(MyGeometry, MouseEvent) : FReply::Unhandled();
}

// Geometry and event are passed on untouched; turning the pointer position into viewport
// coordinates is left to the interface.
FReply SViewport::OnMouseMove(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	const TSharedPtr<ISlateViewport> Interface = ViewportInterface.Pin();
	return Interface.IsValid() ? Interface->OnMouseMove(MyGeometry, MouseEvent) : FReply::Unhandled();
}

FReply SViewport::OnMouseWheel(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	const TSharedPtr<ISlateViewport> Interface = ViewportInterface.Pin();
	return Interface.IsValid() ? Interface->OnMouseWheel(MyGeometry, MouseEvent) : FReply::Unhandled();
}

// A double click isn't turned into OnMouseButtonDown here, so an interface that overrides only
// that one leaves double clicks unhandled.
FReply SViewport::OnMouseButtonDoubleClick(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	const TSharedPtr<ISlateViewport> Interface = ViewportInterface.Pin();
	return Interface.IsValid() ? Interface->OnMouseButtonDoubleClick(MyGeometry, MouseEvent) : FReply::Unhandled();
}

FReply SViewport::OnControllerButtonPressed(const FGeometry& MyGeometry, const FControllerEvent& ControllerEvent)
{
	const TSharedPtr<ISlateViewport> Interface = ViewportInterface.Pin();
	return Interface.IsValid() ? Interface->OnControllerButtonPressed(MyGeometry, ControllerEvent) : FReply::Unhandled();
}

FReply SViewport::OnControllerButtonReleased(const FGeometry& MyGeometry, const FControllerEvent& ControllerEvent)
{
	const TSharedPtr<ISlateViewport> Interface = ViewportInterface.Pin();
	return Interface.IsValid() ? Interface->OnControllerButtonReleased(MyGeometry, ControllerEvent) : FReply::Unhandled();
}

FReply SViewport::OnControllerAnalogValueChanged(const FGeometry& MyGeometry, const FControllerEvent& ControllerEvent)
{
	const TSharedPtr<ISlateViewport> Interface = ViewportInterface.Pin();
	return Interface.IsValid() ? Interface->OnControllerAnalogValueChanged(MyGeometry, ControllerEvent) : FReply::Unhandled();
}
