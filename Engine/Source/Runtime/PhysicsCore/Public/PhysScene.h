#pragma once

// The physics of one world: rigid bodies, traces, overlaps, contacts and raycast vehicles, simulated on Bullet.
//
// Sections: SIMULATION, BODIES, TRACES, EVENTS, VEHICLES.
//
// Units are the engine's: centimetres, kilograms, seconds, degrees, Z up (the conversion to Bullet's metres
// happens inside). Everything runs on the game thread; nothing here may be called from a Bullet callback.
// The scene owns every body and vehicle; callers hold handles (PhysicsHandles.h), which go stale when what they
// name is destroyed or the scene goes away. Operations on a null or stale handle do nothing.

#include "CoreMinimal.h"
#include "PhysicsBodyDesc.h"
#include "PhysicsEvents.h"
#include "PhysicsHandles.h"
#include "PhysicsLog.h"
#include "PhysicsQueryTypes.h"
#include "PhysicsVehicleTypes.h"

#include <memory>

class FPhysScene
{
public:
	// Simulation runs in steps of this many seconds whatever the frame time.
	static constexpr float FixedSubstep = 1.0f / 120.0f;
	// A frame simulates at most this many substeps; time beyond that is dropped (the world slows down rather
	// than spiralling after a long frame).
	static constexpr int32 MaxSubsteps = 8;
	static constexpr float DefaultGravityZ = -980.0f;

	FPhysScene();
	~FPhysScene();
	FPhysScene(const FPhysScene&) = delete;
	FPhysScene& operator=(const FPhysScene&) = delete;

	/* SIMULATION */

	// Advances the simulation by DeltaSeconds of game time: as many fixed substeps as the accumulated time
	// allows (at most MaxSubsteps), the remainder carried over to the next call. Clears the previous tick's
	// events, then fills them anew. Forces added since the last tick act on every substep of this one.
	void Tick(float DeltaSeconds);
	// cm/s^2 along Z.
	void SetGravityZ(float GravityZ);
	float GetGravityZ() const;
	// Substeps run so far, over the scene's life.
	int64 GetNumSubstepsSimulated() const;

	/* BODIES */

	// Makes a body from Desc. A description that cannot be built (bad heightfield sizes, no shape, a dynamic
	// heightfield, a non-positive mass ...) is logged and gives a null handle.
	FPhysicsBodyHandle CreateBody(const FPhysicsBodyDesc& Desc);
	// Also destroys a vehicle built on the body. Overlaps with the body end silently (no end event).
	void DestroyBody(FPhysicsBodyHandle Body);
	bool IsValidBody(FPhysicsBodyHandle Body) const;
	int32 GetNumBodies() const;

	// World transform of the body's frame (scale 1); identity for a stale handle.
	FTransform GetBodyTransform(FPhysicsBodyHandle Body) const;
	// Teleports the body: velocities are kept, contacts and wheels are found again at the new place.
	void SetBodyTransform(FPhysicsBodyHandle Body, const FTransform& Transform);
	// cm/s, of the centre of mass.
	FVector GetBodyLinearVelocity(FPhysicsBodyHandle Body) const;
	void SetBodyLinearVelocity(FPhysicsBodyHandle Body, const FVector& Velocity);
	// degrees/s about the world axes.
	FVector GetBodyAngularVelocity(FPhysicsBodyHandle Body) const;
	void SetBodyAngularVelocity(FPhysicsBodyHandle Body, const FVector& DegreesPerSecond);
	// Applied at once. Impulse in kg cm/s, or a velocity change in cm/s when bVelChange.
	void AddImpulse(FPhysicsBodyHandle Body, const FVector& Impulse, bool bVelChange = false);
	// Impulse (kg cm/s) at a world point (cm).
	void AddImpulseAtLocation(FPhysicsBodyHandle Body, const FVector& Impulse, const FVector& Location);
	// Acts through every substep of the next Tick. Force in kg cm/s^2, or an acceleration in cm/s^2 when
	// bAccelChange.
	void AddForce(FPhysicsBodyHandle Body, const FVector& Force, bool bAccelChange = false);
	// kg, 0 for static and kinematic bodies.
	float GetBodyMass(FPhysicsBodyHandle Body) const;

