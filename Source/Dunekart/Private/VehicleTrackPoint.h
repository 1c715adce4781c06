#pragma once

// A checkpoint across the course: a trigger box 100 units deep along the actor's X axis, 2000 wide and 400 high,
// standing on the actor's origin, that only vehicles overlap. A buggy entering it tells its player controller,
// which remembers the point as the place of its next respawn.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "VehicleTrackPoint.generated.h"

UCLASS()
class AVehicleTrackPoint : public AActor
{
	GENERATED_UCLASS_BODY()

	virtual void ReceiveActorBeginOverlap(AActor* OtherActor) override;
};
