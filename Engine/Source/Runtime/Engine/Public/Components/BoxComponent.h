#pragma once

// An axis-aligned (in the component's frame) box shape.

#include "Components/ShapeComponent.h"
#include "CoreMinimal.h"

#include "BoxComponent.generated.h"

UCLASS()
class ENGINE_API UBoxComponent : public UShapeComponent
{
	GENERATED_UCLASS_BODY()

	// Half the box's size along each axis, before the component's scale (cm). Set it directly before
	// registration, through SetBoxExtent afterwards.
	UPROPERTY(EditAnywhere, Category = Shape)
	FVector BoxExtent;

	// Changes the extent and rebuilds a live body; overlaps follow from the next physics step.
	void SetBoxExtent(FVector InBoxExtent);
	// The extent with the component's world scale applied.
	FVector GetScaledBoxExtent() const;
	FVector GetUnscaledBoxExtent() const { return BoxExtent; }

	virtual bool GetPhysicsShape(FPhysicsShape& OutShape) const override;
};
