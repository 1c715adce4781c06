#pragma once

// A 3D vector of floats: positions and offsets in centimetres, velocities in cm/s, directions, scales.
// The world is left-handed with X forward, Y right and Z up.
// Conversions to FRotator and FQuat are declared here and need Math/Rotator.h or Math/Quat.h to be used.

#include "HAL/Platform.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector2D.h"
#include "Misc/AssertionMacros.h"

struct FVector
{
	float X;
	float Y;
	float Z;

	static const FVector ZeroVector;
	static const FVector OneVector;
	// +Z.
	static const FVector UpVector;
	// +X.
	static const FVector ForwardVector;
	// +Y.
	static const FVector RightVector;

	// Leaves the components uninitialised, like the engine.
	FVector() = default;
	constexpr explicit FVector(float InF) : X(InF), Y(InF), Z(InF) {}
	constexpr FVector(float InX, float InY, float InZ) : X(InX), Y(InY), Z(InZ) {}
	constexpr explicit FVector(EForceInit) : X(0.0f), Y(0.0f), Z(0.0f) {}
	constexpr explicit FVector(const FVector2D V, float InZ) : X(V.X), Y(V.Y), Z(InZ) {}

	// Index 0 is X, 1 is Y, 2 is Z.
	float& operator[](int32 Index)
	{
		checkSlow(Index >= 0 && Index < 3);
		return Index == 0 ? X : (Index == 1 ? Y : Z);
	}
	float operator[](int32 Index) const
	{
		checkSlow(Index >= 0 && Index < 3);
		return Index == 0 ? X : (Index == 1 ? Y : Z);
	}

	// Cross product; ForwardVector ^ RightVector is UpVector.
	constexpr FVector operator^(const FVector& V) const { return FVector(Y * V.Z - Z * V.Y, Z * V.X - X * V.Z, X * V.Y - Y * V.X); }
	// Dot product.
	constexpr float operator|(const FVector& V) const { return X * V.X + Y * V.Y + Z * V.Z; }

	static constexpr FVector CrossProduct(const FVector& A, const FVector& B) { return A ^ B; }
	static constexpr float DotProduct(const FVector& A, const FVector& B) { return A | B; }

	constexpr FVector operator+(const FVector& V) const { return FVector(X + V.X, Y + V.Y, Z + V.Z); }
	constexpr FVector operator-(const FVector& V) const { return FVector(X - V.X, Y - V.Y, Z - V.Z); }
	// Component-wise.
	constexpr FVector operator*(const FVector& V) const { return FVector(X * V.X, Y * V.Y, Z * V.Z); }
	constexpr FVector operator/(const FVector& V) const { return FVector(X / V.X, Y / V.Y, Z / V.Z); }
	constexpr FVector operator+(float Bias) const { return FVector(X + Bias, Y + Bias, Z + Bias); }
	constexpr FVector operator-(float Bias) const { return FVector(X - Bias, Y - Bias, Z - Bias); }
	constexpr FVector operator*(float Scale) const { return FVector(X * Scale, Y * Scale, Z * Scale); }
	FVector operator/(float Scale) const
	{
		const float RScale = 1.0f / Scale;
		return FVector(X * RScale, Y * RScale, Z * RScale);
	}
	constexpr FVector operator-() const { return FVector(-X, -Y, -Z); }

	constexpr bool operator==(const FVector& V) const { return X == V.X && Y == V.Y && Z == V.Z; }
	constexpr bool operator!=(const FVector& V) const { return X != V.X || Y != V.Y || Z != V.Z; }

	FVector& operator+=(const FVector& V)
	{
		X += V.X;
		Y += V.Y;
		Z += V.Z;
		return *this;
	}

	FVector& operator-=(const FVector& V)
	{
		X -= V.X;
		Y -= V.Y;
		Z -= V.Z;
		return *this;
	}

	FVector& operator*=(float Scale)
	{
		X *= Scale;
		Y *= Scale;
		Z *= Scale;
		return *this;
	}

	FVector& operator/=(float V)
	{
		const float RV = 1.0f / V;
		X *= RV;
		Y *= RV;
		Z *= RV;
		return *this;
	}

	FVector& operator*=(const FVector& V)
	{
		X *= V.X;
		Y *= V.Y;
		Z *= V.Z;
		return *this;
	}

	FVector& operator/=(const FVector& V)
	{
		X /= V.X;
		Y /= V.Y;
		Z /= V.Z;
		return *this;
	}

	bool Equals(const FVector& V, float Tolerance = KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance && FMath::Abs(Z - V.Z) <= Tolerance;
	}

