#pragma once

// The space a widget was given: its local size, where its top-left corner lies in absolute (window) space and the
// scale from local to absolute units. Children get geometries made relative to their parent's with MakeChild.

#include "CoreMinimal.h"
#include "Layout/PaintGeometry.h"
#include "Layout/SlateRect.h"

class SWidget;
struct FArrangedWidget;

struct FGeometry
{
	// Local size, before Scale.
	FVector2D Size;
	FVector2D AbsolutePosition;
	float Scale;

	FGeometry() : Size(0.0f, 0.0f), AbsolutePosition(0.0f, 0.0f), Scale(1.0f) {}
	FGeometry(const FVector2D& OffsetFromParent, const FVector2D& ParentAbsolutePosition, const FVector2D& InLocalSize, float InScale)
	    : Size(InLocalSize), AbsolutePosition(ParentAbsolutePosition + OffsetFromParent), Scale(InScale)
	{
	}

	// A root geometry at an absolute position.
	static FGeometry MakeRoot(const FVector2D& LocalSize, const FVector2D& AbsolutePosition = FVector2D(0.0f, 0.0f), float Scale = 1.0f)
	{
		return FGeometry(FVector2D(0.0f, 0.0f), AbsolutePosition, LocalSize, Scale);
	}

	// A child at ChildOffset (local units of this geometry) with ChildSize (the child's local units).
	FGeometry MakeChild(const FVector2D& ChildOffset, const FVector2D& ChildSize, float ChildScale = 1.0f) const
	{
		return FGeometry(ChildOffset * Scale, AbsolutePosition, ChildSize, Scale * ChildScale);
	}
	FArrangedWidget MakeChild(const TSharedRef<SWidget>& ChildWidget, const FVector2D& ChildOffset, const FVector2D& ChildSize,
	                          float ChildScale = 1.0f) const;

	const FVector2D& GetLocalSize() const { return Size; }
	FVector2D GetDrawSize() const { return Size * Scale; }
	FVector2D GetAbsoluteSize() const { return Size * Scale; }

	FVector2D AbsoluteToLocal(const FVector2D& AbsoluteCoordinate) const { return (AbsoluteCoordinate - AbsolutePosition) / Scale; }
	FVector2D LocalToAbsolute(const FVector2D& LocalCoordinate) const { return AbsolutePosition + LocalCoordinate * Scale; }
	bool IsUnderLocation(const FVector2D& AbsoluteCoordinate) const { return GetClippingRect().ContainsPoint(AbsoluteCoordinate); }

	// The absolute rectangle this geometry covers.
	FSlateRect GetClippingRect() const { return FSlateRect(AbsolutePosition, AbsolutePosition + GetDrawSize()); }

	FPaintGeometry ToPaintGeometry() const { return FPaintGeometry(AbsolutePosition, GetDrawSize(), Scale); }
	// The same size, moved by LocalOffset.
	FPaintGeometry ToOffsetPaintGeometry(const FVector2D& LocalOffset) const
	{
		return FPaintGeometry(AbsolutePosition + LocalOffset * Scale, GetDrawSize(), Scale);
	}
	FPaintGeometry ToPaintGeometry(const FVector2D& LocalOffset, const FVector2D& LocalSize, float InDrawScale = 1.0f) const
	{
		return FPaintGeometry(AbsolutePosition + LocalOffset * Scale, LocalSize * Scale * InDrawScale, Scale * InDrawScale);
	}

	bool operator==(const FGeometry& Other) const
	{
		return Size == Other.Size && AbsolutePosition == Other.AbsolutePosition && Scale == Other.Scale;
	}
};
