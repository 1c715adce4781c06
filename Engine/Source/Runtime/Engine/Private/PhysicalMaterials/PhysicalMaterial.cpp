/*
 * Sets a material's default friction and finds its surface type, falling back on the engine's
 * default material for null and on SurfaceType_Default when there is neither.
 */
#include "PhysicalMaterials/PhysicalMaterial.h"

#include "Engine/Engine.h"

UPhysicalMaterial::UPhysicalMaterial(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP)
{
	Friction = 0.7f;
}

EPhysicalSurface UPhysicalMaterial::DetermineSurfaceType(const UPhysicalMaterial* PhysicalMaterial)
{
	if (PhysicalMaterial == nullptr && GEngine != nullptr)
	{
		PhysicalMaterial = GEngine->DefaultPhysMaterial;
	}
	return PhysicalMaterial != nullptr ? static_cast<EPhysicalSurface>(PhysicalMaterial->SurfaceType.GetValue()) : SurfaceType_Default;
}