	bool AllComponentsEqual(float Tolerance = KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X - Y) <= Tolerance && FMath::Abs(X - Z) <= Tolerance && FMath::Abs(Y - Z) <= Tolerance;
	}

	void Set(float InX, float InY, float InZ)
	{
		X = InX;
		Y = InY;
		Z = InZ;
	}

	constexpr float GetMax() const { return FMath::Max3(X, Y, Z); }
	constexpr float GetMin() const { return FMath::Min3(X, Y, Z); }
	constexpr float GetAbsMax() const { return FMath::Max3(FMath::Abs(X), FMath::Abs(Y), FMath::Abs(Z)); }
	constexpr float GetAbsMin() const { return FMath::Min3(FMath::Abs(X), FMath::Abs(Y), FMath::Abs(Z)); }
	constexpr FVector GetAbs() const { return FVector(FMath::Abs(X), FMath::Abs(Y), FMath::Abs(Z)); }
	constexpr FVector ComponentMin(const FVector& Other) const
	{
		return FVector(FMath::Min(X, Other.X), FMath::Min(Y, Other.Y), FMath::Min(Z, Other.Z));
	}
	constexpr FVector ComponentMax(const FVector& Other) const
	{
		return FVector(FMath::Max(X, Other.X), FMath::Max(Y, Other.Y), FMath::Max(Z, Other.Z));
	}
	// -1 or 1 per component; 0 counts as positive.
	constexpr FVector GetSignVector() const
	{
		return FVector(X >= 0.0f ? 1.0f : -1.0f, Y >= 0.0f ? 1.0f : -1.0f, Z >= 0.0f ? 1.0f : -1.0f);
	}

	float Size() const { return FMath::Sqrt(X * X + Y * Y + Z * Z); }
	constexpr float SizeSquared() const { return X * X + Y * Y + Z * Z; }
	// Length ignoring Z.
	float Size2D() const { return FMath::Sqrt(X * X + Y * Y); }
	constexpr float SizeSquared2D() const { return X * X + Y * Y; }

	bool IsNearlyZero(float Tolerance = KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance && FMath::Abs(Z) <= Tolerance;
	}
	constexpr bool IsZero() const { return X == 0.0f && Y == 0.0f && Z == 0.0f; }
	bool IsNormalized() const { return FMath::Abs(1.0f - SizeSquared()) < THRESH_VECTOR_NORMALIZED; }
	bool ContainsNaN() const { return !FMath::IsFinite(X) || !FMath::IsFinite(Y) || !FMath::IsFinite(Z); }

	// Makes this a unit vector; false and unchanged when the size squared is at or below Tolerance.
	bool Normalize(float Tolerance = SMALL_NUMBER)
	{
		const float SquareSum = SizeSquared();
		if (SquareSum > Tolerance)
		{
			*this *= FMath::InvSqrt(SquareSum);
			return true;
		}
		return false;
	}

	// The unit vector in this direction; ZeroVector when the size squared is below Tolerance.
	FVector GetSafeNormal(float Tolerance = SMALL_NUMBER) const
	{
		const float SquareSum = SizeSquared();
		if (SquareSum == 1.0f)
		{
			return *this;
		}
		if (SquareSum < Tolerance)
		{
			return FVector(0.0f, 0.0f, 0.0f);
		}
		return *this * FMath::InvSqrt(SquareSum);
	}

	// The unit vector of X and Y with Z = 0; ZeroVector when that is too short.
	FVector GetSafeNormal2D(float Tolerance = SMALL_NUMBER) const
	{
		const float SquareSum = SizeSquared2D();
		if (SquareSum < Tolerance)
		{
			return FVector(0.0f, 0.0f, 0.0f);
		}
		const float Scale = FMath::InvSqrt(SquareSum);
		return FVector(X * Scale, Y * Scale, 0.0f);
	}

	// This vector shortened to at most MaxSize, direction kept.
	FVector GetClampedToMaxSize(float MaxSize) const
	{
		if (MaxSize < KINDA_SMALL_NUMBER)
		{
			return FVector(0.0f, 0.0f, 0.0f);
		}
		const float VSq = SizeSquared();
		if (VSq > FMath::Square(MaxSize))
		{
			return *this * (MaxSize * FMath::InvSqrt(VSq));
		}
		return *this;
	}

	// The part of this vector along Target (need not be unit length).
	FVector ProjectOnTo(const FVector& Target) const { return Target * ((*this | Target) / (Target | Target)); }

	// Turned AngleDeg degrees about the unit vector Axis: positive from Y towards Z about X, Z towards X about Y,
	// X towards Y about Z (so about UpVector a positive angle turns like a positive yaw).
	FVector RotateAngleAxis(float AngleDeg, const FVector& Axis) const
	{
		float S, C;
		FMath::SinCos(&S, &C, FMath::DegreesToRadians(AngleDeg));
		return *this * C + (Axis ^ *this) * S + Axis * ((Axis | *this) * (1.0f - C));
	}

	static float Dist(const FVector& V1, const FVector& V2) { return FMath::Sqrt(DistSquared(V1, V2)); }
	static float Distance(const FVector& V1, const FVector& V2) { return Dist(V1, V2); }
	static constexpr float DistSquared(const FVector& V1, const FVector& V2)
	{
		return FMath::Square(V2.X - V1.X) + FMath::Square(V2.Y - V1.Y) + FMath::Square(V2.Z - V1.Z);
	}
	static float Dist2D(const FVector& V1, const FVector& V2) { return FMath::Sqrt(DistSquared2D(V1, V2)); }
	static constexpr float DistSquared2D(const FVector& V1, const FVector& V2)
	{
		return FMath::Square(V2.X - V1.X) + FMath::Square(V2.Y - V1.Y);
	}

	// The rotator that points X along this vector: yaw and pitch in degrees, roll 0.
	FRotator Rotation() const;
	FRotator ToOrientationRotator() const;
	FQuat ToOrientationQuat() const;
};

inline constexpr FVector FVector::ZeroVector(0.0f, 0.0f, 0.0f);
inline constexpr FVector FVector::OneVector(1.0f, 1.0f, 1.0f);
inline constexpr FVector FVector::UpVector(0.0f, 0.0f, 1.0f);
inline constexpr FVector FVector::ForwardVector(1.0f, 0.0f, 0.0f);
inline constexpr FVector FVector::RightVector(0.0f, 1.0f, 0.0f);

inline constexpr FVector operator*(float Scale, const FVector& V)
{
	return V * Scale;
}

inline FVector2D::FVector2D(const FVector& V) : X(V.X), Y(V.Y) {}
