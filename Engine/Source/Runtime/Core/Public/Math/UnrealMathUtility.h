#pragma once

// Scalar maths: constants, rounding, trigonometry, interpolation and a deterministic random stream.
// Angles are radians for the trigonometric functions and degrees everywhere else, as in the engine.

#include "HAL/Platform.h"
#include "Math/MathFwd.h"

#include <cmath>

#define PI (3.1415926535897932f)
#define INV_PI (0.31830988618f)
#define HALF_PI (1.57079632679f)
#define SMALL_NUMBER (1.e-8f)
#define KINDA_SMALL_NUMBER (1.e-4f)
#define BIG_NUMBER (3.4e+38f)
#define THRESH_VECTOR_NORMALIZED (0.01f)
#define THRESH_QUAT_NORMALIZED (0.01f)

struct FMath
{
	template <class T>
	static constexpr T Abs(const T A)
	{
		return (A >= (T)0) ? A : -A;
	}

	// -1, 0 or 1.
	template <class T>
	static constexpr T Sign(const T A)
	{
		return (A > (T)0) ? (T)1 : ((A < (T)0) ? (T)-1 : (T)0);
	}

	template <class T>
	static constexpr T Min(const T A, const T B)
	{
		return (A <= B) ? A : B;
	}

	template <class T>
	static constexpr T Max(const T A, const T B)
	{
		return (A >= B) ? A : B;
	}

	template <class T>
	static constexpr T Min3(const T A, const T B, const T C)
	{
		return Min(Min(A, B), C);
	}

	template <class T>
	static constexpr T Max3(const T A, const T B, const T C)
	{
		return Max(Max(A, B), C);
	}

	// MinValue when X is below it, MaxValue when X is at or above it.
	template <class T>
	static constexpr T Clamp(const T X, const T MinValue, const T MaxValue)
	{
		return X < MinValue ? MinValue : (X < MaxValue ? X : MaxValue);
	}

	template <class T>
	static constexpr T Square(const T A)
	{
		return A * A;
	}

	// A at Alpha 0, B at Alpha 1; Alpha outside 0..1 extrapolates.
	template <class T, class U>
	static T Lerp(const T& A, const T& B, const U& Alpha)
	{
		return (T)(A + Alpha * (B - A));
	}

	static float Sqrt(float Value) { return std::sqrt(Value); }
	static float InvSqrt(float Value) { return 1.0f / std::sqrt(Value); }
	static float Sin(float Value) { return std::sin(Value); }
	static float Cos(float Value) { return std::cos(Value); }
	static float Tan(float Value) { return std::tan(Value); }
	static float Atan(float Value) { return std::atan(Value); }
	static float Atan2(float Y, float X) { return std::atan2(Y, X); }
	static float Exp(float Value) { return std::exp(Value); }
	static float Loge(float Value) { return std::log(Value); }
	static float Pow(float A, float B) { return std::pow(A, B); }

	// Out-of-domain inputs are clamped to -1..1 so rounding noise never yields NaN.
	static float Asin(float Value) { return std::asin(Clamp(Value, -1.0f, 1.0f)); }
	static float Acos(float Value) { return std::acos(Clamp(Value, -1.0f, 1.0f)); }

	// Remainder of X / Y with the sign of X; 0 when Y is (nearly) zero rather than NaN.
	static float Fmod(float X, float Y) { return (std::fabs(Y) <= SMALL_NUMBER) ? 0.0f : std::fmod(X, Y); }

	static void SinCos(float* ScalarSin, float* ScalarCos, float Value)
	{
		*ScalarSin = std::sin(Value);
		*ScalarCos = std::cos(Value);
	}

	// The integer conversions expect a value within the int32 range.
	static int32 TruncToInt(float F) { return (int32)F; }
	static int32 FloorToInt(float F) { return (int32)std::floor(F); }
	static int32 CeilToInt(float F) { return (int32)std::ceil(F); }
	// Halves round up: -0.5 gives 0, 0.5 gives 1.
	static int32 RoundToInt(float F) { return FloorToInt(F + 0.5f); }

	static float TruncToFloat(float F) { return std::trunc(F); }
	static float FloorToFloat(float F) { return std::floor(F); }
	static float CeilToFloat(float F) { return std::ceil(F); }
	static float RoundToFloat(float F) { return std::floor(F + 0.5f); }
	// Fractional part in 0..1, also for negative values (-0.25 gives 0.75).
	static float Frac(float Value) { return Value - std::floor(Value); }

