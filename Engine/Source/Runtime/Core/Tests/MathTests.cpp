/*
 * Fixes the conventions of the math, colour, margin and box types with known numbers: X is
 * forward, Y right and Z up, FRotator takes pitch, yaw and roll in degrees, and quaternion
 * axis-angle input is in radians. Many tests loop over a table of inputs and expected results,
 * then check identities such as a rotation followed by its inverse. Rotations are compared mainly
 * through ExpectSameRotation, because a quaternion and its negation turn vectors alike though
 * their components differ. The random tests share generator state outside themselves, so each
 * seeds it before drawing.
 */
#include "Math/UnrealMath.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// The tolerance is absolute and applies to each component, so callers with large coordinates may
// need a looser one to allow for float rounding.
void ExpectVectorNear(const FVector& Actual, const FVector& Expected, float Tolerance = 1e-4f)
{
	EXPECT_NEAR(Actual.X, Expected.X, Tolerance);
	EXPECT_NEAR(Actual.Y, Expected.Y, Tolerance);
	EXPECT_NEAR(Actual.Z, Expected.Z, Tolerance);
}

// The same rotation, judged by where it sends the three axes.
void ExpectSameRotation(const FQuat& Actual, const FQuat& Expected, float Tolerance = 1e-4f)
{
	ExpectVectorNear(Actual.GetAxisX(), Expected.GetAxisX(), Tolerance);
	ExpectVectorNear(Actual.GetAxisY(), Expected.GetAxisY(), Tolerance);
	ExpectVectorNear(Actual.GetAxisZ(), Expected.GetAxisZ(), Tolerance);
}
} // namespace

TEST(MathUtility, ClampAtAndBeyondTheBounds)
{
	struct FCase
	{
		float Value;
		float Expected;
	};
	// Both bounds belong to the range, and values on them or inside it come back exactly.
	const FCase Cases[] = {{-1.0f, 0.0f}, {0.0f, 0.0f}, {0.25f, 0.25f}, {1.0f, 1.0f}, {7.0f, 1.0f}};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(FMath::Clamp(Case.Value, 0.0f, 1.0f), Case.Expected) << Case.Value;
	}
	EXPECT_EQ(FMath::Clamp(5, 1, 3), 3);
	EXPECT_EQ(FMath::Clamp(-5, 1, 3), 1);
}

TEST(MathUtility, LerpEndsMiddleAndExtrapolation)
{
	EXPECT_EQ(FMath::Lerp(10.0f, 20.0f, 0.0f), 10.0f);
	EXPECT_EQ(FMath::Lerp(10.0f, 20.0f, 1.0f), 20.0f);
	EXPECT_EQ(FMath::Lerp(10.0f, 20.0f, 0.5f), 15.0f);
	// The factor is not clamped: 2 gives 10 + 2 * 10 = 30 and -1 gives 10 - 10 = 0.
	EXPECT_EQ(FMath::Lerp(10.0f, 20.0f, 2.0f), 30.0f);
	EXPECT_EQ(FMath::Lerp(10.0f, 20.0f, -1.0f), 0.0f);
	ExpectVectorNear(FMath::Lerp(FVector(0.0f, 0.0f, 0.0f), FVector(2.0f, 4.0f, -6.0f), 0.5f), FVector(1.0f, 2.0f, -3.0f));
}

TEST(MathUtility, RoundingOfHalvesAndNegatives)
{
	struct FCase
	{
		float Value;
		int32 Floor;
		int32 Ceil;
		int32 Round;
		int32 Trunc;
	};
	// Round sends halves upwards, like the floor of the value plus 0.5: 0.5 gives 1, -0.5 gives 0
	// and -1.5 gives -1. Trunc drops the fraction towards zero, so -2.51 gives -2 where Floor
	// gives -3.
	const FCase Cases[] = {
	    {0.5f, 0, 1, 1, 0},  {-0.5f, -1, 0, 0, 0},     {-1.5f, -2, -1, -1, -1},
	    {2.49f, 2, 3, 2, 2}, {-2.51f, -3, -2, -3, -2}, {3.0f, 3, 3, 3, 3},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(FMath::FloorToInt(Case.Value), Case.Floor) << Case.Value;
		EXPECT_EQ(FMath::CeilToInt(Case.Value), Case.Ceil) << Case.Value;
		EXPECT_EQ(FMath::RoundToInt(Case.Value), Case.Round) << Case.Value;
		EXPECT_EQ(FMath::TruncToInt(Case.Value), Case.Trunc) << Case.Value;
	}
	// The fraction is measured up from the floor: -0.25 - (-1) = 0.75, so it is not negative for
	// negative input.
	EXPECT_FLOAT_EQ(FMath::Frac(-0.25f), 0.75f);
}

TEST(MathUtility, FmodKeepsTheSignOfTheDividendAndSurvivesZero)
{
	EXPECT_FLOAT_EQ(FMath::Fmod(370.0f, 360.0f), 10.0f);
	EXPECT_FLOAT_EQ(FMath::Fmod(-370.0f, 360.0f), -10.0f);
	// The standard fmod gives NaN for a zero divisor; this one gives 0.
	EXPECT_EQ(FMath::Fmod(5.0f, 0.0f), 0.0f);
}

TEST(MathUtility, InverseTrigClampsRoundingNoise)
{
	// Rounding can push a computed sine or cosine just past 1, where the standard functions return
	// NaN. The input is brought back to the bound instead.
	EXPECT_FLOAT_EQ(FMath::Asin(1.0000001f), HALF_PI);
	EXPECT_FLOAT_EQ(FMath::Acos(-1.0000001f), PI);
}

