#pragma once

// A piece of static world geometry placed in a map: a box (UStaticMeshComponent) as its root.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "StaticMeshActor.generated.h"

class UStaticMeshComponent;

UCLASS(placeable)
class ENGINE_API AStaticMeshActor : public AActor
{
	GENERATED_UCLASS_BODY()

	// The root, named "StaticMeshComponent0".
	UPROPERTY(VisibleAnywhere, Instanced, Category = StaticMeshActor)
	UStaticMeshComponent* StaticMeshComponent;
};
