#pragma once

// A widget together with the geometry its parent arranged it in, and the absolute rectangle outside of which it may
// neither draw nor take hits. That rectangle is the child's own geometry cut to the room its parent allotted to the
// slot: with a negative slot padding a child can be larger than its slot, and what lies outside the slot is clipped.

#include "CoreMinimal.h"
#include "Layout/Geometry.h"

class SWidget;

struct FArrangedWidget
{
	FGeometry Geometry;
	TSharedRef<SWidget> Widget;
	FSlateRect ClippingRect;

	FArrangedWidget(const TSharedRef<SWidget>& InWidget, const FGeometry& InGeometry)
	    : Geometry(InGeometry), Widget(InWidget), ClippingRect(InGeometry.GetClippingRect())
	{
	}
	FArrangedWidget(const TSharedRef<SWidget>& InWidget, const FGeometry& InGeometry, const FSlateRect& InSlotRect)
	    : Geometry(InGeometry), Widget(InWidget), ClippingRect(InGeometry.GetClippingRect().IntersectionWith(InSlotRect))
	{
	}

	const TSharedRef<SWidget>& GetWidgetPtr() const { return Widget; }
};

inline FArrangedWidget FGeometry::MakeChild(const TSharedRef<SWidget>& ChildWidget, const FVector2D& ChildOffset,
                                            const FVector2D& ChildSize, float ChildScale) const
{
	return FArrangedWidget(ChildWidget, MakeChild(ChildOffset, ChildSize, ChildScale));
}
