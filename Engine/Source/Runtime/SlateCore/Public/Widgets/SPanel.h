#pragma once

// A widget with any number of children, laid out by the derived panel; it paints its arranged children in order,
// each later one over the earlier ones.

#include "CoreMinimal.h"
#include "Widgets/SWidget.h"

class SLATECORE_API SPanel : public SWidget
{
protected:
	int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyClippingRect,
	              FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle,
	              bool bParentEnabled) const override;
};
