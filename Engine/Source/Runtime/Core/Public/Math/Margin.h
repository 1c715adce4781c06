#pragma once

// Space around a widget or inside a box, in Slate units: Left, Top, Right, Bottom.

#include "HAL/Platform.h"
#include "Math/Vector2D.h"

enum EOrientation
{
	Orient_Horizontal,
	Orient_Vertical
};

struct FMargin
{
	float Left;
	float Top;
	float Right;
	float Bottom;

	constexpr FMargin() : Left(0.0f), Top(0.0f), Right(0.0f), Bottom(0.0f) {}
	// The same space on all four sides.
	constexpr FMargin(float UniformMargin) : Left(UniformMargin), Top(UniformMargin), Right(UniformMargin), Bottom(UniformMargin) {}
	// Horizontal on the left and right, Vertical on the top and bottom.
	constexpr FMargin(float Horizontal, float Vertical) : Left(Horizontal), Top(Vertical), Right(Horizontal), Bottom(Vertical) {}
	// X on the left and right, Y on the top and bottom.
	constexpr FMargin(const FVector2D& InMargin) : Left(InMargin.X), Top(InMargin.Y), Right(InMargin.X), Bottom(InMargin.Y) {}
	constexpr FMargin(float InLeft, float InTop, float InRight, float InBottom) : Left(InLeft), Top(InTop), Right(InRight), Bottom(InBottom)
	{
	}

	constexpr FMargin operator*(float Scale) const { return FMargin(Left * Scale, Top * Scale, Right * Scale, Bottom * Scale); }
	constexpr FMargin operator*(const FMargin& Other) const
	{
		return FMargin(Left * Other.Left, Top * Other.Top, Right * Other.Right, Bottom * Other.Bottom);
	}
	constexpr FMargin operator+(const FMargin& Other) const
	{
		return FMargin(Left + Other.Left, Top + Other.Top, Right + Other.Right, Bottom + Other.Bottom);
	}
	constexpr FMargin operator-(const FMargin& Other) const
	{
		return FMargin(Left - Other.Left, Top - Other.Top, Right - Other.Right, Bottom - Other.Bottom);
	}

	constexpr bool operator==(const FMargin& Other) const
	{
		return Left == Other.Left && Top == Other.Top && Right == Other.Right && Bottom == Other.Bottom;
	}
	constexpr bool operator!=(const FMargin& Other) const { return !(*this == Other); }

	// (Left + Right, Top + Bottom): the size the margin adds to what it surrounds.
	constexpr FVector2D GetDesiredSize() const { return FVector2D(Left + Right, Top + Bottom); }

	// Left + Right along Orient_Horizontal, Top + Bottom along Orient_Vertical.
	template <EOrientation Orientation>
	constexpr float GetTotalSpaceAlong() const
	{
		return Orientation == Orient_Horizontal ? Left + Right : Top + Bottom;
	}
};
