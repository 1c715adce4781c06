#pragma once

// Ray and sweep queries over the scene's Bullet world, filtered by the channel rules.

#include "CoreMinimal.h"
#include "PhysicsBody.h"
#include "PhysicsQueryTypes.h"

#include <btBulletDynamicsCommon.h>

#include <functional>

using FPhysicsBodyFilter = std::function<bool(const FPhysicsBody&)>;

// The closest hit along a ray among the bodies the filter accepts; remembers the mesh triangle that was hit.
class FPhysicsClosestRayCallback : public btCollisionWorld::ClosestRayResultCallback
{
public:
	FPhysicsClosestRayCallback(const btVector3& From, const btVector3& To, FPhysicsBodyFilter InFilter);

	bool needsCollision(btBroadphaseProxy* Proxy) const override;
	btScalar addSingleResult(btCollisionWorld::LocalRayResult& Result, bool bNormalInWorldSpace) override;

	int32 HitTriangleIndex = INDEX_NONE;

private:
	FPhysicsBodyFilter Filter;
};

bool PhysicsLineTrace(const btCollisionWorld& World, FPhysicsHitResult& OutHit, const FVector& Start, const FVector& End,
                      ECollisionChannel TraceChannel, const FPhysicsQueryParams& Params);

bool PhysicsSweepSphere(const btCollisionWorld& World, FPhysicsHitResult& OutHit, const FVector& Start, const FVector& End, float Radius,
                        ECollisionChannel TraceChannel, const FPhysicsQueryParams& Params);
