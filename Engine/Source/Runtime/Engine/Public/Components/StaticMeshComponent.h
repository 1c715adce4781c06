#pragma once

// Static world geometry made of one box: floors, bridges, ramps and walls. It blocks everything
// ("BlockAll") unless given another profile, and is static unless it simulates.

#include "Components/PrimitiveComponent.h"
#include "CoreMinimal.h"

#include "StaticMeshComponent.generated.h"

UCLASS()
class ENGINE_API UStaticMeshComponent : public UPrimitiveComponent
{
	GENERATED_UCLASS_BODY()

	// Half the box's size along each axis, before scale (cm), centred on the component.
	UPROPERTY(EditAnywhere, Category = StaticMesh)
	FVector BoxExtent;

	virtual bool GetPhysicsShape(FPhysicsShape& OutShape) const override;
};
