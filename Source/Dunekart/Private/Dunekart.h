#pragma once

// The game module's common header: the core types, modules and the game's log category.
#include "CoreMinimal.h"
#include "Modules/ModuleManager.h"

DECLARE_LOG_CATEGORY_EXTERN(LogVehicle, Log, All);
