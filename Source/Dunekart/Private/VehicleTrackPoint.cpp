/*
 * Builds the checkpoint's trigger in the constructor: a plain scene root with a query-only box
 * attached to it.
 */
#include "VehicleTrackPoint.h"

#include "Components/BoxComponent.h"
#include "Components/SceneComponent.h"

AVehicleTrackPoint::AVehicleTrackPoint(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP)
{
	USceneComponent* SceneComp = PCIP.CreateDefaultSubobject<USceneComponent>(this, TEXT("SceneComp"));
	RootComponent = SceneComp;

	UBoxComponent* TriggerComp = PCIP.CreateDefaultSubobject<UBoxComponent>(this, TEXT("TriggerComp"));
	TriggerComp->BoxExtent = FVector(50.0f, 1000.0f, 200.0f);
	// Extents are half sizes, so raising the box by its half height of 200 makes it span 0 to 400
	// above the origin.
	TriggerComp->RelativeLocation = FVector(0.0f, 0.0f, 200.0f);
	TriggerComp->SetCollisionObjectType(ECC_GameTraceChannel1);
	TriggerComp->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	// The blanket ignore must come first; after the vehicle response it would overwrite it.
	TriggerComp->SetCollisionResponseToAllChannels(ECR_Ignore);
	TriggerComp->SetCollisionResponseToChannel(ECC_Vehicle, ECR_Overlap);
	TriggerComp->AttachParent = SceneComp;
}

void AVehicleTrackPoint::ReceiveActorBeginOverlap(AActor* OtherActor)
{
	Super::ReceiveActorBeginOverlap(OtherActor);
}
