/*
 * Pulls in the platform types and defaults three build switches to 0 unless already defined.
 */
#pragma once

#include "HAL/Platform.h"

#ifndef WITH_EDITOR
#define WITH_EDITOR 0
#endif
#ifndef WITH_EDITORONLY_DATA
#define WITH_EDITORONLY_DATA 0
#endif
#ifndef UE_BUILD_SHIPPING
#define UE_BUILD_SHIPPING 0
#endif
