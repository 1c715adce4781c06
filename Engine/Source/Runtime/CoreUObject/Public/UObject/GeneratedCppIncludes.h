#pragma once

// What every generated unit needs.
#include "CoreUObject.h"
#include "UObject/CompiledInRegistration.h"
