#pragma once

// One curve of an FCurveSequence: a start time and a duration inside the sequence, and an easing.

#include "CoreMinimal.h"

class FCurveSequence;

namespace ECurveEaseFunction
{
enum Type
{
	Linear,
	QuadIn,
	QuadOut,
	// 2t^2 for t < 0.5, else 1 - 2(1 - t)^2.
	QuadInOut,
	CubicIn,
	CubicOut,
	CubicInOut,
};
}

class SLATECORE_API FCurveHandle
{
public:
	// A handle to no curve: its lerp is 0.
	FCurveHandle() = default;
	// The sequence must stay where it is (and alive) while the handle is used.
	FCurveHandle(const FCurveSequence* InOwnerSequence, int32 InCurveIndex) : OwnerSequence(InOwnerSequence), CurveIndex(InCurveIndex) {}

	// The curve's eased progress at the sequence's current time, 0..1: 0 before the curve starts, 1 after it ends.
	float GetLerp() const;

	static float ApplyEasing(float Time, ECurveEaseFunction::Type EaseFunction);

private:
	const FCurveSequence* OwnerSequence = nullptr;
	int32 CurveIndex = INDEX_NONE;
};