TEST(MathUtility, MappedRangeClampsToTheOutput)
{
	struct FCase
	{
		FVector2D In;
		FVector2D Out;
		float Value;
		float Expected;
	};
	// Either range may run downwards: for input 100 to 0 the value 25 is (25 - 100) / (0 - 100) =
	// 0.75 of the way, giving 7.5. An input range of zero width has no such fraction, so a value
	// at 5 takes the upper output, 4, and a value below it the lower, 2.
	const FCase Cases[] = {
	    {FVector2D(0.0f, 100.0f), FVector2D(0.0f, 1.0f), 50.0f, 0.5f},  {FVector2D(0.0f, 100.0f), FVector2D(0.0f, 1.0f), -10.0f, 0.0f},
	    {FVector2D(0.0f, 100.0f), FVector2D(0.0f, 1.0f), 150.0f, 1.0f}, {FVector2D(0.0f, 100.0f), FVector2D(1.0f, 0.0f), 25.0f, 0.75f},
	    {FVector2D(100.0f, 0.0f), FVector2D(0.0f, 10.0f), 25.0f, 7.5f}, {FVector2D(5.0f, 5.0f), FVector2D(2.0f, 4.0f), 5.0f, 4.0f},
	    {FVector2D(5.0f, 5.0f), FVector2D(2.0f, 4.0f), 4.0f, 2.0f},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_FLOAT_EQ(FMath::GetMappedRangeValueClamped(Case.In, Case.Out, Case.Value), Case.Expected) << Case.Value;
	}
	// Twice the input range gives twice the output range, 200, with no clamping.
	EXPECT_FLOAT_EQ(FMath::GetMappedRangeValueUnclamped(FVector2D(0.0f, 10.0f), FVector2D(0.0f, 100.0f), 20.0f), 200.0f);
}

TEST(MathUtility, FInterpToStepsAndSnaps)
{
	struct FCase
	{
		float Current;
		float Target;
		float DeltaTime;
		float Speed;
		float Expected;
	};
	// One step covers DeltaTime * Speed of the remaining distance: 0.1 * 5 = 0.5 of 100 gives 50.
	// The share is capped at 1, so a one-second step at speed 5 lands on the target instead of
	// passing it. A speed of zero or less jumps straight there, and a gap as small as 0.00005 is
	// closed at once rather than by a tenth.
	const FCase Cases[] = {
	    {0.0f, 100.0f, 0.1f, 0.0f, 100.0f},  {0.0f, 100.0f, 0.1f, -1.0f, 100.0f},
	    {0.0f, 100.0f, 0.1f, 5.0f, 50.0f},   {1000.0f, 2000.0f, 1.0f / 60.0f, 10.0f, 1000.0f + 1000.0f / 6.0f},
	    {0.0f, 100.0f, 1.0f, 5.0f, 100.0f},  {10.0f, 10.00005f, 0.1f, 1.0f, 10.00005f},
	    {0.0f, -40.0f, 0.25f, 2.0f, -20.0f},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_FLOAT_EQ(FMath::FInterpTo(Case.Current, Case.Target, Case.DeltaTime, Case.Speed), Case.Expected)
		    << Case.Current << " -> " << Case.Target;
	}
}

TEST(MathUtility, InterpolatingVectorsAndRotators)
{
	ExpectVectorNear(FMath::VInterpTo(FVector(0.0f, 0.0f, 0.0f), FVector(100.0f, 0.0f, -50.0f), 0.1f, 5.0f), FVector(50.0f, 0.0f, -25.0f));
	// Across the +-180 seam the short way is 20 degrees, not 340.
	const FRotator Step = FMath::RInterpTo(FRotator(0.0f, 170.0f, 0.0f), FRotator(0.0f, -170.0f, 0.0f), 0.1f, 5.0f);
	// Half of the 20 degrees from 170 gives 180. Equals ignores whole turns, so a result of -180
	// would pass as well.
	EXPECT_TRUE(Step.Equals(FRotator(0.0f, 180.0f, 0.0f), 1e-3f)) << Step.Yaw;
}

TEST(MathUtility, RandomStreamIsDeterministicAndInRange)
{
	FMath::RandInit(1234);
	float First[8];
	for (float& Value : First)
	{
		Value = FMath::FRand();
	}
	// Seeding again must replay the same eight values exactly, hence the exact comparison.
	FMath::RandInit(1234);
	for (float Value : First)
	{
		EXPECT_EQ(FMath::FRand(), Value);
	}
	FMath::RandInit(1235);
	EXPECT_NE(FMath::FRand(), First[0]);

	bool bSeenMin = false;
	bool bSeenMax = false;
	// RandRange includes both ends, so six values are possible. With 2000 draws it is very
	// unlikely that an end never appears.
	for (int32 Index = 0; Index < 2000; ++Index)
	{
		const int32 Value = FMath::RandRange(-2, 3);
		ASSERT_GE(Value, -2);
		ASSERT_LE(Value, 3);
		bSeenMin |= Value == -2;
		bSeenMax |= Value == 3;
		const float Unit = FMath::FRand();
		ASSERT_GE(Unit, 0.0f);
		// FRand excludes 1, but FRandRange may touch its upper end, so the check below allows 20.
		ASSERT_LT(Unit, 1.0f);
		const float Ranged = FMath::FRandRange(10.0f, 20.0f);
		ASSERT_GE(Ranged, 10.0f);
		ASSERT_LE(Ranged, 20.0f);
	}
	EXPECT_TRUE(bSeenMin);
	EXPECT_TRUE(bSeenMax);
	EXPECT_EQ(FMath::RandRange(7, 7), 7);
}

TEST(MathUtility, SeededStreamIsIndependentOfTheMainOne)
{
	FMath::SRandInit(99);
	const float A = FMath::SRand();
	FMath::SRandInit(99);
	// Seeding and drawing from the main stream between SRandInit and SRand must leave the seeded
	// stream where it was.
	FMath::RandInit(5);
	FMath::FRand();
	EXPECT_EQ(FMath::SRand(), A);
}

TEST(Vector, CrossAndDotFollowTheEngineAxes)
{
	// ^ is the cross product and | the dot product. X ^ Y = Z and the pairs follow in a cycle;
	// swapping the operands would flip the sign.
	EXPECT_EQ(FVector::ForwardVector ^ FVector::RightVector, FVector::UpVector);
	EXPECT_EQ(FVector::RightVector ^ FVector::UpVector, FVector::ForwardVector);
	EXPECT_EQ(FVector::CrossProduct(FVector::UpVector, FVector::ForwardVector), FVector::RightVector);
	// 4 - 10 + 18 = 12.
	EXPECT_EQ(FVector(1.0f, 2.0f, 3.0f) | FVector(4.0f, -5.0f, 6.0f), 12.0f);
}

