/*
 * Float pair arithmetic in which operators return new values and the compound assignments change
 * the object in place. Lengths, distances and unit vectors build on squared sums, so a root is
 * taken only where a true length or direction is needed. Vector.h includes this header and
 * completes the conversion from FVector there, once that type is defined.
 */
#pragma once

// A 2D vector of floats: screen positions and sizes in Slate units, texture coordinates, ranges (X..Y).

#include "HAL/Platform.h"
#include "Math/IntPoint.h"
#include "Math/UnrealMathUtility.h"
#include "Misc/AssertionMacros.h"

struct FVector2D
{
	float X;
	float Y;

	static const FVector2D ZeroVector;
	// (1, 1).
	static const FVector2D UnitVector;

	// Leaves the components uninitialised, like the engine.
	FVector2D() = default;
	constexpr FVector2D(float InX, float InY) : X(InX), Y(InY) {}
	constexpr explicit FVector2D(EForceInit) : X(0.0f), Y(0.0f) {}
	// Implicit, so an FIntPoint can be passed where an FVector2D is expected. Integers beyond 2^24
	// in magnitude may be rounded, as a float cannot hold them all.
	constexpr FVector2D(FIntPoint InPos) : X((float)InPos.X), Y((float)InPos.Y) {}
	// The X and Y of a 3D vector; defined in Vector.h.
	explicit FVector2D(const FVector& V);

	// Index 0 is X, 1 is Y.
	float& operator[](int32 Index)
	{
		// The selection below has no error case of its own: without this check an index of 5 would
		// quietly give Y.
		checkSlow(Index >= 0 && Index < 2);
		return Index == 0 ? X : Y;
	}
	float operator[](int32 Index) const
	{
		checkSlow(Index >= 0 && Index < 2);
		return Index == 0 ? X : Y;
	}

	constexpr FVector2D operator+(const FVector2D& V) const { return FVector2D(X + V.X, Y + V.Y); }
	constexpr FVector2D operator-(const FVector2D& V) const { return FVector2D(X - V.X, Y - V.Y); }
	constexpr FVector2D operator*(const FVector2D& V) const { return FVector2D(X * V.X, Y * V.Y); }
	// Divides each axis by its own divisor, so a zero in V.Y makes Y infinite or NaN and leaves X
	// usable.
	constexpr FVector2D operator/(const FVector2D& V) const { return FVector2D(X / V.X, Y / V.Y); }
	constexpr FVector2D operator+(float A) const { return FVector2D(X + A, Y + A); }
	constexpr FVector2D operator-(float A) const { return FVector2D(X - A, Y - A); }
	constexpr FVector2D operator*(float Scale) const { return FVector2D(X * Scale, Y * Scale); }
	FVector2D operator/(float Scale) const
	{
		// One division and two multiplications; the result can differ in the last bit from a true
		// division. A Scale of 0 is not caught and gives infinities or NaN.
		const float RScale = 1.0f / Scale;
		return FVector2D(X * RScale, Y * RScale);
	}
	constexpr FVector2D operator-() const { return FVector2D(-X, -Y); }

	// Dot product.
	constexpr float operator|(const FVector2D& V) const { return X * V.X + Y * V.Y; }
	// Z of the 3D cross product.
	constexpr float operator^(const FVector2D& V) const { return X * V.Y - Y * V.X; }

	// Exact comparison: a NaN component makes a vector unequal even to itself. Use Equals for
	// computed values.
	constexpr bool operator==(const FVector2D& V) const { return X == V.X && Y == V.Y; }
	constexpr bool operator!=(const FVector2D& V) const { return X != V.X || Y != V.Y; }
	// Component-wise orderings, as the engine's.
	constexpr bool operator<(const FVector2D& Other) const { return X < Other.X && Y < Other.Y; }
	// Both axes must agree, so (1, 5) and (2, 3) are neither less, greater nor equal. Do not sort
	// by these operators or replace !(A < B) with A >= B.
	constexpr bool operator>(const FVector2D& Other) const { return X > Other.X && Y > Other.Y; }
	constexpr bool operator<=(const FVector2D& Other) const { return X <= Other.X && Y <= Other.Y; }
	constexpr bool operator>=(const FVector2D& Other) const { return X >= Other.X && Y >= Other.Y; }

	FVector2D& operator+=(const FVector2D& V)
	{
		X += V.X;
		Y += V.Y;
		return *this;
	}

	FVector2D& operator-=(const FVector2D& V)
	{
		X -= V.X;
		Y -= V.Y;
		return *this;
	}

	FVector2D& operator*=(float Scale)
	{
		X *= Scale;
		Y *= Scale;
		return *this;
	}

	FVector2D& operator/=(float V)
	{
		const float RV = 1.0f / V;
		X *= RV;
		Y *= RV;
		return *this;
	}

