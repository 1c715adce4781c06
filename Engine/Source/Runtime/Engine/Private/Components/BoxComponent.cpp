/*
 * Gives a primitive component a box shape and rebuilds its physics body when the extent is set.
 */
#include "Components/BoxComponent.h"

UBoxComponent::UBoxComponent(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP)
{
	BoxExtent = FVector(32.0f, 32.0f, 32.0f);
}

void UBoxComponent::SetBoxExtent(FVector InBoxExtent)
{
	BoxExtent = InBoxExtent;
	RecreatePhysicsState();
}

FVector UBoxComponent::GetScaledBoxExtent() const
{
	return BoxExtent * ComponentToWorld.GetScale3D().GetAbs();
}

bool UBoxComponent::GetPhysicsShape(FPhysicsShape& OutShape) const
{
	// The extent is passed unscaled; CreatePhysicsState hands the scale over within
	// ComponentToWorld.
	OutShape = FPhysicsShape::MakeBox(BoxExtent);
	return true;
}
