#pragma once

// What a body is made from. Fill in the fields that differ from the defaults and hand it to
// FPhysScene::CreateBody, which checks it once.

#include "CollisionTypes.h"
#include "CoreMinimal.h"
#include "PhysicsShape.h"

enum class EPhysicsBodyType : uint8
{
	// Never moves by itself; may be teleported.
	Static,
	// Simulated: gravity, contacts, forces.
	Dynamic,
	// Moved only by the caller (SetBodyTransform); pushes dynamic bodies, is never pushed.
	Kinematic,
};

struct FPhysicsBodyDesc
{
	EPhysicsBodyType Type = EPhysicsBodyType::Static;
	FPhysicsShape Shape;
	// Where the body's frame starts, in the world (cm). Scale is ignored: give shapes at their final size.
	FTransform Transform;

	// Dynamic bodies only: mass in kg (above 0), and where the centre of mass lies in the body's frame (cm).
	float Mass = 100.0f;
	FVector CenterOfMassOffset = FVector::ZeroVector;
	// Fractions of the velocity lost per second.
	float LinearDamping = 0.01f;
	float AngularDamping = 0.05f;

	// Contact material.
	float Friction = 0.7f;
	float Restitution = 0.0f;
	// Reported in trace hits and wheel contacts where the shape has no per-cell or per-triangle surface.
	int32 SurfaceIndex = 0;

	ECollisionChannel ObjectType = ECC_WorldStatic;
	ECollisionEnabled::Type CollisionEnabled = ECollisionEnabled::QueryAndPhysics;
	FCollisionResponseContainer Responses;
	// Overlap events need this on both bodies.
	bool bGenerateOverlapEvents = true;
	// Blocking contacts of this body are reported as contact events.
	bool bNotifyRigidBodyCollision = false;

	// Not used by the scene; handed back in queries (the ignore list of traces compares against it).
	void* UserData = nullptr;
	int32 UserIndex = INDEX_NONE;
};