	FVector2D& operator*=(const FVector2D& V)
	{
		X *= V.X;
		Y *= V.Y;
		return *this;
	}

	// The named forms avoid a precedence trap: | and ^ bind more loosely than + and the
	// comparisons, so A | B > 0 is parsed as A | (B > 0).
	static constexpr float DotProduct(const FVector2D& A, const FVector2D& B) { return A | B; }
	static constexpr float CrossProduct(const FVector2D& A, const FVector2D& B) { return A ^ B; }
	static constexpr float DistSquared(const FVector2D& A, const FVector2D& B)
	{
		// From (1, 2) to (4, 6) this is 9 + 16 = 25, and Distance gives 5. Compare against a
		// squared radius to save the root.
		return FMath::Square(B.X - A.X) + FMath::Square(B.Y - A.Y);
	}
	static float Distance(const FVector2D& A, const FVector2D& B) { return FMath::Sqrt(DistSquared(A, B)); }

	bool Equals(const FVector2D& V, float Tolerance = KINDA_SMALL_NUMBER) const
	{
		// The tolerance applies to each axis separately and is inclusive, so the accepted area is
		// a square around V, not a circle.
		return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance;
	}

	void Set(float InX, float InY)
	{
		X = InX;
		Y = InY;
	}

	constexpr float GetMax() const { return FMath::Max(X, Y); }
	constexpr float GetMin() const { return FMath::Min(X, Y); }
	// Compares magnitudes: (-5, 3) gives 5 here but 3 from GetMax.
	constexpr float GetAbsMax() const { return FMath::Max(FMath::Abs(X), FMath::Abs(Y)); }
	constexpr FVector2D GetAbs() const { return FVector2D(FMath::Abs(X), FMath::Abs(Y)); }
	constexpr FVector2D ComponentMax(const FVector2D& Other) const { return FVector2D(FMath::Max(X, Other.X), FMath::Max(Y, Other.Y)); }
	constexpr FVector2D ComponentMin(const FVector2D& Other) const { return FVector2D(FMath::Min(X, Other.X), FMath::Min(Y, Other.Y)); }
	FVector2D ClampAxes(float MinAxisVal, float MaxAxisVal) const
	{
		return FVector2D(FMath::Clamp(X, MinAxisVal, MaxAxisVal), FMath::Clamp(Y, MinAxisVal, MaxAxisVal));
	}

	float Size() const { return FMath::Sqrt(X * X + Y * Y); }
	constexpr float SizeSquared() const { return X * X + Y * Y; }
	bool IsNearlyZero(float Tolerance = KINDA_SMALL_NUMBER) const { return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance; }
	constexpr bool IsZero() const { return X == 0.0f && Y == 0.0f; }

	// The unit vector in this direction; zero when the size squared is at or below Tolerance.
	FVector2D GetSafeNormal(float Tolerance = SMALL_NUMBER) const
	{
		// Tolerance is compared with the squared length, so a Tolerance of 0.01 rejects vectors up
		// to 0.1 long.
		const float SquareSum = SizeSquared();
		if (SquareSum > Tolerance)
		{
			// For (3, 4) the squared sum is 25, Scale is 0.2 and the result (0.6, 0.8).
			const float Scale = FMath::InvSqrt(SquareSum);
			return FVector2D(X * Scale, Y * Scale);
		}
		// NaN input also ends here, because its comparison above is false. Normalize stores this
		// zero over the vector, whereas FVector::Normalize leaves a short one unchanged.
		return FVector2D(0.0f, 0.0f);
	}

	// As GetSafeNormal, in place.
	void Normalize(float Tolerance = SMALL_NUMBER) { *this = GetSafeNormal(Tolerance); }

	// Turned by AngleDeg degrees, from X towards Y.
	FVector2D GetRotated(float AngleDeg) const
	{
		float S, C;
		FMath::SinCos(&S, &C, FMath::DegreesToRadians(AngleDeg));
		// Both components need the old X and Y. (1, 0) turned by 90 degrees gives about (0, 1).
		return FVector2D(C * X - S * Y, S * X + C * Y);
	}

	// Rounded to the nearest grid point (halves up).
	FIntPoint IntPoint() const { return FIntPoint(FMath::RoundToInt(X), FMath::RoundToInt(Y)); }
};

// Defined after the struct because a constexpr object of the type needs the complete type; inline
// lets many sources include the definition.
inline constexpr FVector2D FVector2D::ZeroVector(0.0f, 0.0f);
inline constexpr FVector2D FVector2D::UnitVector(1.0f, 1.0f);

inline constexpr FVector2D operator*(float Scale, const FVector2D& V)
{
	return V * Scale;
}
