#pragma once

// Turns the contact manifolds after each substep into overlap begin/end events and per-tick contact events.
// Overlaps are confirmed by penetrating contact points of the pair's manifolds, never by bounding boxes alone.

#include "CoreMinimal.h"
#include "PhysicsEvents.h"
#include "PhysicsHandles.h"

#include <btBulletDynamicsCommon.h>

#include <map>
#include <set>
#include <utility>

class FPhysicsEventCollector
{
public:
	// Drops the previous tick's events.
	void BeginTick();
	// Reads the manifolds of the substep just simulated.
	void CollectSubstep(btDispatcher& Dispatcher);
	// Emits the tick's contact events.
	void EndTick();
	// The body is going away: its overlaps end without an event and its pending contacts are dropped. Events
	// already reported keep its (now stale) handle, so lists being dispatched stay intact.
	void ForgetBody(FPhysicsBodyHandle Body);

	const TArray<FPhysicsOverlapEvent>& GetOverlapEvents() const { return OverlapEvents; }
	const TArray<FPhysicsContactEvent>& GetContactEvents() const { return ContactEvents; }
	TArray<FPhysicsBodyHandle> GetOverlappingBodies(FPhysicsBodyHandle Body) const;

private:
	using FPairKey = std::pair<FPhysicsBodyHandle, FPhysicsBodyHandle>;

	struct FContactSum
	{
		// Impulse on the pair's first body, and the strongest point's position and normal (towards the first).
		btVector3 Impulse = btVector3(0, 0, 0);
		btScalar BestImpulse = -1;
		btVector3 BestPoint = btVector3(0, 0, 0);
		btVector3 BestNormal = btVector3(0, 0, 1);
	};

	std::set<FPairKey> Overlaps;
	std::map<FPairKey, FContactSum> Contacts;
	TArray<FPhysicsOverlapEvent> OverlapEvents;
	TArray<FPhysicsContactEvent> ContactEvents;
};
