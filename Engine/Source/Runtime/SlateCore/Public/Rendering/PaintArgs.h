#pragma once

// What every widget is painted with besides its geometry: the frame's time.

#include "CoreMinimal.h"

class FPaintArgs
{
public:
	FPaintArgs(double InCurrentTime, float InDeltaTime) : CurrentTime(InCurrentTime), DeltaTime(InDeltaTime) {}

	// The Slate application's time in seconds.
	double GetCurrentTime() const { return CurrentTime; }
	float GetDeltaTime() const { return DeltaTime; }

private:
	double CurrentTime;
	float DeltaTime;
};
