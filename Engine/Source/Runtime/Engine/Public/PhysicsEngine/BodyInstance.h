#pragma once

// The physics settings of a primitive component and, while the component is registered, its body in the world's
// physics scene. Changes to the collision settings reach a live body at once.

#include "CollisionTypes.h"
#include "CoreMinimal.h"
#include "PhysicsHandles.h"
#include "PhysicsShape.h"
#include "UObject/ObjectBase.h"

#include "BodyInstance.generated.h"

class FPhysScene;
class UPhysicalMaterial;

USTRUCT()
struct ENGINE_API FBodyInstance
{
	GENERATED_USTRUCT_BODY()

	// The collision profile the settings come from ("BlockAll", "OverlapAll", "NoCollision", "BlockAllDynamic",
	// "OverlapAllDynamic", "Pawn", "Vehicle", "PhysicsActor", "Trigger"); "Custom" once a setting is changed by hand.
	UPROPERTY(EditAnywhere, Category = Collision)
	FName CollisionProfileName;

	// The body is simulated (falls, is pushed); otherwise it is static, or kinematic when it can move.
	UPROPERTY(EditAnywhere, Category = Physics)
	uint32 bSimulatePhysics : 1;

	// Use MassInKg instead of the mass the shape's volume gives (1 g per cubic centimetre).
	UPROPERTY(EditAnywhere, Category = Physics)
	uint32 bOverrideMass : 1;

	UPROPERTY(EditAnywhere, Category = Physics)
	float MassInKg;

	// Fractions of the velocity lost per second.
	UPROPERTY(EditAnywhere, Category = Physics)
	float LinearDamping;

	UPROPERTY(EditAnywhere, Category = Physics)
	float AngularDamping;

	// The surface of the whole body; the engine's default material when null.
	UPROPERTY(EditAnywhere, Category = Physics)
	UPhysicalMaterial* PhysMaterialOverride;

	// Blocking contacts during simulation are reported as hit events.
	UPROPERTY(EditAnywhere, Category = Collision)
	uint32 bNotifyRigidBodyCollision : 1;

	FBodyInstance();

	/* COLLISION SETTINGS */

	// Applies a named profile; an unknown name is logged and changes nothing. Returns whether it was applied.
	bool SetCollisionProfileName(FName InCollisionProfileName);
	FName GetCollisionProfileName() const { return CollisionProfileName; }
	void SetObjectType(ECollisionChannel Channel);
	ECollisionChannel GetObjectType() const { return ObjectType; }
	void SetCollisionEnabled(ECollisionEnabled::Type NewType);
	ECollisionEnabled::Type GetCollisionEnabled() const { return CollisionEnabled; }
	void SetResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse);
	void SetResponseToAllChannels(ECollisionResponse NewResponse);
	void SetResponseToChannels(const FCollisionResponseContainer& NewResponses);
	ECollisionResponse GetResponseToChannel(ECollisionChannel Channel) const { return CollisionResponses.GetResponse(Channel); }
	const FCollisionResponseContainer& GetResponseToChannels() const { return CollisionResponses; }

	/* BODY */

	// Makes the body in InScene from Shape at Transform (its scale applied to the shape's elements): simulated when
	// bSimulatePhysics, else kinematic when bCanMove, else static. UserData names the owner in the scene's queries
	// and events. Makes nothing when EffectiveCollision (the owner's view of CollisionEnabled) is NoCollision or the
	// scene refuses the shape; returns whether a body was made.
	bool InitBody(FPhysScene* InScene, const FPhysicsShape& Shape, const FTransform& Transform, void* UserData, bool bCanMove,
	              ECollisionEnabled::Type EffectiveCollision, bool bGenerateOverlapEvents);
	void TermBody();
	bool IsValidBodyInstance() const;
	FPhysicsBodyHandle GetBodyHandle() const { return BodyHandle; }

	// Simulation on or off; a live body is rebuilt by the owner when this changes.
	bool IsInstanceSimulatingPhysics() const { return bSimulatePhysics && IsValidBodyInstance(); }
	// The body's world transform (scale 1); the identity without a body.
	FTransform GetUnrealWorldTransform() const;
	void SetBodyTransform(const FTransform& NewTransform);
	// cm/s.
	FVector GetUnrealWorldVelocity() const;
	void SetLinearVelocity(const FVector& NewVel, bool bAddToCurrent);
	// kg cm/s, or cm/s when bVelChange.
	void AddImpulse(const FVector& Impulse, bool bVelChange);
	// kg; 0 for a body that does not simulate or does not exist.
	float GetBodyMass() const;
	void SetGenerateOverlapEvents(bool bGenerate);
	void SetInstanceNotifyRBCollision(bool bNewNotifyRigidBodyCollision);

private:
	void UpdateBodyCollision();

	ECollisionEnabled::Type CollisionEnabled;
	ECollisionChannel ObjectType;
	FCollisionResponseContainer CollisionResponses;
	FPhysScene* Scene;
	FPhysicsBodyHandle BodyHandle;
};
