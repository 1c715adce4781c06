/*
 * Keeps the process-wide resolution and window mode in one global, where ChangeCount rises with
 * each request that alters something.
 */
#include "GameFramework/SystemResolution.h"

FSystemResolution GSystemResolution;

EWindowMode::Type EWindowMode::ConvertIntToWindowMode(int32 InWindowMode)
{
	if (InWindowMode < 0 || InWindowMode >= NumWindowModes)
	{
		return Windowed;
	}
	return static_cast<Type>(InWindowMode);
}

void FSystemResolution::RequestResolutionChange(int32 InResX, int32 InResY, EWindowMode::Type InWindowMode)
{
	// A size of zero or less keeps the current one, so a caller can change the window mode alone.
	const int32 NewResX = InResX > 0 ? InResX : GSystemResolution.ResX;
	const int32 NewResY = InResY > 0 ? InResY : GSystemResolution.ResY;
	if (NewResX == GSystemResolution.ResX && NewResY == GSystemResolution.ResY && InWindowMode == GSystemResolution.WindowMode)
	{
		return;
	}
	GSystemResolution.ResX = NewResX;
	GSystemResolution.ResY = NewResY;
	GSystemResolution.WindowMode = InWindowMode;
	++GSystemResolution.ChangeCount;
}
