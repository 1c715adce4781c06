/*
 * Does component-wise arithmetic on a pair of int32 values, with no widening or saturation, so
 * every result must fit in int32. Binary operators return a new point, while compound ones change
 * the point in place and return it for chaining. Length is derived from the squared length and cut
 * back to an integer.
 */
#pragma once

// A point or size on an integer grid: pixels, texels, cells.

#include "HAL/Platform.h"
#include "Math/UnrealMathUtility.h"
#include "Misc/AssertionMacros.h"

struct FIntPoint
{
	int32 X;
	int32 Y;

	static const FIntPoint ZeroValue;
	static const FIntPoint NoneValue;

	// Leaves the components uninitialised, like the engine.
	FIntPoint() = default;
	constexpr FIntPoint(int32 InX, int32 InY) : X(InX), Y(InY) {}
	constexpr explicit FIntPoint(EForceInit) : X(0), Y(0) {}

	// Index 0 is X, 1 is Y.
	int32& operator[](int32 Index)
	{
		checkSlow(Index >= 0 && Index < 2);
		// Any index other than 0 selects Y, so the range rule rests on the check above.
		return Index == 0 ? X : Y;
	}
	int32 operator[](int32 Index) const
	{
		checkSlow(Index >= 0 && Index < 2);
		return Index == 0 ? X : Y;
	}

	constexpr bool operator==(const FIntPoint& Other) const { return X == Other.X && Y == Other.Y; }
	constexpr bool operator!=(const FIntPoint& Other) const { return !(*this == Other); }

	constexpr FIntPoint operator+(const FIntPoint& Other) const { return FIntPoint(X + Other.X, Y + Other.Y); }
	constexpr FIntPoint operator-(const FIntPoint& Other) const { return FIntPoint(X - Other.X, Y - Other.Y); }
	constexpr FIntPoint operator*(int32 Scale) const { return FIntPoint(X * Scale, Y * Scale); }
	// Integer division, rounding towards zero; Divisor must not be 0.
	constexpr FIntPoint operator/(int32 Divisor) const { return FIntPoint(X / Divisor, Y / Divisor); }

	FIntPoint& operator+=(const FIntPoint& Other)
	{
		X += Other.X;
		Y += Other.Y;
		return *this;
	}

	FIntPoint& operator-=(const FIntPoint& Other)
	{
		X -= Other.X;
		Y -= Other.Y;
		return *this;
	}

	FIntPoint& operator*=(int32 Scale)
	{
		X *= Scale;
		Y *= Scale;
		return *this;
	}

	// Compares signed values, not magnitudes: (-5, 2) gives 2.
	constexpr int32 GetMax() const { return FMath::Max(X, Y); }
	constexpr int32 GetMin() const { return FMath::Min(X, Y); }
	// The sum is formed in int32; components up to 32767 in magnitude fit.
	constexpr int32 SizeSquared() const { return X * X + Y * Y; }
	// The cast drops the fraction: (3, 4) gives 5, (1, 1) gives 1.
	int32 Size() const { return (int32)FMath::Sqrt((float)SizeSquared()); }
};

// Defined after the struct because a constexpr object needs its type complete.
inline constexpr FIntPoint FIntPoint::ZeroValue(0, 0);
inline constexpr FIntPoint FIntPoint::NoneValue(INDEX_NONE, INDEX_NONE);
