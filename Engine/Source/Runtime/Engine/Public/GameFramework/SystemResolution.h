#pragma once

// The video mode the process wants: the user settings request it, the platform back end reads it and sets its
// window accordingly (the headless back end has no window and only keeps the numbers). Sizes in pixels.
// Game thread only.

#include "CoreMinimal.h"

namespace EWindowMode
{
enum Type
{
	Fullscreen,
	// A borderless window covering the desktop.
	WindowedFullscreen,
	Windowed,
	NumWindowModes
};

// Values read from configuration outside 0..NumWindowModes-1 are taken as Windowed.
ENGINE_API Type ConvertIntToWindowMode(int32 InWindowMode);
} // namespace EWindowMode

struct ENGINE_API FSystemResolution
{
	int32 ResX = 1280;
	int32 ResY = 720;
	EWindowMode::Type WindowMode = EWindowMode::Windowed;
	// Counts the requests that changed something, so a back end can tell it has a new mode to apply.
	uint32 ChangeCount = 0;

	// Requests a mode; sizes below 1 are ignored (the current size is kept).
	static void RequestResolutionChange(int32 InResX, int32 InResY, EWindowMode::Type InWindowMode);
};

extern ENGINE_API FSystemResolution GSystemResolution;
