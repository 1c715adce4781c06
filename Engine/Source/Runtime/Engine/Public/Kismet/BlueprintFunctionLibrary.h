#pragma once

// Base of the classes that offer static functions to scripts. A library is never instantiated beyond its class
// default object; its functions take a world context object when they need a world.

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "BlueprintFunctionLibrary.generated.h"

UCLASS(abstract)
class ENGINE_API UBlueprintFunctionLibrary : public UObject
{
	GENERATED_UCLASS_BODY()
};
