#pragma once

// A checkpoint across the course: a trigger box 100 units deep along the actor's X axis, 2000 wide and 400 high,
// standing on the actor's origin, that only vehicles overlap. Its origin is where a respawned vehicle is spawned
// before it drops onto the ground, so a placed point stands clear of the ground.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "VehicleTrackPoint.generated.h"

UCLASS()
class AVehicleTrackPoint : public AActor
{
	GENERATED_UCLASS_BODY()

	// Only a buggy reports reaching a point to its player controller; the race has no buggies yet, so an overlap
	// changes nothing.
	virtual void ReceiveActorBeginOverlap(AActor* OtherActor) override;
};
