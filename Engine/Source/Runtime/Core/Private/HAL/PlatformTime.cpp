/*
 * Reads one steady clock as seconds or microseconds, unaffected by wall-clock changes.
 */
#include "HAL/PlatformTime.h"

#include <chrono>

namespace
{
std::chrono::steady_clock::duration SinceEpoch()
{
	return std::chrono::steady_clock::now().time_since_epoch();
}
} // namespace

double FPlatformTime::Seconds()
{
	return std::chrono::duration<double>(SinceEpoch()).count();
}

uint32 FPlatformTime::Cycles()
{
	// Keeps the low 32 bits, which wrap about every 71.6 minutes.
	return static_cast<uint32>(Cycles64());
}

uint64 FPlatformTime::Cycles64()
{
	return static_cast<uint64>(std::chrono::duration_cast<std::chrono::microseconds>(SinceEpoch()).count());
}
