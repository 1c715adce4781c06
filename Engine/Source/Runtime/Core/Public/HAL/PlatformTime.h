#pragma once

#include "CoreTypes.h"

// Monotonic clock of the process. Seconds() never goes backwards and is unaffected by changes of the wall clock;
// its origin is arbitrary, so only differences mean anything. Cycles count microseconds.
struct FPlatformTime
{
	static double Seconds();
	// Wraps after about 71 minutes; use Cycles64 for longer spans.
	static uint32 Cycles();
	static uint64 Cycles64();
	static double GetSecondsPerCycle() { return 1.0e-6; }
	static double GetSecondsPerCycle64() { return 1.0e-6; }
	static float ToMilliseconds(uint32 CycleCount) { return static_cast<float>(CycleCount * 1.0e-3); }
	static float ToSeconds(uint32 CycleCount) { return static_cast<float>(CycleCount * 1.0e-6); }
	static double ToMilliseconds64(uint64 CycleCount) { return static_cast<double>(CycleCount) * 1.0e-3; }
	static double ToSeconds64(uint64 CycleCount) { return static_cast<double>(CycleCount) * 1.0e-6; }
};
