/*
 * Sets up a box of 50 per axis with the BlockAll profile, and reports that box as the physics
 * shape.
 */
#include "Components/StaticMeshComponent.h"

UStaticMeshComponent::UStaticMeshComponent(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP)
{
	BoxExtent = FVector(50.0f, 50.0f, 50.0f);
	BodyInstance.SetCollisionProfileName(TEXT("BlockAll"));
}

bool UStaticMeshComponent::GetPhysicsShape(FPhysicsShape& OutShape) const
{
	OutShape = FPhysicsShape::MakeBox(BoxExtent);
	return true;
}
