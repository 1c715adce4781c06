#pragma once

// A rotation as a unit quaternion (X, Y, Z vector part, W scalar part).
// Products compose like the engine's: (A * B) rotates by B first, then by A, so
// (A * B).RotateVector(V) == A.RotateVector(B.RotateVector(V)).
// The axis-angle constructor takes radians, right-handed about the axis: about UpVector a positive angle
// turns X towards Y like a positive yaw, while about RightVector it lowers X, the opposite of a positive pitch.

#include "HAL/Platform.h"
#include "Math/Rotator.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

struct FQuat
{
	float X;
	float Y;
	float Z;
	float W;

	static const FQuat Identity;

	// Leaves the components uninitialised, like the engine.
	FQuat() = default;
	constexpr FQuat(float InX, float InY, float InZ, float InW) : X(InX), Y(InY), Z(InZ), W(InW) {}
	// ForceInitToZero gives all zeros, ForceInit the identity.
	constexpr explicit FQuat(EForceInit ZeroOrNot) : X(0.0f), Y(0.0f), Z(0.0f), W(ZeroOrNot == ForceInitToZero ? 0.0f : 1.0f) {}
	explicit FQuat(const FRotator& R) { *this = R.Quaternion(); }

	// AngleRad radians about Axis, which must be a unit vector.
	FQuat(FVector Axis, float AngleRad)
	{
		float S, C;
		FMath::SinCos(&S, &C, 0.5f * AngleRad);
		X = Axis.X * S;
		Y = Axis.Y * S;
		Z = Axis.Z * S;
		W = C;
	}

	// Rotation by Q first, then by this.
	constexpr FQuat operator*(const FQuat& Q) const
	{
		return FQuat(W * Q.X + X * Q.W + Y * Q.Z - Z * Q.Y, W * Q.Y - X * Q.Z + Y * Q.W + Z * Q.X, W * Q.Z + X * Q.Y - Y * Q.X + Z * Q.W,
		             W * Q.W - X * Q.X - Y * Q.Y - Z * Q.Z);
	}

	FQuat& operator*=(const FQuat& Q)
	{
		*this = *this * Q;
		return *this;
	}

	// Same as RotateVector.
	FVector operator*(const FVector& V) const { return RotateVector(V); }

	// Component-wise arithmetic, for blending; the result is generally not a unit quaternion.
	constexpr FQuat operator+(const FQuat& Q) const { return FQuat(X + Q.X, Y + Q.Y, Z + Q.Z, W + Q.W); }
	constexpr FQuat operator-(const FQuat& Q) const { return FQuat(X - Q.X, Y - Q.Y, Z - Q.Z, W - Q.W); }
	constexpr FQuat operator*(float Scale) const { return FQuat(X * Scale, Y * Scale, Z * Scale, W * Scale); }
	constexpr FQuat operator/(float Scale) const { return FQuat(X / Scale, Y / Scale, Z / Scale, W / Scale); }
	// 4D dot product.
	constexpr float operator|(const FQuat& Q) const { return X * Q.X + Y * Q.Y + Z * Q.Z + W * Q.W; }

	// Exact comparison of the components; see Equals for the same rotation.
	constexpr bool operator==(const FQuat& Q) const { return X == Q.X && Y == Q.Y && Z == Q.Z && W == Q.W; }
	constexpr bool operator!=(const FQuat& Q) const { return !(*this == Q); }

	// The same rotation within Tolerance per component; Q and -Q are the same rotation.
	bool Equals(const FQuat& Q, float Tolerance = KINDA_SMALL_NUMBER) const
	{
		return (FMath::Abs(X - Q.X) <= Tolerance && FMath::Abs(Y - Q.Y) <= Tolerance && FMath::Abs(Z - Q.Z) <= Tolerance &&
		        FMath::Abs(W - Q.W) <= Tolerance) ||
		       (FMath::Abs(X + Q.X) <= Tolerance && FMath::Abs(Y + Q.Y) <= Tolerance && FMath::Abs(Z + Q.Z) <= Tolerance &&
		        FMath::Abs(W + Q.W) <= Tolerance);
	}

	bool IsIdentity(float Tolerance = SMALL_NUMBER) const { return Equals(Identity, Tolerance); }