TEST(Vector, SizesAndNormals)
{
	// 9 + 16 + 144 = 169, so the length is 13; the 2D forms leave out Z and give 25 and 5.
	const FVector V(3.0f, 4.0f, 12.0f);
	EXPECT_FLOAT_EQ(V.Size(), 13.0f);
	EXPECT_FLOAT_EQ(V.SizeSquared(), 169.0f);
	EXPECT_FLOAT_EQ(V.Size2D(), 5.0f);
	EXPECT_FLOAT_EQ(V.SizeSquared2D(), 25.0f);
	ExpectVectorNear(V.GetSafeNormal(), FVector(3.0f, 4.0f, 12.0f) / 13.0f, 1e-6f);
	// Too short to give a reliable direction, so the result is the zero vector instead of a
	// division by almost nothing.
	EXPECT_EQ(FVector(1e-5f, 0.0f, 0.0f).GetSafeNormal(), FVector::ZeroVector);

	FVector Tiny(1e-5f, 0.0f, 0.0f);
	// Normalize reports failure and leaves the vector as it was, unlike GetSafeNormal, which
	// returns zero.
	EXPECT_FALSE(Tiny.Normalize());
	EXPECT_EQ(Tiny, FVector(1e-5f, 0.0f, 0.0f));
	FVector Long(0.0f, -20.0f, 0.0f);
	EXPECT_TRUE(Long.Normalize());
	EXPECT_EQ(Long, FVector(0.0f, -1.0f, 0.0f));

	EXPECT_FLOAT_EQ(FVector::Dist(FVector(1.0f, 1.0f, 1.0f), FVector(4.0f, 5.0f, 1.0f)), 5.0f);
	EXPECT_FLOAT_EQ(FVector::DistSquared(FVector(1.0f, 1.0f, 1.0f), FVector(4.0f, 5.0f, 1.0f)), 25.0f);
	// IsNearlyZero allows a small tolerance, while IsZero needs exact zeros. Equals also has a
	// default tolerance, which accepts a difference of 0.00001 and rejects 0.001.
	EXPECT_TRUE(FVector(1e-5f, -1e-5f, 0.0f).IsNearlyZero());
	EXPECT_FALSE(FVector(1e-5f, -1e-5f, 0.0f).IsZero());
	EXPECT_TRUE(FVector(1.0f, 2.0f, 3.0f).Equals(FVector(1.00001f, 2.0f, 3.0f)));
	EXPECT_FALSE(FVector(1.0f, 2.0f, 3.0f).Equals(FVector(1.001f, 2.0f, 3.0f)));
}

TEST(Vector, RotationPointsXAlongTheVector)
{
	struct FCase
	{
		FVector Direction;
		FRotator Expected;
	};
	// Yaw comes from X and Y, pitch from Z against the horizontal length, and length itself does
	// not matter. (-1, 0, -1) faces backwards, yaw 180, and falls as far as it goes along, pitch
	// -45. A direction says nothing about roll, so it is 0, and straight up gives yaw 0.
	const FCase Cases[] = {
	    {FVector(1.0f, 0.0f, 0.0f), FRotator(0.0f, 0.0f, 0.0f)},       {FVector(5.0f, 5.0f, 0.0f), FRotator(0.0f, 45.0f, 0.0f)},
	    {FVector(0.0f, -2.0f, 0.0f), FRotator(0.0f, -90.0f, 0.0f)},    {FVector(0.0f, 0.0f, 3.0f), FRotator(90.0f, 0.0f, 0.0f)},
	    {FVector(-1.0f, 0.0f, -1.0f), FRotator(-45.0f, 180.0f, 0.0f)},
	};
	for (const FCase& Case : Cases)
	{
		const FRotator Rotation = Case.Direction.Rotation();
		EXPECT_TRUE(Rotation.Equals(Case.Expected, 1e-3f)) << Rotation.Pitch << " " << Rotation.Yaw << " " << Rotation.Roll;
		// Going back gives the unit direction, since a rotator cannot carry the length.
		ExpectVectorNear(Rotation.Vector(), Case.Direction.GetSafeNormal());
	}
}

TEST(Vector, RotateAngleAxisTurnsLikeYawAboutUp)
{
	ExpectVectorNear(FVector::ForwardVector.RotateAngleAxis(90.0f, FVector::UpVector), FVector::RightVector);
	// Checks that the angle is in degrees and its sign matches yaw, at an angle where a mixed-up
	// sine and cosine would show.
	ExpectVectorNear(FVector(2.0f, 0.0f, 0.0f).RotateAngleAxis(30.0f, FVector::UpVector),
	                 FRotator(0.0f, 30.0f, 0.0f).RotateVector(FVector(2.0f, 0.0f, 0.0f)));
}

TEST(Rotator, RotateVectorConventions)
{
	struct FCase
	{
		FRotator Rotator;
		FVector In;
		FVector Expected;
	};
	// Positive yaw takes X to Y, positive pitch raises X to Z, and positive roll takes Z to Y and
	// so Y to -Z.
	const FCase Cases[] = {
	    {FRotator(0.0f, 90.0f, 0.0f), FVector(1.0f, 0.0f, 0.0f), FVector(0.0f, 1.0f, 0.0f)},
	    {FRotator(0.0f, 90.0f, 0.0f), FVector(0.0f, 1.0f, 0.0f), FVector(-1.0f, 0.0f, 0.0f)},
	    {FRotator(0.0f, -90.0f, 0.0f), FVector(1.0f, 0.0f, 0.0f), FVector(0.0f, -1.0f, 0.0f)},
	    {FRotator(90.0f, 0.0f, 0.0f), FVector(1.0f, 0.0f, 0.0f), FVector(0.0f, 0.0f, 1.0f)},
	    {FRotator(90.0f, 0.0f, 0.0f), FVector(0.0f, 0.0f, 1.0f), FVector(-1.0f, 0.0f, 0.0f)},
	    {FRotator(0.0f, 0.0f, 90.0f), FVector(0.0f, 1.0f, 0.0f), FVector(0.0f, 0.0f, -1.0f)},
	    {FRotator(0.0f, 0.0f, 90.0f), FVector(0.0f, 0.0f, 1.0f), FVector(0.0f, 1.0f, 0.0f)},
	    // Roll is applied before yaw: roll takes Z to Y, then yaw takes Y to -X.
	    {FRotator(0.0f, 90.0f, 90.0f), FVector(0.0f, 0.0f, 1.0f), FVector(-1.0f, 0.0f, 0.0f)},
	    // Pitch before yaw: pitch raises X to Z, which yaw leaves alone.
	    {FRotator(90.0f, 90.0f, 0.0f), FVector(1.0f, 0.0f, 0.0f), FVector(0.0f, 0.0f, 1.0f)},
	    {FRotator(0.0f, 180.0f, 0.0f), FVector(100.0f, 50.0f, 10.0f), FVector(-100.0f, -50.0f, 10.0f)},
	};
	for (const FCase& Case : Cases)
	{
		// Puts the rotator into failure messages, which otherwise point only at the shared
		// helper's lines.
		SCOPED_TRACE(testing::Message() << Case.Rotator.Pitch << " " << Case.Rotator.Yaw << " " << Case.Rotator.Roll);
		ExpectVectorNear(Case.Rotator.RotateVector(Case.In), Case.Expected);
		// The rotator and its quaternion must turn vectors alike, both forwards and back.
		ExpectVectorNear(Case.Rotator.Quaternion().RotateVector(Case.In), Case.Expected);
		ExpectVectorNear(Case.Rotator.UnrotateVector(Case.Expected), Case.In);
		ExpectVectorNear(Case.Rotator.Quaternion().UnrotateVector(Case.Expected), Case.In);
	}
}

