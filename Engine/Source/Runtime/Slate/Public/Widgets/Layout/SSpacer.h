/*
 * Takes up layout room by reporting a settable size as its desired size, while painting no
 * elements.
 */
#pragma once

// Empty room of a given size.

#include "CoreMinimal.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SLeafWidget.h"

class SLATE_API SSpacer : public SLeafWidget
{
public:
	SLATE_BEGIN_ARGS(SSpacer) : _Size(FVector2D(0.0f, 0.0f)) {}
	SLATE_ATTRIBUTE(FVector2D, Size)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs) { SpacerSize = InArgs._Size; }
	void SetSize(const TAttribute<FVector2D>& InSize) { SpacerSize = InSize; }

	// Evaluated on each call, so a size bound to a getter can change between layouts.
	FVector2D ComputeDesiredSize(float) const override { return SpacerSize.Get(); }

protected:
	int32 OnPaint(const FPaintArgs&, const FGeometry&, const FSlateRect&, FSlateWindowElementList&, int32 LayerId, const FWidgetStyle&,
	              bool) const override
	{
		// Nothing was drawn, so the incoming layer goes back unchanged.
		return LayerId;
	}

private:
	TAttribute<FVector2D> SpacerSize;
};