	static bool IsNaN(float A) { return std::isnan(A); }
	static bool IsFinite(float A) { return std::isfinite(A); }

	static bool IsNearlyEqual(float A, float B, float ErrorTolerance = SMALL_NUMBER) { return std::fabs(A - B) <= ErrorTolerance; }

	static bool IsNearlyZero(float Value, float ErrorTolerance = SMALL_NUMBER) { return std::fabs(Value) <= ErrorTolerance; }

	static constexpr bool IsPowerOfTwo(uint32 Value) { return Value != 0 && (Value & (Value - 1)) == 0; }

	static constexpr float DegreesToRadians(float Degrees) { return Degrees * (PI / 180.0f); }
	static constexpr float RadiansToDegrees(float Radians) { return Radians * (180.0f / PI); }

	// An angle in degrees brought into -180..180.
	static float UnwindDegrees(float A)
	{
		A = std::fmod(A, 360.0f);
		if (A > 180.0f)
		{
			A -= 360.0f;
		}
		else if (A < -180.0f)
		{
			A += 360.0f;
		}
		return A;
	}

	// Signed shortest turn in degrees from A1 to A2, in -180..180.
	static float FindDeltaAngleDegrees(float A1, float A2) { return UnwindDegrees(A2 - A1); }

	// The deterministic random stream. The sequence depends only on the last seed given to RandInit
	// (a fixed seed until then); it is shared by the whole game thread.
	static void RandInit(int32 Seed);
	// 0..0x7fffffff.
	static int32 Rand();
	// 0 (inclusive) .. 1 (exclusive).
	static float FRand();
	// 0..A-1; 0 when A <= 0.
	static int32 RandHelper(int32 A);
	// Min..Max, both inclusive.
	static int32 RandRange(int32 Min, int32 Max);
	// Min (inclusive) .. Max (exclusive).
	static float FRandRange(float InMin, float InMax);
	static bool RandBool();

	// A second stream with its own seed, so that seeded effects do not disturb the main one.
	static void SRandInit(int32 Seed);
	// 0 (inclusive) .. 1 (exclusive).
	static float SRand();

	// Where Value lies between MinValue (0) and MaxValue (1); for an empty range 1 at or above it, else 0.
	static float GetRangePct(float MinValue, float MaxValue, float Value)
	{
		const float Divisor = MaxValue - MinValue;
		if (IsNearlyZero(Divisor))
		{
			return (Value >= MaxValue) ? 1.0f : 0.0f;
		}
		return (Value - MinValue) / Divisor;
	}

	// Value's position in InputRange (X..Y), clamped to it, mapped onto OutputRange (X..Y).
	static float GetRangePct(const FVector2D& Range, float Value);
	static float GetMappedRangeValueClamped(const FVector2D& InputRange, const FVector2D& OutputRange, float Value);
	static float GetMappedRangeValueUnclamped(const FVector2D& InputRange, const FVector2D& OutputRange, float Value);

	// Moves Current towards Target by the fraction DeltaTime * InterpSpeed (clamped to 0..1) of the remaining
	// distance. Speed <= 0 jumps to Target, as does a remaining distance below 1e-4.
	static float FInterpTo(float Current, float Target, float DeltaTime, float InterpSpeed)
	{
		if (InterpSpeed <= 0.0f)
		{
			return Target;
		}
		const float Dist = Target - Current;
		if (Square(Dist) < SMALL_NUMBER)
		{
			return Target;
		}
		return Current + Dist * Clamp(DeltaTime * InterpSpeed, 0.0f, 1.0f);
	}

	// Moves Current towards Target at a constant InterpSpeed units per second, never past it.
	static float FInterpConstantTo(float Current, float Target, float DeltaTime, float InterpSpeed)
	{
		const float Dist = Target - Current;
		if (Square(Dist) < SMALL_NUMBER)
		{
			return Target;
		}
		const float Step = InterpSpeed * DeltaTime;
		return Current + Clamp(Dist, -Step, Step);
	}

	// The vector and rotator forms of FInterpTo.
	static FVector VInterpTo(const FVector& Current, const FVector& Target, float DeltaTime, float InterpSpeed);
	// Takes the shortest way round on each axis.
	static FRotator RInterpTo(const FRotator& Current, const FRotator& Target, float DeltaTime, float InterpSpeed);
};
