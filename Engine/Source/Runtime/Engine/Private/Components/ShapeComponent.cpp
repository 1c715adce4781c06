/*
 * Gives every shape component the OverlapAllDynamic collision profile at construction.
 */
#include "Components/ShapeComponent.h"

UShapeComponent::UShapeComponent(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP)
{
	BodyInstance.SetCollisionProfileName(TEXT("OverlapAllDynamic"));
}
