#pragma once

// What a surface is made of: its contact friction and bounce, and the kind of surface the game sees in it.

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "UObject/Object.h"

#include "PhysicalMaterial.generated.h"

UCLASS()
class ENGINE_API UPhysicalMaterial : public UObject
{
	GENERATED_UCLASS_BODY()

	// Coulomb friction coefficient, 0 and up.
	UPROPERTY(EditAnywhere, Category = PhysicalProperties)
	float Friction;

	// Bounciness, 0 (none) to 1 (elastic).
	UPROPERTY(EditAnywhere, Category = PhysicalProperties)
	float Restitution;

	UPROPERTY(EditAnywhere, Category = PhysicalProperties)
	TEnumAsByte<EPhysicalSurface> SurfaceType;

	// The material's surface type; for no material, that of the engine's default physical material
	// (SurfaceType_Default when there is no engine).
	static EPhysicalSurface DetermineSurfaceType(const UPhysicalMaterial* PhysicalMaterial);
};
