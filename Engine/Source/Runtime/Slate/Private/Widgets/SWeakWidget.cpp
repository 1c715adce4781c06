/*
 * Shows a widget without keeping it alive. The content is held weakly and may vanish between
 * calls, so sizing and arranging each fetch it anew and treat a missing one as empty.
 */
#include "Widgets/SWeakWidget.h"

TSharedRef<SWidget> SWeakWidget::FWeakChild::GetChildAt(int32 Index)
{
	// The index must be 0 and the content still alive, since ToSharedRef needs a non-null pointer
	// and Pin gives null after the content is gone.
	check(Index == 0);
	return Widget.Pin().ToSharedRef();
}

TSharedRef<const SWidget> SWeakWidget::FWeakChild::GetChildAt(int32 Index) const
{
	check(Index == 0);
	return Widget.Pin().ToSharedRef();
}

void SWeakWidget::Construct(const FArguments& InArgs)
{
	WeakChild.SetWidget(InArgs._PossiblyNullContent);
}

void SWeakWidget::SetContent(const TSharedPtr<SWidget>& InWidget)
{
	WeakChild.SetWidget(InWidget);
}

FVector2D SWeakWidget::ComputeDesiredSize(float) const
{
	const TSharedPtr<SWidget> Content = GetContent();
	return Content.IsValid() && Content->GetVisibility() != EVisibility::Collapsed ? Content->GetDesiredSize() : FVector2D(0.0f, 0.0f);
}

void SWeakWidget::ArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	const TSharedPtr<SWidget> Content = GetContent();
	if (Content.IsValid())
	{
		// The content gets the whole area, with no padding or alignment.
		ArrangedChildren.AddWidget(
		    FArrangedWidget(Content.ToSharedRef(), AllottedGeometry.MakeChild(FVector2D(0.0f, 0.0f), AllottedGeometry.Size)));
	}
}

int32 SWeakWidget::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyClippingRect,
                           FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle,
                           bool bParentEnabled) const
{
	// Without live content the list stays empty, leaving PaintArrangedChildren nothing to draw.
	FArrangedChildren ArrangedChildren(EVisibility::Visible);
	ArrangeChildren(AllottedGeometry, ArrangedChildren);
	return PaintArrangedChildren(Args, ArrangedChildren, MyClippingRect, OutDrawElements, LayerId, InWidgetStyle, bParentEnabled);
}
