/*
 * Builds an actor around a mesh component that is its root and has static mobility, so actor and
 * mesh share one transform.
 */
#include "Engine/StaticMeshActor.h"

#include "Components/StaticMeshComponent.h"
#include "UObject/UObjectGlobals.h"

AStaticMeshActor::AStaticMeshActor(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP)
{
	StaticMeshComponent = PCIP.CreateDefaultSubobject<UStaticMeshComponent>(this, TEXT("StaticMeshComponent0"));
	StaticMeshComponent->Mobility = EComponentMobility::Static;
	RootComponent = StaticMeshComponent;
}
