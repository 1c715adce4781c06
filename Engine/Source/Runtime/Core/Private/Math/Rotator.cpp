#include "Math/Rotator.h"

#include "Math/Quat.h"

namespace
{
// The images of the unit X, Y and Z axes under the rotator's roll-pitch-yaw rotation.
struct FRotatorAxes
{
	FVector X;
	FVector Y;
	FVector Z;
};

FRotatorAxes MakeAxes(const FRotator& Rotator)
{
	float SP, CP, SY, CY, SR, CR;
	FMath::SinCos(&SP, &CP, FMath::DegreesToRadians(Rotator.Pitch));
	FMath::SinCos(&SY, &CY, FMath::DegreesToRadians(Rotator.Yaw));
	FMath::SinCos(&SR, &CR, FMath::DegreesToRadians(Rotator.Roll));
	return FRotatorAxes{FVector(CP * CY, CP * SY, SP), FVector(SR * SP * CY - CR * SY, SR * SP * SY + CR * CY, -SR * CP),
	                    FVector(-(CR * SP * CY + SR * SY), CY * SR - CR * SP * SY, CR * CP)};
}
} // namespace

// Yaw about +Z, pitch about -Y and roll about -X (right-handed quaternion axes), composed yaw * pitch * roll.
FQuat FRotator::Quaternion() const
{
	const float HalfDegToRad = PI / 360.0f;
	float SP, CP, SY, CY, SR, CR;
	FMath::SinCos(&SP, &CP, Pitch * HalfDegToRad);
	FMath::SinCos(&SY, &CY, Yaw * HalfDegToRad);
	FMath::SinCos(&SR, &CR, Roll * HalfDegToRad);
	return FQuat(CR * SP * SY - SR * CP * CY, -CR * SP * CY - SR * CP * SY, CR * CP * SY - SR * SP * CY, CR * CP * CY + SR * SP * SY);
}

FRotator FRotator::GetInverse() const
{
	return Quaternion().Inverse().Rotator();
}

FVector FRotator::RotateVector(const FVector& V) const
{
	const FRotatorAxes Axes = MakeAxes(*this);
	return Axes.X * V.X + Axes.Y * V.Y + Axes.Z * V.Z;
}

FVector FRotator::UnrotateVector(const FVector& V) const
{
	const FRotatorAxes Axes = MakeAxes(*this);
	return FVector(Axes.X | V, Axes.Y | V, Axes.Z | V);
}