TEST(Rotator, NormalizeAndClampRanges)
{
	struct FCase
	{
		float Angle;
		float Clamped;
		float Normalized;
	};
	// ClampAxis gives 0 up to but not including 360; NormalizeAxis gives above -180 up to and
	// including 180, so -180 becomes 180. 190 normalizes to 190 - 360 = -170. For -1e-6, adding
	// 360 in float rounds to exactly 360, which must still come out as 0.
	const FCase Cases[] = {
	    {0.0f, 0.0f, 0.0f},       {180.0f, 180.0f, 180.0f}, {-180.0f, 180.0f, 180.0f}, {190.0f, 190.0f, -170.0f},
	    {-10.0f, 350.0f, -10.0f}, {720.0f, 0.0f, 0.0f},     {-1e-6f, 0.0f, 0.0f},      {-370.0f, 350.0f, -10.0f},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_NEAR(FRotator::ClampAxis(Case.Angle), Case.Clamped, 1e-4f) << Case.Angle;
		EXPECT_NEAR(FRotator::NormalizeAxis(Case.Angle), Case.Normalized, 1e-4f) << Case.Angle;
	}
	// 370 - 360 = 10, -190 + 360 = 170 and 540 - 360 = 180.
	const FRotator Normalized = FRotator(370.0f, -190.0f, 540.0f).GetNormalized();
	EXPECT_NEAR(Normalized.Pitch, 10.0f, 1e-4f);
	EXPECT_NEAR(Normalized.Yaw, 170.0f, 1e-4f);
	EXPECT_NEAR(Normalized.Roll, 180.0f, 1e-4f);
	// Equals ignores whole turns on each axis, so 360 and -720 both count as 0.
	EXPECT_TRUE(FRotator(0.0f, 360.0f, -720.0f).Equals(FRotator::ZeroRotator));
	EXPECT_FALSE(FRotator(0.0f, 1.0f, 0.0f).Equals(FRotator::ZeroRotator));
}

TEST(Rotator, QuaternionRoundTrips)
{
	struct FCase
	{
		FRotator Rotator;
		// Angles are compared only away from pitch +-90, where yaw and roll are not unique.
		bool bCompareAngles;
		// Close to the poles yaw and roll lose precision, so those cases allow more error; it is
		// not read when angles are not compared.
		float AngleTolerance;
	};
	// The pairs around 89.9 and 89.95 degrees sit on either side of the point where the conversion
	// back stops recovering separate angles and reports a pitch of 90 or -90.
	const FCase Cases[] = {
	    {FRotator(0.0f, 0.0f, 0.0f), true, 1e-4f},        {FRotator(30.0f, 45.0f, 60.0f), true, 1e-3f},
	    {FRotator(-45.0f, 170.0f, -90.0f), true, 1e-3f},  {FRotator(10.0f, -179.5f, 179.5f), true, 1e-3f},
	    {FRotator(0.0f, 180.0f, 0.0f), true, 1e-3f},      {FRotator(-60.0f, -120.0f, 135.0f), true, 1e-3f},
	    {FRotator(89.0f, 20.0f, -30.0f), true, 1e-2f},    {FRotator(89.9f, 10.0f, 20.0f), true, 1e-2f},
	    {FRotator(-89.9f, -30.0f, 40.0f), true, 1e-2f},   {FRotator(89.95f, 10.0f, 20.0f), false, 0.0f},
	    {FRotator(-89.95f, 100.0f, -20.0f), false, 0.0f}, {FRotator(90.0f, 0.0f, 0.0f), false, 0.0f},
	    {FRotator(90.0f, 45.0f, 30.0f), false, 0.0f},     {FRotator(-90.0f, 45.0f, 30.0f), false, 0.0f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << Case.Rotator.Pitch << " " << Case.Rotator.Yaw << " " << Case.Rotator.Roll);
		const FQuat Quat = Case.Rotator.Quaternion();
		EXPECT_TRUE(Quat.IsNormalized());
		const FRotator Back = Quat.Rotator();
		if (Case.bCompareAngles)
		{
			EXPECT_TRUE(Back.Equals(Case.Rotator, Case.AngleTolerance)) << Back.Pitch << " " << Back.Yaw << " " << Back.Roll;
		}
		else
		{
			// An input of 89.95 must also come back as a full 90, within 0.0001. That moves the
			// rotation by 0.05 degrees, about 0.0009 radians, which the 2e-3 tolerance below
			// allows.
			EXPECT_NEAR(FMath::Abs(Back.Pitch), 90.0f, 1e-4f);
		}
		// Holds in both branches: even when the angles differ, the rotation they describe must be
		// the same.
		ExpectSameRotation(Back.Quaternion(), Quat, 2e-3f);
		ExpectVectorNear(Case.Rotator.Vector(), Quat.GetForwardVector());
		ExpectSameRotation(FQuat(FRotator(Quat)), Quat, 2e-3f);
	}
}

