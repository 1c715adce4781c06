#pragma once

// A widget made of one child (ChildSlot), which is usually a tree of other widgets built in Construct.
// Its desired size is the child's plus the slot padding, times DesiredSizeScale. Painting multiplies everything
// inside by ColorAndOpacity and sets the foreground colour for foreground-linked colours below it.

#include "CoreMinimal.h"
#include "Layout/BasicLayoutWidgetSlot.h"
#include "Widgets/SWidget.h"

class SLATECORE_API SCompoundWidget : public SWidget
{
public:
	FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	void ArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;
	FChildren* GetChildren() override;

	const FLinearColor& GetColorAndOpacity() const { return ColorAndOpacity.Get(); }
	void SetColorAndOpacity(const TAttribute<FLinearColor>& InColorAndOpacity) { ColorAndOpacity = InColorAndOpacity; }
	const FSlateColor& GetForegroundColor() const { return ForegroundColor.Get(); }
	void SetForegroundColor(const TAttribute<FSlateColor>& InForegroundColor) { ForegroundColor = InForegroundColor; }

protected:
	SCompoundWidget();

	int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyClippingRect,
	              FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle,
	              bool bParentEnabled) const override;

	FSimpleSlot ChildSlot;
	// Multiplies the desired size (both axes); 1 by default.
	TAttribute<FVector2D> DesiredSizeScale;
	TAttribute<FLinearColor> ColorAndOpacity;
	TAttribute<FSlateColor> ForegroundColor;
};