	constexpr float SizeSquared() const { return X * X + Y * Y + Z * Z + W * W; }
	float Size() const { return FMath::Sqrt(SizeSquared()); }
	bool IsNormalized() const { return FMath::Abs(1.0f - SizeSquared()) < THRESH_QUAT_NORMALIZED; }
	bool ContainsNaN() const { return !FMath::IsFinite(X) || !FMath::IsFinite(Y) || !FMath::IsFinite(Z) || !FMath::IsFinite(W); }

	// Scales to unit length; becomes Identity when the size squared is below Tolerance.
	void Normalize(float Tolerance = SMALL_NUMBER)
	{
		const float SquareSum = SizeSquared();
		if (SquareSum >= Tolerance)
		{
			const float Scale = FMath::InvSqrt(SquareSum);
			X *= Scale;
			Y *= Scale;
			Z *= Scale;
			W *= Scale;
		}
		else
		{
			*this = Identity;
		}
	}

	FQuat GetNormalized(float Tolerance = SMALL_NUMBER) const
	{
		FQuat Result = *this;
		Result.Normalize(Tolerance);
		return Result;
	}

	// The opposite rotation; expects a unit quaternion.
	constexpr FQuat Inverse() const { return FQuat(-X, -Y, -Z, W); }

	// V turned by this rotation.
	FVector RotateVector(const FVector& V) const
	{
		const FVector Q(X, Y, Z);
		const FVector T = (Q ^ V) * 2.0f;
		return V + T * W + (Q ^ T);
	}

	// V turned by the inverse of this rotation.
	FVector UnrotateVector(const FVector& V) const
	{
		const FVector Q(-X, -Y, -Z);
		const FVector T = (Q ^ V) * 2.0f;
		return V + T * W + (Q ^ T);
	}

	// The rotated unit axes: forward (X), right (Y) and up (Z).
	FVector GetAxisX() const { return RotateVector(FVector(1.0f, 0.0f, 0.0f)); }
	FVector GetAxisY() const { return RotateVector(FVector(0.0f, 1.0f, 0.0f)); }
	FVector GetAxisZ() const { return RotateVector(FVector(0.0f, 0.0f, 1.0f)); }
	FVector GetForwardVector() const { return GetAxisX(); }
	FVector GetRightVector() const { return GetAxisY(); }
	FVector GetUpVector() const { return GetAxisZ(); }
	FVector Vector() const { return GetAxisX(); }

	// Rotation angle in radians, 0..2 PI.
	float GetAngle() const { return 2.0f * FMath::Acos(W); }

	// The unit rotation axis; X when the angle is too small to tell.
	FVector GetRotationAxis() const
	{
		const float S = FMath::Sqrt(FMath::Max(1.0f - W * W, 0.0f));
		if (S >= 0.0001f)
		{
			return FVector(X / S, Y / S, Z / S);
		}
		return FVector(1.0f, 0.0f, 0.0f);
	}

	// Axis as GetRotationAxis, Angle in radians as GetAngle.
	void ToAxisAndAngle(FVector& Axis, float& Angle) const
	{
		Angle = GetAngle();
		Axis = GetRotationAxis();
	}

	// The angle in radians of the rotation that takes this one to Q.
	float AngularDistance(const FQuat& Q) const
	{
		const float InnerProd = *this | Q;
		return FMath::Acos(2.0f * InnerProd * InnerProd - 1.0f);
	}

	// The same rotation as angles in degrees. Near pitch +-90 only yaw minus (or plus) roll is defined;
	// the angles returned then still give this rotation.
	FRotator Rotator() const;

	// Spherical interpolation along the shorter arc: Quat1 at Slerp 0, Quat2 at 1; the result is normalised.
	static FQuat Slerp(const FQuat& Quat1, const FQuat& Quat2, float Slerp);
	// As Slerp without the final normalisation.
	static FQuat Slerp_NotNormalized(const FQuat& Quat1, const FQuat& Quat2, float Slerp);
	// The rotation taking unit vector Normal1 onto unit vector Normal2 along the shortest arc.
	static FQuat FindBetweenNormals(const FVector& Normal1, const FVector& Normal2);
	// As FindBetweenNormals for vectors of any non-zero length.
	static FQuat FindBetweenVectors(const FVector& Vector1, const FVector& Vector2);
};

inline constexpr FQuat FQuat::Identity(0.0f, 0.0f, 0.0f, 1.0f);

inline FRotator::FRotator(const FQuat& Quat)
{
	*this = Quat.Rotator();
}

inline FQuat FVector::ToOrientationQuat() const
{
	return Rotation().Quaternion();
}