TEST(Rotator, InverseUndoesTheRotation)
{
	const FRotator Rotator(20.0f, -75.0f, 33.0f);
	const FVector V(10.0f, -20.0f, 30.0f);
	// Negating the three angles would not be enough for a mixed rotation, since the order of the
	// turns must be reversed too.
	ExpectVectorNear(Rotator.GetInverse().RotateVector(Rotator.RotateVector(V)), V, 1e-3f);
}

TEST(Quat, AxisAngleIsRightHandedInRadians)
{
	ExpectSameRotation(FQuat(FVector::UpVector, HALF_PI), FRotator(0.0f, 90.0f, 0.0f).Quaternion());
	// About +Y a right-handed turn lowers X: negative pitch in the engine's terms.
	ExpectSameRotation(FQuat(FVector::RightVector, HALF_PI), FRotator(-90.0f, 0.0f, 0.0f).Quaternion());
	// About +X a right-handed turn takes Y to Z, while positive roll takes Y to -Z, so this is
	// roll -90.
	ExpectSameRotation(FQuat(FVector::ForwardVector, HALF_PI), FRotator(0.0f, 0.0f, -90.0f).Quaternion());

	FVector Axis;
	float Angle;
	// The axis already has unit length (0.36 + 0.64 = 1), so it and the angle should come back
	// unchanged.
	FQuat(FVector(0.0f, 0.6f, 0.8f), 1.25f).ToAxisAndAngle(Axis, Angle);
	ExpectVectorNear(Axis, FVector(0.0f, 0.6f, 0.8f));
	EXPECT_NEAR(Angle, 1.25f, 1e-5f);
}

TEST(Quat, CompositionAppliesTheRightOperandFirst)
{
	const FQuat Yaw90 = FRotator(0.0f, 90.0f, 0.0f).Quaternion();
	const FQuat Pitch90 = FRotator(90.0f, 0.0f, 0.0f).Quaternion();
	const FQuat Roll90 = FRotator(0.0f, 0.0f, 90.0f).Quaternion();
	const FVector V(1.0f, 2.0f, 3.0f);

	ExpectVectorNear((Yaw90 * Pitch90).RotateVector(V), Yaw90.RotateVector(Pitch90.RotateVector(V)));
	// Pitch raises forward to up, and yaw leaves up alone. In the other order below, yaw takes
	// forward to right, and pitch leaves right alone. The two results show which operand acts
	// first.
	ExpectVectorNear((Yaw90 * Pitch90).RotateVector(FVector::ForwardVector), FVector::UpVector);
	ExpectVectorNear((Pitch90 * Yaw90).RotateVector(FVector::ForwardVector), FVector::RightVector);
	// A rotator equals yaw * pitch * roll, so roll acts first and yaw last.
	ExpectSameRotation(Yaw90 * Pitch90 * Roll90, FRotator(90.0f, 90.0f, 90.0f).Quaternion());

	FQuat Accumulated = Yaw90;
	// The new factor goes on the right, so the added turn is applied before those already
	// gathered.
	Accumulated *= Pitch90;
	ExpectSameRotation(Accumulated, Yaw90 * Pitch90);
}

TEST(Quat, InverseAndNormalize)
{
	const FQuat Q = FRotator(15.0f, 130.0f, -40.0f).Quaternion();
	ExpectSameRotation(Q * Q.Inverse(), FQuat::Identity);
	ExpectVectorNear(Q.UnrotateVector(Q.RotateVector(FVector(5.0f, 6.0f, 7.0f))), FVector(5.0f, 6.0f, 7.0f), 1e-3f);
	// Negating all four components keeps the rotation, and Equals accepts both forms.
	EXPECT_TRUE(FQuat(Q.X, Q.Y, Q.Z, Q.W).Equals(FQuat(-Q.X, -Q.Y, -Q.Z, -Q.W)));

	// Scaling breaks unit length but keeps the direction, so normalizing recovers Q.
	FQuat Scaled = Q * 3.0f;
	Scaled.Normalize();
	EXPECT_TRUE(Scaled.Equals(Q, 1e-6f));
	FQuat Degenerate(0.0f, 0.0f, 0.0f, 0.0f);
	// A zero quaternion has no length to divide by, so it becomes the identity.
	Degenerate.Normalize();
	EXPECT_EQ(Degenerate, FQuat::Identity);
	EXPECT_EQ(FQuat(ForceInit), FQuat::Identity);
	// ForceInitToZero gives four zeros, which is not a rotation, while ForceInit gives the
	// identity.
	EXPECT_EQ(FQuat(ForceInitToZero), FQuat(0.0f, 0.0f, 0.0f, 0.0f));
}

TEST(Quat, AxesOfAYawedQuaternion)
{
	const FQuat Q = FRotator(0.0f, 90.0f, 0.0f).Quaternion();
	ExpectVectorNear(Q.GetForwardVector(), FVector(0.0f, 1.0f, 0.0f));
	// Yaw 90 takes right (Y) to -X; up lies on the turning axis and stays.
	ExpectVectorNear(Q.GetRightVector(), FVector(-1.0f, 0.0f, 0.0f));
	ExpectVectorNear(Q.GetUpVector(), FVector(0.0f, 0.0f, 1.0f));
}

TEST(Quat, SlerpEndsHalfwayAndShortestArc)
{
	const FQuat A = FQuat::Identity;
	const FQuat B = FRotator(0.0f, 90.0f, 0.0f).Quaternion();
	ExpectSameRotation(FQuat::Slerp(A, B, 0.0f), A);
	ExpectSameRotation(FQuat::Slerp(A, B, 1.0f), B);
	ExpectSameRotation(FQuat::Slerp(A, B, 0.5f), FRotator(0.0f, 45.0f, 0.0f).Quaternion());
	// -B is the same rotation; the path must still be the 90-degree one, not 270.
	const FQuat NegB(-B.X, -B.Y, -B.Z, -B.W);
	ExpectSameRotation(FQuat::Slerp(A, NegB, 0.5f), FRotator(0.0f, 45.0f, 0.0f).Quaternion());
	// A fraction other than the ends and the middle must also give unit length, as a plain blend
	// of the components would not.
	EXPECT_TRUE(FQuat::Slerp(A, B, 0.3f).IsNormalized());
	// Nearly equal inputs take the linear branch.
	const FQuat C = FRotator(0.0f, 0.5f, 0.0f).Quaternion();
	ExpectSameRotation(FQuat::Slerp(A, C, 0.5f), FRotator(0.0f, 0.25f, 0.0f).Quaternion(), 1e-5f);
}

