#pragma once

// The log categories of the user-interface toolkit.

#include "CoreMinimal.h"

DECLARE_LOG_CATEGORY_EXTERN(LogSlate, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogSlateStyle, Log, All);