	void* GetBodyUserData(FPhysicsBodyHandle Body) const;
	int32 GetBodyUserIndex(FPhysicsBodyHandle Body) const;
	EPhysicsBodyType GetBodyType(FPhysicsBodyHandle Body) const;

	// Collision settings may change at any time; overlaps and contacts follow from the next substep.
	void SetBodyObjectType(FPhysicsBodyHandle Body, ECollisionChannel ObjectType);
	ECollisionChannel GetBodyObjectType(FPhysicsBodyHandle Body) const;
	void SetBodyCollisionEnabled(FPhysicsBodyHandle Body, ECollisionEnabled::Type Enabled);
	ECollisionEnabled::Type GetBodyCollisionEnabled(FPhysicsBodyHandle Body) const;
	void SetBodyResponses(FPhysicsBodyHandle Body, const FCollisionResponseContainer& Responses);
	FCollisionResponseContainer GetBodyResponses(FPhysicsBodyHandle Body) const;
	void SetBodyGenerateOverlapEvents(FPhysicsBodyHandle Body, bool bGenerate);
	void SetBodyNotifyRigidBodyCollision(FPhysicsBodyHandle Body, bool bNotify);

	/* TRACES */

	// The first body along Start..End (cm) that blocks TraceChannel and that the trace blocks
	// (Params.ResponseParams), skipping bodies without query collision and those whose UserData is ignored.
	// Returns whether it hit; OutHit is filled either way (bBlockingHit false, Time 1 and the trace ends on a miss).
	bool LineTraceSingle(FPhysicsHitResult& OutHit, const FVector& Start, const FVector& End, ECollisionChannel TraceChannel,
	                     const FPhysicsQueryParams& Params = FPhysicsQueryParams()) const;
	// The same for a sphere of Radius (cm) swept from Start to End.
	bool SweepSphereSingle(FPhysicsHitResult& OutHit, const FVector& Start, const FVector& End, float Radius,
	                       ECollisionChannel TraceChannel, const FPhysicsQueryParams& Params = FPhysicsQueryParams()) const;

	/* EVENTS */

	// Overlaps that began or ended during the last Tick, in the order the substeps found them; valid until the
	// next Tick.
	const TArray<FPhysicsOverlapEvent>& GetOverlapEvents() const;
	// Blocking contacts of the last Tick, one per pair, in pair order; valid until the next Tick.
	const TArray<FPhysicsContactEvent>& GetContactEvents() const;
	// The bodies overlapping Body now, in handle order.
	TArray<FPhysicsBodyHandle> GetOverlappingBodies(FPhysicsBodyHandle Body) const;

	/* VEHICLES */

	// Turns a dynamic body into the chassis of a vehicle; null handle (and a log line) when the body is not a
	// valid dynamic body, already carries a vehicle, or the description has no wheels. The chassis is never put
	// to sleep. Wheels find the ground with the chassis' object type and responses, so they stand only on what
	// the chassis would collide with.
	FPhysicsVehicleHandle CreateVehicle(FPhysicsBodyHandle Chassis, const FPhysicsVehicleDesc& Desc);
	void DestroyVehicle(FPhysicsVehicleHandle Vehicle);
	bool IsValidVehicle(FPhysicsVehicleHandle Vehicle) const;
	// Kept until changed; read on every substep.
	void SetVehicleInput(FPhysicsVehicleHandle Vehicle, const FPhysicsVehicleInput& Input);
	FPhysicsVehicleInput GetVehicleInput(FPhysicsVehicleHandle Vehicle) const;
	// As the last Tick left it; null for a stale handle. The pointer lives as long as the vehicle.
	const FPhysicsVehicleState* GetVehicleState(FPhysicsVehicleHandle Vehicle) const;
	// Whether some wheel on the ground slips more than either threshold (absolute values).
	bool CheckVehicleSlipThreshold(FPhysicsVehicleHandle Vehicle, float AbsLongSlipThreshold, float AbsLatSlipThreshold) const;
	// The largest suspension force of any wheel (kg cm/s^2).
	float GetVehicleMaxSpringForce(FPhysicsVehicleHandle Vehicle) const;

private:
	struct FImpl;
	std::unique_ptr<FImpl> Impl;
};