TEST(Quat, FindBetweenTakesOneVectorOntoAnother)
{
	struct FCase
	{
		FVector From;
		FVector To;
	};
	// The opposed pairs, one along X and one along Z, have a zero cross product, so it gives no
	// axis and a perpendicular one must be found another way. The equal pair needs no turn at all.
	// Lengths differ on purpose, since only directions count.
	const FCase Cases[] = {
	    {FVector(1.0f, 0.0f, 0.0f), FVector(0.0f, 1.0f, 0.0f)},  {FVector(0.0f, 0.0f, 2.0f), FVector(3.0f, 0.0f, 3.0f)},
	    {FVector(1.0f, 0.0f, 0.0f), FVector(-1.0f, 0.0f, 0.0f)}, {FVector(0.0f, 0.0f, 1.0f), FVector(0.0f, 0.0f, -5.0f)},
	    {FVector(1.0f, 1.0f, 1.0f), FVector(1.0f, 1.0f, 1.0f)},
	};
	for (const FCase& Case : Cases)
	{
		const FQuat Q = FQuat::FindBetweenVectors(Case.From, Case.To);
		EXPECT_TRUE(Q.IsNormalized());
		// Both sides are normalized because a rotation cannot change length.
		ExpectVectorNear(Q.RotateVector(Case.From.GetSafeNormal()), Case.To.GetSafeNormal());
	}
}

TEST(Transform, PositionsVectorsAndTheirInverses)
{
	const FTransform T(FRotator(0.0f, 90.0f, 0.0f), FVector(100.0f, 0.0f, 0.0f), FVector(2.0f));
	// A position is scaled, then rotated, then moved: (1, 0, 0) becomes (2, 0, 0), (0, 2, 0) and
	// at last (100, 2, 0). TransformVector leaves out the move, and TransformPositionNoScale the
	// doubling.
	ExpectVectorNear(T.TransformPosition(FVector(1.0f, 0.0f, 0.0f)), FVector(100.0f, 2.0f, 0.0f));
	ExpectVectorNear(T.TransformVector(FVector(1.0f, 0.0f, 0.0f)), FVector(0.0f, 2.0f, 0.0f));
	ExpectVectorNear(T.TransformPositionNoScale(FVector(1.0f, 0.0f, 0.0f)), FVector(100.0f, 1.0f, 0.0f));
	// The inverse undoes the steps backwards: remove the move, turn back, then divide by the
	// scale.
	ExpectVectorNear(T.InverseTransformPosition(FVector(100.0f, 2.0f, 0.0f)), FVector(1.0f, 0.0f, 0.0f));
	ExpectVectorNear(T.InverseTransformVector(FVector(0.0f, 2.0f, 0.0f)), FVector(1.0f, 0.0f, 0.0f));

	const FVector P(3.0f, -4.0f, 5.0f);
	ExpectVectorNear(T.Inverse().TransformPosition(T.TransformPosition(P)), P, 1e-3f);
	EXPECT_TRUE((T * T.Inverse()).Equals(FTransform::Identity, 1e-4f));
	EXPECT_TRUE(T.Rotator().Equals(FRotator(0.0f, 90.0f, 0.0f), 1e-3f));
	EXPECT_EQ(T.GetLocation(), FVector(100.0f, 0.0f, 0.0f));
	EXPECT_EQ(T.GetScale3D(), FVector(2.0f));

	const FTransform Squashed(FQuat::Identity, FVector::ZeroVector, FVector(1.0f, 0.0f, 1.0f));
	// Y was flattened by a scale of 0 and cannot be recovered, so it comes back as 0 instead of
	// infinity from a division.
	ExpectVectorNear(Squashed.InverseTransformPosition(FVector(5.0f, 5.0f, 5.0f)), FVector(5.0f, 0.0f, 5.0f));
}

TEST(Transform, CompositionAppliesTheLeftOperandFirst)
{
	// A child one metre ahead of its parent and pitched up 90; the parent placed at (0, 0, 50), yawed 90, doubled.
	const FTransform Child(FRotator(90.0f, 0.0f, 0.0f), FVector(100.0f, 0.0f, 0.0f));
	const FTransform Parent(FRotator(0.0f, 90.0f, 0.0f), FVector(0.0f, 0.0f, 50.0f), FVector(2.0f));
	const FTransform World = Child * Parent;

	const FVector P(10.0f, 20.0f, 30.0f);
	ExpectVectorNear(World.TransformPosition(P), Parent.TransformPosition(Child.TransformPosition(P)), 1e-3f);
	// The child's (100, 0, 0) is doubled to 200, turned onto Y by the yaw, then raised by 50.
	ExpectVectorNear(World.GetLocation(), FVector(0.0f, 200.0f, 50.0f), 1e-3f);
	// Pitched first, the child's forward points up, and the parent's yaw leaves it there.
	ExpectVectorNear(World.GetRotation().GetForwardVector(), FVector::UpVector);
	// Pitch leaves the child's right axis on Y, and the parent's yaw then takes it to -X.
	ExpectVectorNear(World.GetRotation().GetRightVector(), FVector(-1.0f, 0.0f, 0.0f));
	// Scales multiply, and the child has the default of 1.
	EXPECT_EQ(World.GetScale3D(), FVector(2.0f));

	// Here the parent acts first: its (0, 0, 50) is pitched to (-50, 0, 0) and moved by 100,
	// landing at (50, 0, 0), far from (0, 200, 50).
	const FTransform Other = Parent * Child;
	EXPECT_FALSE(Other.GetLocation().Equals(World.GetLocation(), 1.0f));
}

