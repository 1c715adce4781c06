#pragma once

// A primitive whose collision is a simple shape (box, ...), typically a trigger volume. Shapes start with the
// "OverlapAllDynamic" profile: query only, world-dynamic object type, overlapping every channel.

#include "Components/PrimitiveComponent.h"
#include "CoreMinimal.h"

#include "ShapeComponent.generated.h"

UCLASS(abstract)
class ENGINE_API UShapeComponent : public UPrimitiveComponent
{
	GENERATED_UCLASS_BODY()
};
