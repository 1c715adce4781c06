#pragma once

// The Renderer module's start-up. Its console variables (r.ClearSceneMethod, r.ScreenPercentage, the shadow,
// post-process and streaming settings the graphics presets set) register at static start-up; InitRenderer checks
// they are there, and calling it keeps them linked into every program that draws. Game thread.

#include "CoreMinimal.h"

void InitRenderer();