TEST(Transform, RelativeTransformRecomposesToTheOriginal)
{
	const FTransform Parent(FRotator(10.0f, 40.0f, -20.0f), FVector(-300.0f, 25.0f, 80.0f), FVector(1.5f));
	const FTransform World(FRotator(-5.0f, 100.0f, 15.0f), FVector(40.0f, 60.0f, -10.0f), FVector(3.0f));
	const FTransform Relative = World.GetRelativeTransform(Parent);
	// The relative transform goes on the left because it acts first, as a child does under its
	// parent.
	EXPECT_TRUE((Relative * Parent).Equals(World, 1e-3f));
	// 3 / 1.5 = 2.
	ExpectVectorNear(Relative.GetScale3D(), FVector(2.0f), 1e-5f);
	EXPECT_TRUE(World.GetRelativeTransform(World).Equals(FTransform::Identity, 1e-4f));
}

TEST(Color, LinearToFColorKnownValues)
{
	struct FCase
	{
		float Linear;
		uint8 SRGB;
		uint8 Raw;
	};
	// With true the sRGB curve is applied, which lifts 0.5 to 188; with false the value is only
	// scaled and its fraction cut, so 127.5 becomes 127. Values outside 0 to 1 are clamped: -1
	// gives 0 and 4 gives 255.
	const FCase Cases[] = {
	    {0.0f, 0, 0}, {1.0f, 255, 255}, {0.5f, 188, 127}, {0.001f, 3, 0}, {0.2158605f, 128, 55}, {-1.0f, 0, 0}, {4.0f, 255, 255},
	};
	for (const FCase& Case : Cases)
	{
		// Alpha is 127 in both forms, as it does not go through the curve; otherwise it would be
		// 188.
		const FLinearColor Linear(Case.Linear, Case.Linear, Case.Linear, 0.5f);
		const FColor SRGB = Linear.ToFColor(true);
		EXPECT_EQ(SRGB, FColor(Case.SRGB, Case.SRGB, Case.SRGB, 127)) << Case.Linear;
		EXPECT_EQ(Linear.ToFColor(false), FColor(Case.Raw, Case.Raw, Case.Raw, 127)) << Case.Linear;
	}
}

TEST(Color, SRGBDecodingKnownValuesAndRoundTrip)
{
	struct FCase
	{
		uint8 SRGB;
		float Linear;
	};
	// 10 lies on the straight part of the sRGB curve near black: 10 / 255 / 12.92 = 0.0030353. The
	// larger middle values use the power part.
	const FCase Cases[] = {{0, 0.0f}, {10, 0.0030353f}, {128, 0.2158605f}, {188, 0.5028865f}, {255, 1.0f}};
	for (const FCase& Case : Cases)
	{
		const FLinearColor Linear = FLinearColor::FromSRGBColor(FColor(Case.SRGB, 0, 255, 51));
		EXPECT_NEAR(Linear.R, Case.Linear, 1e-6f) << int(Case.SRGB);
		EXPECT_EQ(Linear.G, 0.0f);
		EXPECT_EQ(Linear.B, 1.0f);
		// Alpha is divided by 255 without the curve: 51 / 255 = 0.2.
		EXPECT_FLOAT_EQ(Linear.A, 0.2f);
	}
	// Tries all 256 byte values, since a small rounding error might spoil only a few. Green runs
	// the other way so that swapped channels would show.
	for (int32 Value = 0; Value < 256; ++Value)
	{
		const FColor Color((uint8)Value, (uint8)(255 - Value), (uint8)Value, (uint8)Value);
		EXPECT_EQ(FLinearColor(Color).ToFColor(true), Color) << Value;
		EXPECT_EQ(Color.ReinterpretAsLinear().ToFColor(false), Color) << Value;
	}
	// ReinterpretAsLinear skips the curve: 102 / 255 = 0.4.
	EXPECT_FLOAT_EQ(FColor(51, 102, 255, 0).ReinterpretAsLinear().G, 0.4f);
}

TEST(Color, FColorMemoryOrderAndPacking)
{
	const FColor Color(0x11, 0x22, 0x33, 0x44);
	// The packed value holds alpha in the top byte, then red, green and blue.
	EXPECT_EQ(Color.DWColor(), 0x44112233u);
	uint8 Bytes[4];
	static_assert(sizeof(FColor) == 4);
	// On a little-endian machine that packing lies in memory as blue, green, red, alpha, which
	// matters to code that reads the raw bytes.
	std::memcpy(Bytes, &Color, sizeof(Bytes));
	EXPECT_EQ(Bytes[0], 0x33);
	EXPECT_EQ(Bytes[1], 0x22);
	EXPECT_EQ(Bytes[2], 0x11);
	EXPECT_EQ(Bytes[3], 0x44);
	EXPECT_EQ(FColor(0x44112233u), Color);
	EXPECT_EQ(Color.WithAlpha(0xff).DWColor(), 0xff112233u);
}

TEST(Color, LinearColorArithmetic)
{
	EXPECT_EQ(FLinearColor::White * 0.5f, FLinearColor(0.5f, 0.5f, 0.5f, 0.5f));
	EXPECT_EQ(FLinearColor(1.0f, 0.5f, 0.25f, 1.0f) * FLinearColor(0.5f, 0.5f, 0.5f, 0.0f), FLinearColor(0.5f, 0.25f, 0.125f, 0.0f));
	// Alpha is added like the other channels and not clamped, so two opaque colours give 2.
	EXPECT_EQ(FLinearColor::Red + FLinearColor::Green, FLinearColor(1.0f, 1.0f, 0.0f, 2.0f));
	EXPECT_EQ(FLinearColor::Yellow.CopyWithNewOpacity(0.25f), FLinearColor(1.0f, 1.0f, 0.0f, 0.25f));
	// Gray is 0.5 in linear space, hence 188 and not 127 after the curve.
	EXPECT_EQ(FLinearColor::Gray.ToFColor(true), FColor(188, 188, 188, 255));
	EXPECT_EQ(FLinearColor::Transparent.ToFColor(true), FColor::Transparent);
}

