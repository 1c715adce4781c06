#pragma once

// An orientation as three angles in degrees, as the engine has it:
//  Yaw   about Z (up), positive turns X (forward) towards Y (right);
//  Pitch about Y, positive raises X towards Z (nose up);
//  Roll  about X, positive lowers Y towards -Z (right side down).
// Applied roll first, then pitch, then yaw. Angles are not kept in any range unless normalised.
// Conversions to FQuat need Math/Quat.h to be used.

#include "HAL/Platform.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

struct FRotator
{
	float Pitch;
	float Yaw;
	float Roll;

	static const FRotator ZeroRotator;

	// Leaves the angles uninitialised, like the engine.
	FRotator() = default;
	constexpr explicit FRotator(float InF) : Pitch(InF), Yaw(InF), Roll(InF) {}
	constexpr FRotator(float InPitch, float InYaw, float InRoll) : Pitch(InPitch), Yaw(InYaw), Roll(InRoll) {}
	constexpr explicit FRotator(EForceInit) : Pitch(0.0f), Yaw(0.0f), Roll(0.0f) {}
	explicit FRotator(const FQuat& Quat);

	constexpr FRotator operator+(const FRotator& R) const { return FRotator(Pitch + R.Pitch, Yaw + R.Yaw, Roll + R.Roll); }
	constexpr FRotator operator-(const FRotator& R) const { return FRotator(Pitch - R.Pitch, Yaw - R.Yaw, Roll - R.Roll); }
	constexpr FRotator operator*(float Scale) const { return FRotator(Pitch * Scale, Yaw * Scale, Roll * Scale); }
	constexpr FRotator operator-() const { return FRotator(-Pitch, -Yaw, -Roll); }

	FRotator& operator+=(const FRotator& R)
	{
		Pitch += R.Pitch;
		Yaw += R.Yaw;
		Roll += R.Roll;
		return *this;
	}

	FRotator& operator-=(const FRotator& R)
	{
		Pitch -= R.Pitch;
		Yaw -= R.Yaw;
		Roll -= R.Roll;
		return *this;
	}

	FRotator& operator*=(float Scale)
	{
		Pitch *= Scale;
		Yaw *= Scale;
		Roll *= Scale;
		return *this;
	}

	// Exact comparison of the stored angles; see Equals for the same orientation.
	constexpr bool operator==(const FRotator& R) const { return Pitch == R.Pitch && Yaw == R.Yaw && Roll == R.Roll; }
	constexpr bool operator!=(const FRotator& R) const { return !(*this == R); }

	// Each angle within Tolerance degrees of the other's, whole turns apart counting as equal.
	bool Equals(const FRotator& R, float Tolerance = KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(NormalizeAxis(Pitch - R.Pitch)) <= Tolerance && FMath::Abs(NormalizeAxis(Yaw - R.Yaw)) <= Tolerance &&
		       FMath::Abs(NormalizeAxis(Roll - R.Roll)) <= Tolerance;
	}

	bool IsNearlyZero(float Tolerance = KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(NormalizeAxis(Pitch)) <= Tolerance && FMath::Abs(NormalizeAxis(Yaw)) <= Tolerance &&
		       FMath::Abs(NormalizeAxis(Roll)) <= Tolerance;
	}

	bool IsZero() const { return ClampAxis(Pitch) == 0.0f && ClampAxis(Yaw) == 0.0f && ClampAxis(Roll) == 0.0f; }
	bool ContainsNaN() const { return !FMath::IsFinite(Pitch) || !FMath::IsFinite(Yaw) || !FMath::IsFinite(Roll); }

	FRotator Add(float DeltaPitch, float DeltaYaw, float DeltaRoll)
	{
		Pitch += DeltaPitch;
		Yaw += DeltaYaw;
		Roll += DeltaRoll;
		return *this;
	}

	// An angle in degrees brought into 0..360 (360 excluded).
	static float ClampAxis(float Angle)
	{
		Angle = FMath::Fmod(Angle, 360.0f);
		if (Angle < 0.0f)
		{
			Angle += 360.0f;
		}
		// A tiny negative angle plus 360 rounds to 360 in float.
		return Angle >= 360.0f ? 0.0f : Angle;
	}

	// An angle in degrees brought into -180..180 (-180 excluded).
	static float NormalizeAxis(float Angle)
	{
		Angle = ClampAxis(Angle);
		return Angle > 180.0f ? Angle - 360.0f : Angle;
	}

	// Every angle in 0..360.
	FRotator Clamp() const { return FRotator(ClampAxis(Pitch), ClampAxis(Yaw), ClampAxis(Roll)); }

	// Every angle in -180..180.
	void Normalize()
	{
		Pitch = NormalizeAxis(Pitch);
		Yaw = NormalizeAxis(Yaw);
		Roll = NormalizeAxis(Roll);
	}

	FRotator GetNormalized() const
	{
		FRotator Rotator = *this;
		Rotator.Normalize();
		return Rotator;
	}

	// Every angle in 0..360.
	FRotator GetDenormalized() const { return Clamp(); }

	// The unit vector X is turned into: where this orientation points.
	FVector Vector() const
	{
		float SP, CP, SY, CY;
		FMath::SinCos(&SP, &CP, FMath::DegreesToRadians(Pitch));
		FMath::SinCos(&SY, &CY, FMath::DegreesToRadians(Yaw));
		return FVector(CP * CY, CP * SY, SP);
	}

	FQuat Quaternion() const;

	// The opposite orientation: Quaternion().Inverse() expressed as angles.
	FRotator GetInverse() const;

	// From local to world: V turned by this orientation.
	FVector RotateVector(const FVector& V) const;
	// From world to local: the inverse of RotateVector.
	FVector UnrotateVector(const FVector& V) const;

	// (Roll, Pitch, Yaw), the order of rotations about X, Y and Z.
	constexpr FVector Euler() const { return FVector(Roll, Pitch, Yaw); }
	static constexpr FRotator MakeFromEuler(const FVector& Euler) { return FRotator(Euler.Y, Euler.Z, Euler.X); }
};

inline constexpr FRotator FRotator::ZeroRotator(0.0f, 0.0f, 0.0f);

inline FRotator FVector::Rotation() const
{
	const float PitchRadians = FMath::Atan2(Z, FMath::Sqrt(X * X + Y * Y));
	const float YawRadians = FMath::Atan2(Y, X);
	return FRotator(FMath::RadiansToDegrees(PitchRadians), FMath::RadiansToDegrees(YawRadians), 0.0f);
}

inline FRotator FVector::ToOrientationRotator() const
{
	return Rotation();
}
