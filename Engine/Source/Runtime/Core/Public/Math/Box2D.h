#pragma once

// An axis-aligned rectangle (Slate units or texels). A box made with ForceInit is empty (bIsValid false)
// until the first point is added.

#include "HAL/Platform.h"
#include "Math/Vector2D.h"

struct FBox2D
{
	FVector2D Min;
	FVector2D Max;
	bool bIsValid;

	// Leaves the box uninitialised, like the engine.
	FBox2D() = default;
	constexpr explicit FBox2D(EForceInit) : Min(0.0f, 0.0f), Max(0.0f, 0.0f), bIsValid(false) {}
	constexpr FBox2D(const FVector2D& InMin, const FVector2D& InMax) : Min(InMin), Max(InMax), bIsValid(true) {}

	constexpr bool operator==(const FBox2D& Other) const { return Min == Other.Min && Max == Other.Max; }
	constexpr bool operator!=(const FBox2D& Other) const { return !(*this == Other); }

	// Grows to hold Other.
	FBox2D& operator+=(const FVector2D& Other)
	{
		if (bIsValid)
		{
			Min = Min.ComponentMin(Other);
			Max = Max.ComponentMax(Other);
		}
		else
		{
			Min = Max = Other;
			bIsValid = true;
		}
		return *this;
	}

	FBox2D operator+(const FVector2D& Other) const { return FBox2D(*this) += Other; }

	// Back to empty.
	void Init()
	{
		Min = Max = FVector2D(0.0f, 0.0f);
		bIsValid = false;
	}

	constexpr FVector2D GetCenter() const { return (Min + Max) * 0.5f; }
	// Half the size on each axis.
	constexpr FVector2D GetExtent() const { return (Max - Min) * 0.5f; }
	constexpr FVector2D GetSize() const { return Max - Min; }
	constexpr float GetArea() const { return (Max.X - Min.X) * (Max.Y - Min.Y); }

	// Strictly inside: a point on an edge is not inside.
	constexpr bool IsInside(const FVector2D& TestPoint) const
	{
		return TestPoint.X > Min.X && TestPoint.X < Max.X && TestPoint.Y > Min.Y && TestPoint.Y < Max.Y;
	}

	// Overlapping or touching.
	constexpr bool Intersect(const FBox2D& Other) const
	{
		return Min.X <= Other.Max.X && Other.Min.X <= Max.X && Min.Y <= Other.Max.Y && Other.Min.Y <= Max.Y;
	}

	constexpr FBox2D ShiftBy(const FVector2D& Offset) const { return FBox2D(Min + Offset, Max + Offset); }
	constexpr FVector2D GetClosestPointTo(const FVector2D& Point) const { return Point.ComponentMax(Min).ComponentMin(Max); }
};
