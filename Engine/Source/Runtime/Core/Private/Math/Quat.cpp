#include "Math/Quat.h"

namespace
{
// Above this, |sin(pitch)| / 2 is treated as pitch +-90 (within about 0.08 degrees of it), where yaw and roll
// share one degree of freedom.
const float SingularityThreshold = 0.4999995f;
} // namespace

FRotator FQuat::Rotator() const
{
	// Taken from the rotation's image of X (giving pitch and yaw) and the Z components of the images of Y and Z (roll).
	const float SingularityTest = Z * X - W * Y;
	const float YawY = 2.0f * (W * Z + X * Y);
	const float YawX = 1.0f - 2.0f * (FMath::Square(Y) + FMath::Square(Z));
	const float Yaw = FMath::RadiansToDegrees(FMath::Atan2(YawY, YawX));

	if (SingularityTest < -SingularityThreshold)
	{
		return FRotator(-90.0f, Yaw, FRotator::NormalizeAxis(-Yaw - FMath::RadiansToDegrees(2.0f * FMath::Atan2(X, W))));
	}
	if (SingularityTest > SingularityThreshold)
	{
		return FRotator(90.0f, Yaw, FRotator::NormalizeAxis(Yaw - FMath::RadiansToDegrees(2.0f * FMath::Atan2(X, W))));
	}
	// Pitch from its sine and cosine together stays accurate close to +-90, where asin alone loses digits.
	const float Pitch = FMath::RadiansToDegrees(FMath::Atan2(2.0f * SingularityTest, FMath::Sqrt(YawY * YawY + YawX * YawX)));
	const float Roll = FMath::RadiansToDegrees(FMath::Atan2(-2.0f * (W * X + Y * Z), 1.0f - 2.0f * (FMath::Square(X) + FMath::Square(Y))));
	return FRotator(Pitch, Yaw, Roll);
}

FQuat FQuat::Slerp_NotNormalized(const FQuat& Quat1, const FQuat& Quat2, float Slerp)
{
	const float RawCosom = Quat1 | Quat2;
	// Q and -Q are the same rotation; going towards the nearer one takes the shorter arc.
	const float Cosom = FMath::Abs(RawCosom);

	float Scale0;
	float Scale1;
	if (Cosom < 0.9999f)
	{
		const float Omega = FMath::Acos(Cosom);
		const float InvSin = 1.0f / FMath::Sin(Omega);
		Scale0 = FMath::Sin((1.0f - Slerp) * Omega) * InvSin;
		Scale1 = FMath::Sin(Slerp * Omega) * InvSin;
	}
	else
	{
		// Nearly the same rotation: linear blending is as good and avoids dividing by sin(0).
		Scale0 = 1.0f - Slerp;
		Scale1 = Slerp;
	}
	if (RawCosom < 0.0f)
	{
		Scale1 = -Scale1;
	}
	return Quat1 * Scale0 + Quat2 * Scale1;
}

FQuat FQuat::Slerp(const FQuat& Quat1, const FQuat& Quat2, float Slerp)
{
	return Slerp_NotNormalized(Quat1, Quat2, Slerp).GetNormalized();
}

FQuat FQuat::FindBetweenNormals(const FVector& Normal1, const FVector& Normal2)
{
	// (sin(angle) * axis, 1 + cos(angle)) normalised is the half-angle quaternion of that turn.
	const float W = 1.0f + (Normal1 | Normal2);
	FQuat Result;
	if (W >= 1e-6f)
	{
		const FVector Axis = Normal1 ^ Normal2;
		Result = FQuat(Axis.X, Axis.Y, Axis.Z, W);
	}
	else
	{
		// Opposite vectors: half a turn about any axis perpendicular to Normal1.
		Result = FMath::Abs(Normal1.X) > FMath::Abs(Normal1.Y) ? FQuat(-Normal1.Z, 0.0f, Normal1.X, 0.0f)
		                                                       : FQuat(0.0f, -Normal1.Z, Normal1.Y, 0.0f);
	}
	Result.Normalize();
	return Result;
}

FQuat FQuat::FindBetweenVectors(const FVector& Vector1, const FVector& Vector2)
{
	return FindBetweenNormals(Vector1.GetSafeNormal(), Vector2.GetSafeNormal());
}
