/*
 * Provides random numbers, range mapping and frame-by-frame interpolation. Rand, FRand and the
 * range helpers draw from one stream and SRand from another, so using one does not shift the
 * sequence of the other.
 */
#include "Math/UnrealMathUtility.h"

#include "Math/Rotator.h"
#include "Math/Vector.h"
#include "Math/Vector2D.h"

namespace
{
// A 64-bit linear congruential stream; its upper bits are well mixed and it is the same on every machine.
struct FRandomState
{
	uint64 State;

	explicit FRandomState(int32 Seed) { Reset(Seed); }

	void Reset(int32 Seed)
	{
		// The seed goes through uint32 so that a negative one is not sign-extended. The first step
		// is then discarded.
		State = (uint64)(uint32)Seed;
		Next();
	}

	int32 Next()
	{
		State = State * 6364136223846793005ull + 1442695040888963407ull;
		// Keeping the top 31 bits means the result is never negative.
		return (int32)(State >> 33);
	}
};

FRandomState GRandState(0);
FRandomState GSRandState(0);

// 24 random bits fill a float's mantissa exactly, so the result never rounds up to 1.
float ToUnitFloat(int32 Bits)
{
	return (float)(Bits >> 7) * (1.0f / 16777216.0f);
}
} // namespace

void FMath::RandInit(int32 Seed)
{
	GRandState.Reset(Seed);
}

int32 FMath::Rand()
{
	return GRandState.Next();
}

float FMath::FRand()
{
	return ToUnitFloat(Rand());
}

int32 FMath::RandHelper(int32 A)
{
	// With A = 6 and FRand giving 0.5 the result is 3. Min caps it at A - 1 whatever the rounding,
	// and A of zero or less gives 0.
	return A > 0 ? Min(TruncToInt(FRand() * (float)A), A - 1) : 0;
}

int32 FMath::RandRange(int32 Min, int32 Max)
{
	const int32 Range = (Max - Min) + 1;
	return Min + RandHelper(Range);
}

float FMath::FRandRange(float InMin, float InMax)
{
	return InMin + (InMax - InMin) * FRand();
}

bool FMath::RandBool()
{
	return RandRange(0, 1) == 1;
}

void FMath::SRandInit(int32 Seed)
{
	GSRandState.Reset(Seed);
}

float FMath::SRand()
{
	return ToUnitFloat(GSRandState.Next());
}

float FMath::GetRangePct(const FVector2D& Range, float Value)
{
	return GetRangePct(Range.X, Range.Y, Value);
}

float FMath::GetMappedRangeValueClamped(const FVector2D& InputRange, const FVector2D& OutputRange, float Value)
{
	// Mapping 0..10 to 100..200, an input of 15 gives 200 here and 250 in the unclamped version.
	const float ClampedPct = Clamp(GetRangePct(InputRange, Value), 0.0f, 1.0f);
	return Lerp(OutputRange.X, OutputRange.Y, ClampedPct);
}

float FMath::GetMappedRangeValueUnclamped(const FVector2D& InputRange, const FVector2D& OutputRange, float Value)
{
	return Lerp(OutputRange.X, OutputRange.Y, GetRangePct(InputRange, Value));
}

FVector FMath::VInterpTo(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed)
{
	if (InterpSpeed <= 0.0f)
	{
		return Target;
	}
	const FVector Dist = Target - Current;
	if (Dist.SizeSquared() < KINDA_SMALL_NUMBER)
	{
		return Target;
	}
	// The step is a share of the remaining distance: speed 5 over 0.1 seconds covers half of it.
	// The clamp stops a long frame from overshooting.
	return Current + Dist * Clamp(DeltaTime * InterpSpeed, 0.0f, 1.0f);
}

FRotator FMath::RInterpTo(const FRotator& Current, const FRotator& Target, float DeltaTime, float InterpSpeed)
{
	if (DeltaTime == 0.0f || Current == Target)
	{
		return Current;
	}
	if (InterpSpeed <= 0.0f)
	{
		return Target;
	}
	// Normalizing takes the short way round: from 350 to 10 degrees the difference is -340, which
	// becomes 20.
	const FRotator Delta = (Target - Current).GetNormalized();
	if (Delta.IsNearlyZero())
	{
		return Target;
	}
	return (Current + Delta * Clamp(DeltaTime * InterpSpeed, 0.0f, 1.0f)).GetNormalized();
}
