#pragma once

// Who collides with whom: the channel rules applied to the broadphase (which pairs exist at all) and to the
// narrowphase (which pairs push each other). Overlap pairs exist so their contact manifolds can confirm the
// overlap, but never receive a contact response.

#include "CoreMinimal.h"
#include "PhysicsBody.h"

#include <btBulletDynamicsCommon.h>

enum class EPhysicsPairInteraction : uint8
{
	None,
	Overlap,
	Block,
};

EPhysicsPairInteraction GetPairInteraction(const FPhysicsBody& A, const FPhysicsBody& B);

// Whether a trace on Channel, with the trace's own responses, stops at Body.
bool DoesTraceBlockBody(const FPhysicsBody& Body, ECollisionChannel Channel, const FCollisionResponseContainer& TraceResponses);

struct FPhysicsPairFilter : public btOverlapFilterCallback
{
	bool needBroadphaseCollision(btBroadphaseProxy* Proxy0, btBroadphaseProxy* Proxy1) const override;
};

class FPhysicsDispatcher : public btCollisionDispatcher
{
public:
	explicit FPhysicsDispatcher(btCollisionConfiguration* Configuration) : btCollisionDispatcher(Configuration) {}

	bool needsCollision(const btCollisionObject* Body0, const btCollisionObject* Body1) override;
	bool needsResponse(const btCollisionObject* Body0, const btCollisionObject* Body1) override;
};
