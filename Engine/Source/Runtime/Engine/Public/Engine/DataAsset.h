#pragma once

// Base of assets that are only data: a subclass declares the properties and content fills them in.

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "DataAsset.generated.h"

UCLASS(abstract)
class ENGINE_API UDataAsset : public UObject
{
	GENERATED_UCLASS_BODY()
};
