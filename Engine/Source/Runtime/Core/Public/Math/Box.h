#pragma once

// An axis-aligned box in world space (centimetres). A box made with ForceInit is empty (IsValid 0) until
// the first point is added.

#include "HAL/Platform.h"
#include "Math/Vector.h"

struct FBox
{
	FVector Min;
	FVector Max;
	// Non-zero once the box holds at least one point.
	uint8 IsValid;

	// Leaves the box uninitialised, like the engine.
	FBox() = default;
	constexpr explicit FBox(EForceInit) : Min(0.0f, 0.0f, 0.0f), Max(0.0f, 0.0f, 0.0f), IsValid(0) {}
	constexpr FBox(const FVector& InMin, const FVector& InMax) : Min(InMin), Max(InMax), IsValid(1) {}

	// The box of Origin +- Extent.
	static constexpr FBox BuildAABB(const FVector& Origin, const FVector& Extent) { return FBox(Origin - Extent, Origin + Extent); }

	constexpr bool operator==(const FBox& Other) const { return Min == Other.Min && Max == Other.Max; }
	constexpr bool operator!=(const FBox& Other) const { return !(*this == Other); }

	// Grows to hold Other.
	FBox& operator+=(const FVector& Other)
	{
		if (IsValid)
		{
			Min = Min.ComponentMin(Other);
			Max = Max.ComponentMax(Other);
		}
		else
		{
			Min = Max = Other;
			IsValid = 1;
		}
		return *this;
	}

	// Grows to hold Other; an invalid Other changes nothing.
	FBox& operator+=(const FBox& Other)
	{
		if (IsValid && Other.IsValid)
		{
			Min = Min.ComponentMin(Other.Min);
			Max = Max.ComponentMax(Other.Max);
		}
		else if (Other.IsValid)
		{
			*this = Other;
		}
		return *this;
	}

	FBox operator+(const FVector& Other) const { return FBox(*this) += Other; }
	FBox operator+(const FBox& Other) const { return FBox(*this) += Other; }

	// Back to empty.
	void Init()
	{
		Min = Max = FVector(0.0f, 0.0f, 0.0f);
		IsValid = 0;
	}

	constexpr FVector GetCenter() const { return (Min + Max) * 0.5f; }
	// Half the size on each axis.
	constexpr FVector GetExtent() const { return (Max - Min) * 0.5f; }
	constexpr FVector GetSize() const { return Max - Min; }
	constexpr float GetVolume() const { return (Max.X - Min.X) * (Max.Y - Min.Y) * (Max.Z - Min.Z); }

	constexpr FBox ExpandBy(float W) const { return FBox(Min - W, Max + W); }
	constexpr FBox ShiftBy(const FVector& Offset) const { return FBox(Min + Offset, Max + Offset); }

	// Strictly inside: a point on a face is not inside.
	constexpr bool IsInside(const FVector& In) const
	{
		return In.X > Min.X && In.X < Max.X && In.Y > Min.Y && In.Y < Max.Y && In.Z > Min.Z && In.Z < Max.Z;
	}

	// Inside or on a face.
	constexpr bool IsInsideOrOn(const FVector& In) const
	{
		return In.X >= Min.X && In.X <= Max.X && In.Y >= Min.Y && In.Y <= Max.Y && In.Z >= Min.Z && In.Z <= Max.Z;
	}

	// Overlapping or touching.
	constexpr bool Intersect(const FBox& Other) const
	{
		return Min.X <= Other.Max.X && Other.Min.X <= Max.X && Min.Y <= Other.Max.Y && Other.Min.Y <= Max.Y && Min.Z <= Other.Max.Z &&
		       Other.Min.Z <= Max.Z;
	}

	// The point of the box nearest to Point (Point itself when inside).
	constexpr FVector GetClosestPointTo(const FVector& Point) const { return Point.ComponentMax(Min).ComponentMin(Max); }
};
