#pragma once

// What a simulation step reports: overlaps that began or ended, and blocking contacts. The lists name bodies by
// handle; a body destroyed while its events are being dispatched simply has a stale handle.

#include "CoreMinimal.h"
#include "PhysicsHandles.h"

struct FPhysicsOverlapEvent
{
	// BodyA < BodyB.
	FPhysicsBodyHandle BodyA;
	FPhysicsBodyHandle BodyB;
	// true when the overlap began, false when it ended.
	bool bBegin = true;
};

// A blocking contact between two bodies during one FPhysScene::Tick, for pairs where at least one body asked for
// contact notification. Impulses of every substep of the tick are added up.
struct FPhysicsContactEvent
{
	// BodyA < BodyB.
	FPhysicsBodyHandle BodyA;
	FPhysicsBodyHandle BodyB;
	// World position of the strongest contact point (cm).
	FVector Location = FVector::ZeroVector;
	// Unit normal pointing from B towards A: the direction in which B pushed A.
	FVector Normal = FVector::ZeroVector;
	// The impulse B applied to A over the tick (kg cm/s), along Normal; B received its negation.
	FVector NormalImpulse = FVector::ZeroVector;
};
