/*
 * Runs line traces and sphere sweeps against the Bullet world and reports the closest blocking
 * body. Each query resets the result with StartHit, rejects unusable input, and casts with a
 * callback whose filter applies the ignore list and the channel rules. FinishHit then converts
 * Bullet's metres back to centimetres and looks up the surface that was struck.
 */
#include "PhysicsQueries.h"

#include "PhysicsCollisionRules.h"
#include "PhysicsConversions.h"

namespace
{
bool AcceptsBody(const btBroadphaseProxy* Proxy, const FPhysicsBodyFilter& Filter)
{
	const FPhysicsBody* Body = FPhysicsBody::FromObject(static_cast<const btCollisionObject*>(Proxy->m_clientObject));
	return Body && Filter(*Body);
}

// The returned filter holds Params by reference, so it must not outlive the query call that made
// it.
FPhysicsBodyFilter MakeTraceFilter(ECollisionChannel TraceChannel, const FPhysicsQueryParams& Params)
{
	return [TraceChannel, &Params](const FPhysicsBody& Body)
	{
		// A body with null UserData skips the ignore list, so a null entry there excludes nothing.
		if (Body.UserData && Params.IgnoredUserData.Contains(Body.UserData))
		{
			return false;
		}
		return DoesTraceBlockBody(Body, TraceChannel, Params.ResponseParams);
	};
}

// Fills in the answer for a miss: both positions lie at the trace end. FinishHit later reads
// TraceStart and TraceEnd from here, so this has to run first.
void StartHit(FPhysicsHitResult& OutHit, const FVector& Start, const FVector& End)
{
	OutHit = FPhysicsHitResult();
	OutHit.TraceStart = Start;
	OutHit.TraceEnd = End;
	OutHit.Location = End;
	OutHit.ImpactPoint = End;
}

// Expects ImpactPoint in metres. Location is the point reached along the trace, which for a sweep
// is the sphere's centre, while ImpactPoint lies on the surface. A 1000 cm trace with Fraction
// 0.25 gives a Distance of 250 cm.
void FinishHit(FPhysicsHitResult& OutHit, const btCollisionObject* Object, float Fraction, const btVector3& ImpactPoint,
               const btVector3& ImpactNormal, int32 TriangleIndex)
{
	const FPhysicsBody* Body = FPhysicsBody::FromObject(Object);
	check(Body);
	OutHit.bBlockingHit = true;
	OutHit.Time = Fraction;
	OutHit.Location = OutHit.TraceStart + (OutHit.TraceEnd - OutHit.TraceStart) * Fraction;
	OutHit.Distance = (OutHit.Location - OutHit.TraceStart).Size();
	OutHit.ImpactPoint = FromBtLength(ImpactPoint);
	OutHit.ImpactNormal = FromBtDirection(ImpactNormal.normalized());
	OutHit.Normal = OutHit.ImpactNormal;
	OutHit.Body = Body->Handle;
	OutHit.UserData = Body->UserData;
	OutHit.UserIndex = Body->UserIndex;
	Body->ResolveSurface(ImpactPoint, TriangleIndex, OutHit.Item, OutHit.SurfaceIndex);
}

class FPhysicsClosestSweepCallback : public btCollisionWorld::ClosestConvexResultCallback
{
public:
	FPhysicsClosestSweepCallback(const btVector3& From, const btVector3& To, FPhysicsBodyFilter InFilter)
	    : ClosestConvexResultCallback(From, To), Filter(std::move(InFilter))
	{
	}

	bool needsCollision(btBroadphaseProxy* Proxy) const override { return AcceptsBody(Proxy, Filter); }

	btScalar addSingleResult(btCollisionWorld::LocalConvexResult& Result, bool bNormalInWorldSpace) override
	{
		// Bullet reports only hits at least as close as the best so far, so the last index stored
		// belongs to the closest hit. Shapes without sub-part information give INDEX_NONE, which
		// also clears the index of an earlier, farther hit.
		HitTriangleIndex = Result.m_localShapeInfo ? Result.m_localShapeInfo->m_triangleIndex : INDEX_NONE;
		return ClosestConvexResultCallback::addSingleResult(Result, bNormalInWorldSpace);
	}

