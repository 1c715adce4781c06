/*
 * Decides how two bodies interact and makes Bullet follow that decision at each stage of a step.
 * GetPairInteraction holds the pair rule, and GetObjectInteraction applies it to raw Bullet
 * objects. The broadphase filter and the dispatcher's needsCollision let through pairs that are
 * not None, while needsResponse lets only Block pairs push. Traces use their own rule in
 * DoesTraceBlockBody, which needs no second body.
 */
#include "PhysicsCollisionRules.h"

EPhysicsPairInteraction GetPairInteraction(const FPhysicsBody& A, const FPhysicsBody& B)
{
	if (&A == &B)
	{
		return EPhysicsPairInteraction::None;
	}
	const ECollisionResponse AToB = A.Responses.GetResponse(B.ObjectType);
	const ECollisionResponse BToA = B.Responses.GetResponse(A.ObjectType);
	// The weaker response wins, so both sides must agree to block. If A blocks B but B only
	// overlaps A, the pair is an overlap. This relies on the enum running from weakest to
	// strongest.
	const ECollisionResponse Response = AToB < BToA ? AToB : BToA;
	if (Response == ECR_Block)
	{
		// A blocking pair that fails this test becomes None; it is not downgraded to an overlap.
		const bool bBothSimulate = CollisionEnabledHasPhysics(A.CollisionEnabled) && CollisionEnabledHasPhysics(B.CollisionEnabled);
		// Static and kinematic bodies never push one another.
		return bBothSimulate && (A.IsDynamic() || B.IsDynamic()) ? EPhysicsPairInteraction::Block : EPhysicsPairInteraction::None;
	}
	if (Response == ECR_Overlap)
	{
		const bool bBothQuery = CollisionEnabledHasQuery(A.CollisionEnabled) && CollisionEnabledHasQuery(B.CollisionEnabled);
		return bBothQuery && A.bGenerateOverlapEvents && B.bGenerateOverlapEvents ? EPhysicsPairInteraction::Overlap
		                                                                          : EPhysicsPairInteraction::None;
	}
	return EPhysicsPairInteraction::None;
}

bool DoesTraceBlockBody(const FPhysicsBody& Body, ECollisionChannel Channel, const FCollisionResponseContainer& TraceResponses)
{
	return CollisionEnabledHasQuery(Body.CollisionEnabled) && Body.Responses.GetResponse(Channel) == ECR_Block &&
	       TraceResponses.GetResponse(Body.ObjectType) == ECR_Block;
}

namespace
{
EPhysicsPairInteraction GetObjectInteraction(const btCollisionObject* Object0, const btCollisionObject* Object1)
{
	const FPhysicsBody* Body0 = FPhysicsBody::FromObject(Object0);
	const FPhysicsBody* Body1 = FPhysicsBody::FromObject(Object1);
	// An object without a body record interacts with nothing.
	return Body0 && Body1 ? GetPairInteraction(*Body0, *Body1) : EPhysicsPairInteraction::None;
}
} // namespace

bool FPhysicsPairFilter::needBroadphaseCollision(btBroadphaseProxy* Proxy0, btBroadphaseProxy* Proxy1) const
{
	return GetObjectInteraction(static_cast<const btCollisionObject*>(Proxy0->m_clientObject),
	                            static_cast<const btCollisionObject*>(Proxy1->m_clientObject)) != EPhysicsPairInteraction::None;
}

bool FPhysicsDispatcher::needsCollision(const btCollisionObject* Body0, const btCollisionObject* Body1)
{
	return btCollisionDispatcher::needsCollision(Body0, Body1) && GetObjectInteraction(Body0, Body1) != EPhysicsPairInteraction::None;
}

bool FPhysicsDispatcher::needsResponse(const btCollisionObject* Body0, const btCollisionObject* Body1)
{
	// Overlap pairs keep their manifold but get no solver response.
	return GetObjectInteraction(Body0, Body1) == EPhysicsPairInteraction::Block;
}
