/*
 * Measures, arranges and paints a widget built around one child slot. Layout reads the size the
 * child cached in the prepass; painting arranges the child afresh and hands it a tinted style.
 */
#include "Widgets/SCompoundWidget.h"

#include "Layout/LayoutUtils.h"
#include "Styling/SlateColor.h"

SCompoundWidget::SCompoundWidget()
    : DesiredSizeScale(FVector2D(1.0f, 1.0f)), ColorAndOpacity(FLinearColor::White), ForegroundColor(FSlateColor::UseForeground())
{
}

FVector2D SCompoundWidget::ComputeDesiredSize(float) const
{
	const TSharedRef<SWidget>& Child = ChildSlot.GetWidget();
	// A collapsed child takes its slot padding with it, so the widget asks for no room at all.
	if (Child->GetVisibility() == EVisibility::Collapsed)
	{
		return FVector2D(0.0f, 0.0f);
	}
	// The scale covers the padding too: a child 100 wide with 10 of padding asks for 220 at scale
	// 2.
	return (Child->GetDesiredSize() + ChildSlot.SlotPadding.Get().GetDesiredSize()) * DesiredSizeScale.Get();
}

void SCompoundWidget::ArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	ArrangeSingleChild(AllottedGeometry, ArrangedChildren, ChildSlot);
}

FChildren* SCompoundWidget::GetChildren()
{
	return &ChildSlot;
}

int32 SCompoundWidget::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyClippingRect,
                               FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle,
                               bool bParentEnabled) const
{
	FArrangedChildren ArrangedChildren(EVisibility::Visible);
	ArrangeChildren(AllottedGeometry, ArrangedChildren);
	if (ArrangedChildren.Num() == 0)
	{
		return LayerId;
	}
	// Tint and foreground go into a copy, since the caller's style is const.
	FWidgetStyle CompoundedWidgetStyle(InWidgetStyle);
	CompoundedWidgetStyle.BlendColorAndOpacityTint(ColorAndOpacity.Get()).SetForegroundColor(ForegroundColor);
	return PaintArrangedChildren(Args, ArrangedChildren, MyClippingRect, OutDrawElements, LayerId, CompoundedWidgetStyle, bParentEnabled);
}
