/*
 * Builds an actor whose heightfield component is also its root, so placing the actor places the
 * heightfield.
 */
#include "Engine/HeightfieldActor.h"

#include "Components/HeightfieldComponent.h"
#include "UObject/UObjectGlobals.h"

AHeightfieldActor::AHeightfieldActor(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP)
{
	HeightfieldComponent = PCIP.CreateDefaultSubobject<UHeightfieldComponent>(this, TEXT("HeightfieldComponent0"));
	RootComponent = HeightfieldComponent;
}
