/*
 * Holds the behaviour widgets share: the sizing pass, the paint entry point and default event
 * handlers. SlatePrepass caches desired sizes from the leaves up, and has to run before a layout
 * that reads them. Paint then goes down the tree through OnPaint and PaintArrangedChildren,
 * narrowing the clipping rectangle and returning the highest layer used. The default handlers
 * leave events unhandled.
 */
#include "Widgets/SWidget.h"

#include "Application/SlateApplicationBase.h"

SWidget::SWidget() : Visibility(EVisibility::Visible), EnabledState(true), DesiredSize(0.0f, 0.0f), Tag(NAME_None), TypeOfWidget(NAME_None)
{
}

SWidget::~SWidget() = default;

void SWidget::SWidgetConstruct(const TAttribute<bool>& InEnabledState, const TAttribute<EVisibility>& InVisibility,
                               const TAttribute<TOptional<EMouseCursor::Type>>& InCursor, const FName& InTag)
{
	EnabledState = InEnabledState;
	Visibility = InVisibility;
	Cursor = InCursor;
	Tag = InTag;
}

void SWidget::SlatePrepass(float LayoutScaleMultiplier)
{
	// A collapsed widget returns before its children are visited, so their cached sizes stay as
	// they were.
	if (GetVisibility() == EVisibility::Collapsed)
	{
		DesiredSize = FVector2D(0.0f, 0.0f);
		return;
	}
	// Children go first, because ComputeDesiredSize may read the sizes they cache here.
	FChildren* Children = GetChildren();
	for (int32 ChildIndex = 0; ChildIndex < Children->Num(); ++ChildIndex)
	{
		Children->GetChildAt(ChildIndex)->SlatePrepass(LayoutScaleMultiplier);
	}
	DesiredSize = ComputeDesiredSize(LayoutScaleMultiplier);
}

int32 SWidget::Paint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyClippingRect,
                     FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	// Nothing can show in an empty rectangle, so the whole subtree is skipped.
	if (MyClippingRect.IsEmpty())
	{
		return LayerId;
	}
	// The enabled state is combined on the way down, so a disabled widget also disables what it
	// passes this flag on to.
	return OnPaint(Args, AllottedGeometry, MyClippingRect, OutDrawElements, LayerId, InWidgetStyle, bParentEnabled && IsEnabled());
}

int32 SWidget::PaintArrangedChildren(const FPaintArgs& Args, const FArrangedChildren& ArrangedChildren, const FSlateRect& MyClippingRect,
                                     FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle,
                                     bool bParentEnabled) const
{
	// Each child starts one layer above the highest used so far, so later children draw over
	// earlier ones. From LayerId 5 the first child starts at 6; if it returns 8, the second starts
	// at 9.
	int32 MaxLayerId = LayerId;
	for (const FArrangedWidget& Child : ArrangedChildren)
	{
		// Intersecting with the parent's rectangle keeps a child from drawing outside any
		// ancestor's clip.
		const FSlateRect ChildClippingRect = MyClippingRect.IntersectionWith(Child.ClippingRect);
		const int32 ChildLayerId =
		    Child.Widget->Paint(Args, Child.Geometry, ChildClippingRect, OutDrawElements, MaxLayerId + 1, InWidgetStyle, bParentEnabled);
		MaxLayerId = FMath::Max(MaxLayerId, ChildLayerId);
	}
	return MaxLayerId;
}

void SWidget::Tick(const FGeometry&, const double, const float) {}

bool SWidget::SupportsKeyboardFocus() const
{
	return false;
}

bool SWidget::HasKeyboardFocus() const
{
	// The IsInitialized test must come first, as Get checks that an application exists. With no
	// focused widget the pointer is null and the result is false.
	return FSlateApplicationBase::IsInitialized() && FSlateApplicationBase::Get().GetKeyboardFocusedWidget().Get() == this;
}

FReply SWidget::OnKeyboardFocusReceived(const FGeometry&, const FKeyboardFocusEvent&)
{
	return FReply::Unhandled();
}

void SWidget::OnKeyboardFocusLost(const FKeyboardFocusEvent&) {}

FReply SWidget::OnKeyChar(const FGeometry&, const FCharacterEvent&)
{
	return FReply::Unhandled();
}

FReply SWidget::OnKeyDown(const FGeometry&, const FKeyboardEvent&)
{
	return FReply::Unhandled();
}

FReply SWidget::OnKeyUp(const FGeometry&, const FKeyboardEvent&)
{
	return FReply::Unhandled();
}

FReply SWidget::OnMouseButtonDown(const FGeometry&, const FPointerEvent&)
{
	return FReply::Unhandled();
}

FReply SWidget::OnMouseButtonUp(const FGeometry&, const FPointerEvent&)
{
	return FReply::Unhandled();
}

FReply SWidget::OnMouseMove(const FGeometry&, const FPointerEvent&)
{
	return FReply::Unhandled();
}

void SWidget::OnMouseEnter(const FGeometry&, const FPointerEvent&) {}

void SWidget::OnMouseLeave(const FPointerEvent&) {}

FReply SWidget::OnMouseWheel(const FGeometry&, const FPointerEvent&)
{
	return FReply::Unhandled();
}

FReply SWidget::OnMouseButtonDoubleClick(const FGeometry&, const FPointerEvent&)
{
	return FReply::Unhandled();
}

FReply SWidget::OnControllerButtonPressed(const FGeometry&, const FControllerEvent&)
{
	return FReply::Unhandled();
}

FReply SWidget::OnControllerButtonReleased(const FGeometry&, const FControllerEvent&)
{
	return FReply::Unhandled();
}

FReply SWidget::OnControllerAnalogValueChanged(const FGeometry&, const FControllerEvent&)
{
	return FReply::Unhandled();
}
