/*
 * Four-component arithmetic that treats W like the other axes: sums, scaling and comparisons
 * include it, and nothing here divides by it implicitly. With homogeneous values, the difference
 * of two points therefore has W = 0 and a point plus a direction keeps W = 1.
 */
#pragma once

// A 4D vector of floats: homogeneous points (W = 1) and directions (W = 0), packed parameters.

#include "HAL/Platform.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"
#include "Misc/AssertionMacros.h"

struct FVector4
{
	float X;
	float Y;
	float Z;
	float W;

	// FVector4() is (0, 0, 0, 1), while the EForceInit constructor also clears W. A lone float
	// converts implicitly, so V + 1.0f adds (1, 0, 0, 1) rather than 1 to each component.
	constexpr FVector4(float InX = 0.0f, float InY = 0.0f, float InZ = 0.0f, float InW = 1.0f) : X(InX), Y(InY), Z(InZ), W(InW) {}
	constexpr explicit FVector4(const FVector& InVector, float InW = 1.0f) : X(InVector.X), Y(InVector.Y), Z(InVector.Z), W(InW) {}
	constexpr explicit FVector4(EForceInit) : X(0.0f), Y(0.0f), Z(0.0f), W(0.0f) {}

	// Index 0 is X, 1 is Y, 2 is Z, 3 is W.
	float& operator[](int32 Index)
	{
		checkSlow(Index >= 0 && Index < 4);
		return Index == 0 ? X : (Index == 1 ? Y : (Index == 2 ? Z : W));
	}
	float operator[](int32 Index) const
	{
		checkSlow(Index >= 0 && Index < 4);
		return Index == 0 ? X : (Index == 1 ? Y : (Index == 2 ? Z : W));
	}

	constexpr FVector4 operator+(const FVector4& V) const { return FVector4(X + V.X, Y + V.Y, Z + V.Z, W + V.W); }
	constexpr FVector4 operator-(const FVector4& V) const { return FVector4(X - V.X, Y - V.Y, Z - V.Z, W - V.W); }
	constexpr FVector4 operator*(const FVector4& V) const { return FVector4(X * V.X, Y * V.Y, Z * V.Z, W * V.W); }
	constexpr FVector4 operator*(float Scale) const { return FVector4(X * Scale, Y * Scale, Z * Scale, W * Scale); }
	FVector4 operator/(float Scale) const
	{
		// Dividing a homogeneous point by its own W brings W back to 1: (2, 4, 6, 2) / 2 is (1, 2,
		// 3, 1). Do this before ToVector, which just drops W.
		const float RScale = 1.0f / Scale;
		return FVector4(X * RScale, Y * RScale, Z * RScale, W * RScale);
	}
	constexpr FVector4 operator-() const { return FVector4(-X, -Y, -Z, -W); }

	constexpr bool operator==(const FVector4& V) const { return X == V.X && Y == V.Y && Z == V.Z && W == V.W; }
	constexpr bool operator!=(const FVector4& V) const { return !(*this == V); }

	bool Equals(const FVector4& V, float Tolerance = KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance && FMath::Abs(Z - V.Z) <= Tolerance &&
		       FMath::Abs(W - V.W) <= Tolerance;
	}

	// The first three components.
	constexpr FVector ToVector() const { return FVector(X, Y, Z); }
};