TEST(Margin, TotalsAlongEachAxis)
{
	struct FCase
	{
		FMargin Margin;
		float Horizontal;
		float Vertical;
	};
	// One value fills all four sides; two give the horizontal and vertical sides, as FVector2D
	// does. With four, the first and third are horizontal and the others vertical: 1 + 3 = 4 and 2
	// + 4 = 6.
	const FCase Cases[] = {
	    {FMargin(10.0f), 20.0f, 20.0f},
	    {FMargin(5.0f, 7.0f), 10.0f, 14.0f},
	    {FMargin(1.0f, 2.0f, 3.0f, 4.0f), 4.0f, 6.0f},
	    {FMargin(FVector2D(8.0f, 3.0f)), 16.0f, 6.0f},
	    {FMargin(), 0.0f, 0.0f},
	    {FMargin(40.0f, 0.0f, 0.0f, 0.0f), 40.0f, 0.0f},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Case.Margin.GetTotalSpaceAlong<Orient_Horizontal>(), Case.Horizontal);
		EXPECT_EQ(Case.Margin.GetTotalSpaceAlong<Orient_Vertical>(), Case.Vertical);
		// The desired size is the two totals together, the room the margin takes with no content.
		EXPECT_EQ(Case.Margin.GetDesiredSize(), FVector2D(Case.Horizontal, Case.Vertical));
	}
	EXPECT_EQ(FMargin(1.0f, 2.0f, 3.0f, 4.0f) * 2.0f, FMargin(2.0f, 4.0f, 6.0f, 8.0f));
	EXPECT_EQ(FMargin(1.0f, 2.0f, 3.0f, 4.0f) + FMargin(1.0f), FMargin(2.0f, 3.0f, 4.0f, 5.0f));
	EXPECT_EQ(FMargin(1.0f, 2.0f, 3.0f, 4.0f) - FMargin(1.0f), FMargin(0.0f, 1.0f, 2.0f, 3.0f));
}

TEST(Box, GrowsFromEmptyAndTestsInsideStrictly)
{
	FBox Box(ForceInit);
	EXPECT_FALSE(Box.IsValid);
	// The box is still empty, so the first point becomes both corners. Growing from zeros instead
	// would wrongly pull in the origin.
	Box += FVector(10.0f, -5.0f, 0.0f);
	EXPECT_TRUE(Box.IsValid);
	EXPECT_EQ(Box.Min, FVector(10.0f, -5.0f, 0.0f));
	EXPECT_EQ(Box.Max, FVector(10.0f, -5.0f, 0.0f));
	Box += FVector(-10.0f, 5.0f, 20.0f);
	EXPECT_EQ(Box.Min, FVector(-10.0f, -5.0f, 0.0f));
	EXPECT_EQ(Box.Max, FVector(10.0f, 5.0f, 20.0f));
	EXPECT_EQ(Box.GetCenter(), FVector(0.0f, 0.0f, 10.0f));
	// The extent is half the size: (20, 10, 20) / 2.
	EXPECT_EQ(Box.GetExtent(), FVector(10.0f, 5.0f, 10.0f));
	EXPECT_TRUE(Box.IsInside(FVector(0.0f, 0.0f, 10.0f)));
	// IsInside leaves out the faces, while IsInsideOrOn includes them.
	EXPECT_FALSE(Box.IsInside(FVector(10.0f, 0.0f, 10.0f)));
	EXPECT_TRUE(Box.IsInsideOrOn(FVector(10.0f, 0.0f, 10.0f)));
	EXPECT_FALSE(Box.IsInsideOrOn(FVector(10.1f, 0.0f, 10.0f)));
	// BuildAABB takes the centre and the extent, not two corners.
	EXPECT_EQ(FBox::BuildAABB(FVector(0.0f, 0.0f, 10.0f), FVector(10.0f, 5.0f, 10.0f)), Box);

	FBox Empty(ForceInit);
	// An empty box adds nothing, so the result stays invalid; adding a valid box below then copies
	// its bounds without the origin creeping in.
	Empty += FBox(ForceInit);
	EXPECT_FALSE(Empty.IsValid);
	Empty += Box;
	EXPECT_EQ(Empty, Box);

	FBox2D Rect(ForceInit);
	Rect += FVector2D(0.0f, 0.0f);
	Rect += FVector2D(4.0f, 2.0f);
	EXPECT_EQ(Rect.GetCenter(), FVector2D(2.0f, 1.0f));
	// GetSize is the full width and height, unlike the extent of the 3D box.
	EXPECT_EQ(Rect.GetSize(), FVector2D(4.0f, 2.0f));
	EXPECT_TRUE(Rect.IsInside(FVector2D(1.0f, 1.0f)));
	// As in 3D, a point on the edge is not inside.
	EXPECT_FALSE(Rect.IsInside(FVector2D(4.0f, 1.0f)));
}

TEST(Vector2D, OperatorsAndSize)
{
	const FVector2D A(3.0f, 4.0f);
	EXPECT_FLOAT_EQ(A.Size(), 5.0f);
	EXPECT_EQ(A + FVector2D::UnitVector, FVector2D(4.0f, 5.0f));
	EXPECT_EQ(A * 2.0f, FVector2D(6.0f, 8.0f));
	EXPECT_EQ(2.0f * A, FVector2D(6.0f, 8.0f));
	// * works on each component, while | below is the dot product: 3 - 4 = -1.
	EXPECT_EQ(A * FVector2D(2.0f, 0.5f), FVector2D(6.0f, 2.0f));
	EXPECT_EQ(A / 2.0f, FVector2D(1.5f, 2.0f));
	EXPECT_EQ(A - A, FVector2D::ZeroVector);
	EXPECT_EQ(A | FVector2D(1.0f, -1.0f), -1.0f);
	EXPECT_EQ(FVector2D(FIntPoint(7, -2)), FVector2D(7.0f, -2.0f));
	// Z is dropped.
	EXPECT_EQ(FVector2D(FVector(1.0f, 2.0f, 3.0f)), FVector2D(1.0f, 2.0f));
	// The angle is in degrees and turns X towards Y, so a tolerance is needed for the rounding of
	// sine and cosine.
	EXPECT_TRUE(FVector2D(1.0f, 0.0f).GetRotated(90.0f).Equals(FVector2D(0.0f, 1.0f)));
	EXPECT_EQ(FIntPoint(3, 4) + FIntPoint(1, 1), FIntPoint(4, 5));
	// Integer division cuts towards zero: -7 / 2 is -3, not -4.
	EXPECT_EQ(FIntPoint(-7, 9) / 2, FIntPoint(-3, 4));
	EXPECT_EQ(FIntPoint(3, 4).Size(), 5);
}
