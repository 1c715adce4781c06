#pragma once

// A component with a transform, attachable to another scene component.
//
// The relative transform (RelativeLocation, RelativeRotation, RelativeScale3D) places the component in its parent's
// socket (or in the world for a component without a parent). The world transform (ComponentToWorld) is kept up to
// date by the setters below and by registration, and changes are passed down to the children and, for primitive
// components, to their physics bodies.
//
// In an actor's constructor a component may be attached either with AttachTo or by setting AttachParent (and
// AttachSocketName); the latter takes effect when the component is registered.
// Units: centimetres, degrees.

#include "Components/ActorComponent.h"
#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"

#include "SceneComponent.generated.h"

UCLASS()
class ENGINE_API USceneComponent : public UActorComponent
{
	GENERATED_UCLASS_BODY()

	UPROPERTY(EditAnywhere, Category = Transform)
	FVector RelativeLocation;

	UPROPERTY(EditAnywhere, Category = Transform)
	FRotator RelativeRotation;

	UPROPERTY(EditAnywhere, Category = Transform)
	FVector RelativeScale3D;

	// The parent this component is attached to; null for a root.
	UPROPERTY()
	USceneComponent* AttachParent;

	// The parent's socket this component hangs from; None for the parent's own transform.
	UPROPERTY()
	FName AttachSocketName;

	// Movable unless the component is world geometry.
	UPROPERTY(EditAnywhere, Category = Mobility)
	TEnumAsByte<EComponentMobility::Type> Mobility;

	// Components attached to this one, in the order they were attached.
	UPROPERTY(Transient)
	TArray<USceneComponent*> AttachChildren;

	// The component's world transform (scale included).
	FTransform ComponentToWorld;

	/* ATTACHMENT */

	// Attaches to Parent at InSocketName; AttachType says what is kept. Attaching to itself, to one of its own
	// descendants, or to null is refused. Detaches from a previous parent first.
	void AttachTo(USceneComponent* Parent, FName InSocketName = NAME_None,
	              EAttachLocation::Type AttachType = EAttachLocation::KeepRelativeOffset);
	// With bMaintainWorldPosition the component stays where it is in the world; otherwise its relative transform
	// becomes its world transform.
	void DetachFromParent(bool bMaintainWorldPosition = false);
	USceneComponent* GetAttachParent() const { return AttachParent; }
	bool IsAttachedTo(const USceneComponent* Component) const;
	// The children, or (bIncludeAllDescendants) their children too, depth first.
	void GetChildrenComponents(bool bIncludeAllDescendants, TArray<USceneComponent*>& Children) const;

	/* SOCKETS */

	// A named place on the component. The base knows no sockets, so every name gives the component's own transform.
	virtual bool DoesSocketExist(FName InSocketName) const;
	virtual FTransform GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace = RTS_World) const;
	FVector GetSocketLocation(FName InSocketName) const;
	FRotator GetSocketRotation(FName InSocketName) const;

	/* WORLD TRANSFORM */

	FVector GetComponentLocation() const { return ComponentToWorld.GetLocation(); }
	FRotator GetComponentRotation() const { return ComponentToWorld.Rotator(); }
	FQuat GetComponentQuat() const { return ComponentToWorld.GetRotation(); }
	FVector GetComponentScale() const { return ComponentToWorld.GetScale3D(); }
	const FTransform& GetComponentTransform() const { return ComponentToWorld; }
	const FTransform& GetComponentToWorld() const { return ComponentToWorld; }
	FVector GetForwardVector() const;
	FVector GetRightVector() const;
	FVector GetUpVector() const;
	// Whether a physics body moves this component (then its parent's moves leave it alone).
	virtual bool IsSimulatingPhysics() const { return false; }
	// cm/s; the base reports ComponentVelocity, which movers may set.
	virtual FVector GetComponentVelocity() const { return ComponentVelocity; }

	void SetWorldLocation(const FVector& NewLocation);
	void SetWorldRotation(const FRotator& NewRotation);
	void SetWorldLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation);
	void SetWorldScale3D(const FVector& NewScale);
	void SetWorldTransform(const FTransform& NewTransform);

	/* RELATIVE TRANSFORM */

	FTransform GetRelativeTransform() const;
	void SetRelativeLocation(const FVector& NewLocation);
	void SetRelativeRotation(const FRotator& NewRotation);
	void SetRelativeLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation);
	void SetRelativeScale3D(const FVector& NewScale3D);
	void SetRelativeTransform(const FTransform& NewTransform);

	// Recomputes ComponentToWorld from the parent's socket and the relative transform, and passes it down.
	// Children that simulate physics keep the transform their body gives them.
	void UpdateComponentToWorld();

	// Also detaches it from its parent and detaches its children, who keep their world transforms.
	virtual void DestroyComponent() override;

	// cm/s.
	UPROPERTY(Transient)
	FVector ComponentVelocity;

protected:
	virtual void OnRegister() override;
	// The world transform changed; bSkipPhysicsMove when the change came from the component's own physics body.
	virtual void OnUpdateTransform(bool bSkipPhysicsMove);
	// Sets the world transform and derives the relative one, then passes it down.
	void SetComponentToWorldFrom(const FTransform& NewComponentToWorld, bool bSkipPhysicsMove);

private:
	void PropagateTransformUpdate(bool bSkipPhysicsMove);
};
