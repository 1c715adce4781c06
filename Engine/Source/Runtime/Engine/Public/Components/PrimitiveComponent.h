#pragma once

// A scene component with a collision shape: traced, overlapped, and (when it simulates) moved by physics.
//
// While registered with a world that has a physics scene and while its collision is on, the component has a body
// in that scene, made from GetPhysicsShape at its world transform. Moving the component moves the body; a
// simulating body moves the component (and its actor, when it is the root) after each physics step.
//
// Overlaps: after each physics step the world reports the pairs that began and ended overlapping. Both components
// must have bGenerateOverlapEvents and belong to different actors. Each side gets OnComponentBeginOverlap (or End);
// each actor gets ReceiveActorBeginOverlap when this pair is the first between the two actors (End when the last
// one ended). Unregistering a component ends its overlaps with the same notifications.
//
// Hits: blocking contacts of a simulating body are reported when either component has bNotifyRigidBodyCollision;
// each side that asked gets ReceiveHit on its actor and OnComponentHit, with the normal pointing towards itself.

#include "Components/SceneComponent.h"
#include "CoreMinimal.h"
#include "Engine/HitResult.h"
#include "PhysicsEngine/BodyInstance.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/WeakObjectPtr.h"

#include "PrimitiveComponent.generated.h"

class AActor;
class UPhysicalMaterial;
class UPrimitiveComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(FComponentHitSignature, AActor*, OtherActor, UPrimitiveComponent*, OtherComp, FVector,
                                              NormalImpulse, const FHitResult&, Hit);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_FiveParams(FComponentBeginOverlapSignature, AActor*, OtherActor, UPrimitiveComponent*, OtherComp, int32,
                                              OtherBodyIndex, bool, bFromSweep, const FHitResult&, SweepResult);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(FComponentEndOverlapSignature, AActor*, OtherActor, UPrimitiveComponent*, OtherComp, int32,
                                               OtherBodyIndex);

UCLASS(abstract)
class ENGINE_API UPrimitiveComponent : public USceneComponent
{
	GENERATED_UCLASS_BODY()

	// Collision profile, object type, responses, simulation and mass.
	UPROPERTY(EditAnywhere, Category = Collision)
	FBodyInstance BodyInstance;

	// Takes part in overlap events (both sides of a pair must).
	UPROPERTY(EditAnywhere, Category = Collision)
	uint32 bGenerateOverlapEvents : 1;

	UPROPERTY(BlueprintAssignable, Category = Collision)
	FComponentHitSignature OnComponentHit;

	UPROPERTY(BlueprintAssignable, Category = Collision)
	FComponentBeginOverlapSignature OnComponentBeginOverlap;

	UPROPERTY(BlueprintAssignable, Category = Collision)
	FComponentEndOverlapSignature OnComponentEndOverlap;

	/* COLLISION SETTINGS */

	void SetCollisionObjectType(ECollisionChannel Channel);
	ECollisionChannel GetCollisionObjectType() const { return BodyInstance.GetObjectType(); }
	void SetCollisionEnabled(ECollisionEnabled::Type NewType);
	// The component's own setting, off while its actor's collision is disabled.
	ECollisionEnabled::Type GetCollisionEnabled() const;
	bool IsCollisionEnabled() const { return GetCollisionEnabled() != ECollisionEnabled::NoCollision; }
	bool IsQueryCollisionEnabled() const { return CollisionEnabledHasQuery(GetCollisionEnabled()); }
	void SetCollisionResponseToAllChannels(ECollisionResponse NewResponse);
	void SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse);
	ECollisionResponse GetCollisionResponseToChannel(ECollisionChannel Channel) const { return BodyInstance.GetResponseToChannel(Channel); }
	void SetCollisionProfileName(FName InCollisionProfileName);
	FName GetCollisionProfileName() const { return BodyInstance.GetCollisionProfileName(); }
	void SetNotifyRigidBodyCollision(bool bNewNotifyRigidBodyCollision);

	/* OVERLAPS */

	bool IsOverlappingComponent(const UPrimitiveComponent* OtherComp) const;
	bool IsOverlappingActor(const AActor* Other) const;
	// The actors of the overlapping components, each once (of ClassFilter when given).
	void GetOverlappingActors(TArray<AActor*>& OutOverlappingActors, UClass* ClassFilter = nullptr) const;
	void GetOverlappingComponents(TArray<UPrimitiveComponent*>& OutOverlappingComponents) const;

	/* PHYSICS */

	// Turning simulation on or off rebuilds the body.
	void SetSimulatePhysics(bool bSimulate);
	virtual bool IsSimulatingPhysics() const override { return BodyInstance.IsInstanceSimulatingPhysics(); }
	// kg; 0 when not simulating.
	float GetMass() const { return BodyInstance.GetBodyMass(); }
	// kg cm/s, or a velocity change in cm/s when bVelChange. Only simulating bodies respond.
	void AddImpulse(FVector Impulse, FName BoneName = NAME_None, bool bVelChange = false);
	// cm/s; zero without a body.
	FVector GetPhysicsLinearVelocity(FName BoneName = NAME_None) const;
	void SetPhysicsLinearVelocity(FVector NewVel, bool bAddToCurrent = false, FName BoneName = NAME_None);
	virtual FVector GetComponentVelocity() const override;

	// The shape the body is made of, in the component's frame before scale; false when the component has none.
	virtual bool GetPhysicsShape(FPhysicsShape& OutShape) const;
	// The material of a surface index reported by the scene (a cell or triangle surface, or the body's own);
	// the body's material, else the engine's default.
	virtual UPhysicalMaterial* GetPhysicalMaterialFromSurfaceIndex(int32 SurfaceIndex) const;
	// The material of the surface at a world location on the component (contacts report no surface index).
	virtual UPhysicalMaterial* GetPhysicalMaterialAtLocation(const FVector& WorldLocation) const;
	// Rebuilds the body after the shape, scale or simulation changed (nothing while unregistered). The body's
	// overlaps end; those that still hold begin again after the next physics step.
	void RecreatePhysicsState();

	/* EVENTS FROM THE WORLD */

	// The world's dispatch of the scene's overlap and contact events; the rules are in the header comment.
	void BeginComponentOverlap(UPrimitiveComponent* OtherComp);
	void EndComponentOverlap(UPrimitiveComponent* OtherComp);
	void DispatchBlockingHit(UPrimitiveComponent* OtherComp, const FVector& Location, const FVector& Normal, const FVector& NormalImpulse);
	// Copies the simulating body's transform into the component.
	void SyncComponentToBody();

protected:
	virtual void OnRegister() override;
	virtual void OnUnregister() override;
	virtual void OnUpdateTransform(bool bSkipPhysicsMove) override;
	virtual void CreatePhysicsState();
	virtual void DestroyPhysicsState();

private:
	void ClearComponentOverlaps();

	TArray<TWeakObjectPtr<UPrimitiveComponent>> OverlappingComponents;
};
