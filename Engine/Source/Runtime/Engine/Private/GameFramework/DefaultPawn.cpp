/*
 * Builds a pawn around a box that serves as collision shape and root, so moving the actor moves
 * the box; the extents are half sizes, making it 70 units wide.
 */
#include "GameFramework/DefaultPawn.h"

#include "Components/BoxComponent.h"

ADefaultPawn::ADefaultPawn(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP)
{
	CollisionComponent = PCIP.CreateDefaultSubobject<UBoxComponent>(this, TEXT("CollisionComponent0"));
	CollisionComponent->BoxExtent = FVector(35.0f, 35.0f, 35.0f);
	CollisionComponent->SetCollisionProfileName(TEXT("Pawn"));
	RootComponent = CollisionComponent;
}
