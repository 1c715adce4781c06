#pragma once

#include "CoreGlobals.h"
#include "CoreTypes.h"

// Process-wide facts about the running application. Game thread only.
class FApp
{
public:
	// The name given by the primary game module. Only callable from an executable that has one.
	static const TCHAR* GetGameName() { return GGameName; }
	static const TCHAR* GetProjectName() { return GGameName; }
	static bool IsGame() { return true; }

	// Seconds of game time the current frame advances; set by the engine loop before it ticks.
	static double GetDeltaTime() { return DeltaTime; }
	static void SetDeltaTime(double Seconds) { DeltaTime = Seconds; }
	// Game time in seconds at the start of the current frame.
	static double GetCurrentTime() { return CurrentTime; }
	static void SetCurrentTime(double Seconds) { CurrentTime = Seconds; }
	// A fixed time step makes every frame advance by GetFixedDeltaTime, for deterministic runs.
	static bool UseFixedTimeStep() { return bUseFixedTimeStep; }
	static void SetUseFixedTimeStep(bool bVal) { bUseFixedTimeStep = bVal; }
	static double GetFixedDeltaTime() { return FixedDeltaTime; }
	static void SetFixedDeltaTime(double Seconds) { FixedDeltaTime = Seconds; }

private:
	static inline double DeltaTime = 1.0 / 30.0;
	static inline double CurrentTime = 0.0;
	static inline bool bUseFixedTimeStep = false;
	static inline double FixedDeltaTime = 1.0 / 60.0;
};