	int32 HitTriangleIndex = INDEX_NONE;

private:
	FPhysicsBodyFilter Filter;
};
} // namespace

FPhysicsClosestRayCallback::FPhysicsClosestRayCallback(const btVector3& From, const btVector3& To, FPhysicsBodyFilter InFilter)
    : ClosestRayResultCallback(From, To), Filter(std::move(InFilter))
{
}

bool FPhysicsClosestRayCallback::needsCollision(btBroadphaseProxy* Proxy) const
{
	return AcceptsBody(Proxy, Filter);
}

// Records the triangle before the base class stores the hit, as the sweep callback does.
btScalar FPhysicsClosestRayCallback::addSingleResult(btCollisionWorld::LocalRayResult& Result, bool bNormalInWorldSpace)
{
	HitTriangleIndex = Result.m_localShapeInfo ? Result.m_localShapeInfo->m_triangleIndex : INDEX_NONE;
	return ClosestRayResultCallback::addSingleResult(Result, bNormalInWorldSpace);
}

bool PhysicsLineTrace(const btCollisionWorld& World, FPhysicsHitResult& OutHit, const FVector& Start, const FVector& End,
                      ECollisionChannel TraceChannel, const FPhysicsQueryParams& Params)
{
	StartHit(OutHit, Start, End);
	// A zero tolerance rejects only identical end points, which give the ray no direction; very
	// short traces still run.
	if (Start.Equals(End, 0.0f) || Start.ContainsNaN() || End.ContainsNaN())
	{
		return false;
	}
	const btVector3 From = ToBtLength(Start);
	const btVector3 To = ToBtLength(End);
	FPhysicsClosestRayCallback Callback(From, To, MakeTraceFilter(TraceChannel, Params));
	World.rayTest(From, To, Callback);
	if (!Callback.hasHit())
	{
		return false;
	}
	FinishHit(OutHit, Callback.m_collisionObject, float(Callback.m_closestHitFraction), Callback.m_hitPointWorld, Callback.m_hitNormalWorld,
	          Callback.HitTriangleIndex);
	return true;
}

bool PhysicsSweepSphere(const btCollisionWorld& World, FPhysicsHitResult& OutHit, const FVector& Start, const FVector& End, float Radius,
                        ECollisionChannel TraceChannel, const FPhysicsQueryParams& Params)
{
	StartHit(OutHit, Start, End);
	// Written as a negated comparison so that a NaN radius is refused along with zero and negative
	// ones.
	if (!(Radius > 0.0f) || Start.Equals(End, 0.0f) || Start.ContainsNaN() || End.ContainsNaN())
	{
		return false;
	}
	const btVector3 From = ToBtLength(Start);
	const btVector3 To = ToBtLength(End);
	btSphereShape Sphere(Radius * PhysicsUnits::MetresPerCm);
	FPhysicsClosestSweepCallback Callback(From, To, MakeTraceFilter(TraceChannel, Params));
	// A sphere looks the same from every side, so both ends use the identity rotation and only the
	// position changes.
	World.convexSweepTest(&Sphere, btTransform(btQuaternion::getIdentity(), From), btTransform(btQuaternion::getIdentity(), To), Callback);
	if (!Callback.hasHit())
	{
		return false;
	}
	FinishHit(OutHit, Callback.m_hitCollisionObject, float(Callback.m_closestHitFraction), Callback.m_hitPointWorld,
	          Callback.m_hitNormalWorld, Callback.HitTriangleIndex);
	// A hit at fraction zero means the sphere was already in contact where it started.
	OutHit.bStartPenetrating = OutHit.Time <= 0.0f;
	return true;
}
