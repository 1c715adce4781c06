#pragma once

// Classes named by path in configuration and maps.

#include "CoreMinimal.h"

class UClass;

// The class at Path ("/Script/Engine.GameMode") that is BaseClass or derives from it; null, without a log line,
// for an empty path, an unknown class or one of another kind. Callers say what the class was for.
UClass* FindClassByPath(const FString& Path, UClass* BaseClass);
