#pragma once

// A body as the scene keeps it: the Bullet rigid body and shapes it owns, the data those shapes read from, and the
// collision settings the pair rules look at. The rigid body's user pointer points back here.

#include "CoreMinimal.h"
#include "PhysicsBodyDesc.h"
#include "PhysicsHandles.h"

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

struct FPhysicsVehicle;

struct FPhysicsBody
{
	FPhysicsBodyHandle Handle;
	EPhysicsBodyType Type = EPhysicsBodyType::Static;

	// The rigid body's frame (centre of mass, or a heightfield's centre) within the body frame callers see.
	btTransform ShapeFrame = btTransform::getIdentity();

	// Heightfield data (heights in metres); Bullet reads Heights in place.
	std::vector<float> Heights;
	int32 HeightfieldNumX = 0;
	int32 HeightfieldNumY = 0;
	float HeightfieldCellSize = 0.0f;
	TArray<uint8> CellSurfaces;

	// Triangle mesh data, read in place through MeshInterface.
	std::vector<btScalar> MeshVertices;
	std::vector<int> MeshIndices;
	std::unique_ptr<btTriangleIndexVertexArray> MeshInterface;
	TArray<uint8> TriangleSurfaces;

	// Declared after the data they read and in dependency order, so each goes before what it refers to.
	std::vector<std::unique_ptr<btCollisionShape>> ChildShapes;
	std::unique_ptr<btCollisionShape> Shape;
	std::unique_ptr<btDefaultMotionState> MotionState;
	std::unique_ptr<btRigidBody> RigidBody;

	ECollisionChannel ObjectType = ECC_WorldStatic;
	ECollisionEnabled::Type CollisionEnabled = ECollisionEnabled::QueryAndPhysics;
	FCollisionResponseContainer Responses;
	bool bGenerateOverlapEvents = true;
	bool bNotifyRigidBodyCollision = false;
	int32 SurfaceIndex = 0;
	void* UserData = nullptr;
	int32 UserIndex = INDEX_NONE;

	// Newtons, applied before every substep of the coming tick.
	btVector3 PendingForce = btVector3(0, 0, 0);
	FPhysicsVehicle* Vehicle = nullptr;

	static FPhysicsBody* FromObject(const btCollisionObject* Object)
	{
		return Object ? static_cast<FPhysicsBody*>(Object->getUserPointer()) : nullptr;
	}

	bool IsDynamic() const { return Type == EPhysicsBodyType::Dynamic; }

	// World transform of the caller's body frame.
	btTransform GetBodyFrame() const { return RigidBody->getWorldTransform() * ShapeFrame.inverse(); }

	// The heightfield cell or mesh triangle at a world point of the body, and its surface index.
	void ResolveSurface(const btVector3& WorldPoint, int32 TriangleIndex, int32& OutItem, int32& OutSurface) const;
};
