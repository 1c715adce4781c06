/*
 * Declares the log categories shared by the module's sources; each needs one matching
 * DEFINE_LOG_CATEGORY in a source file.
 */
#pragma once

// The engine module's log categories.

#include "CoreMinimal.h"

DECLARE_LOG_CATEGORY_EXTERN(LogEngine, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogWorld, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogSpawn, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogActor, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogCollision, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogLoad, Log, All);
