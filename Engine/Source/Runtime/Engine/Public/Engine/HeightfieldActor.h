#pragma once

// The ground of a map: a heightfield (UHeightfieldComponent) as its root.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "HeightfieldActor.generated.h"

class UHeightfieldComponent;

UCLASS(placeable)
class ENGINE_API AHeightfieldActor : public AActor
{
	GENERATED_UCLASS_BODY()

	// The root, named "HeightfieldComponent0".
	UPROPERTY(VisibleAnywhere, Instanced, Category = Heightfield)
	UHeightfieldComponent* HeightfieldComponent;
};
