#pragma once

// An axis-aligned rectangle in absolute Slate units (window pixels at scale 1), Left/Top inclusive, Right/Bottom
// exclusive. Used for clipping: a rectangle with Right <= Left or Bottom <= Top is empty and contains nothing.

#include "CoreMinimal.h"

class FSlateRect
{
public:
	float Left;
	float Top;
	float Right;
	float Bottom;

	constexpr FSlateRect(float InLeft = -1.0f, float InTop = -1.0f, float InRight = -1.0f, float InBottom = -1.0f)
	    : Left(InLeft), Top(InTop), Right(InRight), Bottom(InBottom)
	{
	}
	constexpr FSlateRect(const FVector2D& InStartPos, const FVector2D& InEndPos)
	    : Left(InStartPos.X), Top(InStartPos.Y), Right(InEndPos.X), Bottom(InEndPos.Y)
	{
	}

	constexpr FVector2D GetSize() const { return FVector2D(Right - Left, Bottom - Top); }
	constexpr FVector2D GetTopLeft() const { return FVector2D(Left, Top); }
	constexpr FVector2D GetBottomRight() const { return FVector2D(Right, Bottom); }
	constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }

	// The overlap of both; an empty rectangle at this one's top-left when they do not overlap.
	FSlateRect IntersectionWith(const FSlateRect& Other) const
	{
		FSlateRect Result(FMath::Max(Left, Other.Left), FMath::Max(Top, Other.Top), FMath::Min(Right, Other.Right),
		                  FMath::Min(Bottom, Other.Bottom));
		if (Result.IsEmpty())
		{
			return FSlateRect(Left, Top, Left, Top);
		}
		return Result;
	}

	constexpr bool ContainsPoint(const FVector2D& Point) const
	{
		return Point.X >= Left && Point.X < Right && Point.Y >= Top && Point.Y < Bottom;
	}

	constexpr bool operator==(const FSlateRect& Other) const
	{
		return Left == Other.Left && Top == Other.Top && Right == Other.Right && Bottom == Other.Bottom;
	}
	constexpr bool operator!=(const FSlateRect& Other) const { return !(*this == Other); }
};
