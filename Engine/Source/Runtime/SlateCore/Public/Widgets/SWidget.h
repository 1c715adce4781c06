#pragma once

// SWidget: the base of every widget.
//
// Sections: construction and common state / layout / painting / ticking / input handlers.
//
// Widgets live in shared pointers (SNew makes them) and form a tree through their children; they hold no pointer to
// their parent. Each frame the Slate application
//   1. calls SlatePrepass on the root: children first, each widget caches ComputeDesiredSize in its desired size;
//   2. walks the visible widgets with their arranged geometries and calls Tick;
//   3. prepasses again and calls Paint, which arranges children (ArrangeChildren) and lets OnPaint add draw elements.
// Input goes to the widget handlers below through the application's routing (hit testing for the mouse, the
// keyboard-focus path for keys, the joystick captor first for gamepads); a handler that does not handle an event
// returns FReply::Unhandled() and the event bubbles to the parent.
// Game thread only.

#include "CoreMinimal.h"
#include "Input/Events.h"
#include "Input/Reply.h"
#include "Layout/ArrangedChildren.h"
#include "Layout/Children.h"
#include "Layout/Geometry.h"
#include "Layout/Visibility.h"
#include "Misc/Attribute.h"
#include "Rendering/DrawElements.h"
#include "Rendering/PaintArgs.h"
#include "Styling/WidgetStyle.h"
#include "Types/MouseCursor.h"

class SLATECORE_API SWidget : public TSharedFromThis<SWidget>
{
public:
	SWidget();
	virtual ~SWidget();
	SWidget(const SWidget&) = delete;
	SWidget& operator=(const SWidget&) = delete;

	/* CONSTRUCTION AND COMMON STATE */

	// Takes the common declarative arguments; SNew calls it before the widget's own Construct.
	void SWidgetConstruct(const TAttribute<bool>& EnabledState, const TAttribute<EVisibility>& InVisibility,
	                      const TAttribute<TOptional<EMouseCursor::Type>>& InCursor, const FName& InTag);

	EVisibility GetVisibility() const { return Visibility.Get(); }
	void SetVisibility(const TAttribute<EVisibility>& InVisibility) { Visibility = InVisibility; }
	// Its own enabled state; a widget inside a disabled one paints as disabled too.
	bool IsEnabled() const { return EnabledState.Get(); }
	void SetEnabled(const TAttribute<bool>& InEnabledState) { EnabledState = InEnabledState; }
	TOptional<EMouseCursor::Type> GetCursor() const { return Cursor.Get(); }
	void SetCursor(const TAttribute<TOptional<EMouseCursor::Type>>& InCursor) { Cursor = InCursor; }
	const FName& GetTag() const { return Tag; }
	// The class name SNew made it with ("SBorder").
	const FName& GetType() const { return TypeOfWidget; }
	FString GetTypeAsString() const { return TypeOfWidget.ToString(); }
	void SetType(const FName& InType) { TypeOfWidget = InType; }

	/* LAYOUT */

	// Caches the desired size of every child, then of this widget. A collapsed widget desires nothing.
	void SlatePrepass(float LayoutScaleMultiplier = 1.0f);
	// As of the last prepass, in Slate units.
	const FVector2D& GetDesiredSize() const { return DesiredSize; }
	virtual FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const = 0;
	// Fills ArrangedChildren with the children that pass its filter, each with its geometry inside AllottedGeometry.
	virtual void ArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const = 0;
	virtual FChildren* GetChildren() = 0;
	const FChildren* GetChildren() const { return const_cast<SWidget*>(this)->GetChildren(); }

	/* PAINTING */

	// Paints this widget and its children; returns the highest layer used. MyClippingRect bounds what may show.
	int32 Paint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyClippingRect,
	            FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const;

	/* TICKING */

	// Once a frame while the widget is visible; InCurrentTime is the Slate application's time in seconds.
	virtual void Tick(const FGeometry& AllottedGeometry, const double InCurrentTime, const float InDeltaTime);

	/* INPUT HANDLERS (all return FReply::Unhandled() unless overridden) */

	virtual bool SupportsKeyboardFocus() const;
	bool HasKeyboardFocus() const;
	// The mouse was over the widget at the last mouse event.
	bool IsHovered() const { return bIsHovered; }

	virtual FReply OnKeyboardFocusReceived(const FGeometry& MyGeometry, const FKeyboardFocusEvent& InKeyboardFocusEvent);
	virtual void OnKeyboardFocusLost(const FKeyboardFocusEvent& InKeyboardFocusEvent);
	virtual FReply OnKeyChar(const FGeometry& MyGeometry, const FCharacterEvent& InCharacterEvent);
	virtual FReply OnKeyDown(const FGeometry& MyGeometry, const FKeyboardEvent& InKeyboardEvent);
	virtual FReply OnKeyUp(const FGeometry& MyGeometry, const FKeyboardEvent& InKeyboardEvent);
	virtual FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent);
	virtual FReply OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent);
	virtual FReply OnMouseMove(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent);
	virtual void OnMouseEnter(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent);
	virtual void OnMouseLeave(const FPointerEvent& MouseEvent);
	virtual FReply OnMouseWheel(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent);
	virtual FReply OnMouseButtonDoubleClick(const FGeometry& InMyGeometry, const FPointerEvent& InMouseEvent);
	virtual FReply OnControllerButtonPressed(const FGeometry& MyGeometry, const FControllerEvent& ControllerEvent);
	virtual FReply OnControllerButtonReleased(const FGeometry& MyGeometry, const FControllerEvent& ControllerEvent);
	virtual FReply OnControllerAnalogValueChanged(const FGeometry& MyGeometry, const FControllerEvent& ControllerEvent);

	// Called by the application as the mouse enters or leaves; keeps IsHovered current.
	void SetHovered(bool bInIsHovered) { bIsHovered = bInIsHovered; }

protected:
	virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyClippingRect,
	                      FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle,
	                      bool bParentEnabled) const = 0;

	// Paints the arranged children over each other's layers (each later child above the earlier ones); returns the
	// highest layer used.
	int32 PaintArrangedChildren(const FPaintArgs& Args, const FArrangedChildren& ArrangedChildren, const FSlateRect& MyClippingRect,
	                            FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle,
	                            bool bParentEnabled) const;

	TAttribute<EVisibility> Visibility;
	TAttribute<bool> EnabledState;
	TAttribute<TOptional<EMouseCursor::Type>> Cursor;

private:
	FVector2D DesiredSize;
	FName Tag;
	FName TypeOfWidget;
	bool bIsHovered = false;
};
