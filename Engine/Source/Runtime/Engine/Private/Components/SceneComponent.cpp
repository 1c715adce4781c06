/*
 * Keeps a tree of components in which each one stores a transform relative to its parent's socket
 * and caches the resulting world transform in ComponentToWorld. World setters convert their input
 * into the parent's space and hand it to the relative setters, which end in
 * UpdateComponentToWorld. That call recomputes the cache, runs the OnUpdateTransform hook and
 * repeats the work for the children, so a change flows from parent to leaves. AttachParent and the
 * parent's AttachChildren describe the same link from both ends and must change together, as they
 * do in AttachTo and DetachFromParent.
 */
#include "Components/SceneComponent.h"

#include "EngineLogs.h"
#include "GameFramework/Actor.h"

USceneComponent::USceneComponent(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP)
{
	// Scale multiplies down the attachment chain, so 1 is the neutral value.
	RelativeScale3D = FVector(1.0f, 1.0f, 1.0f);
	Mobility = EComponentMobility::Movable;
}

void USceneComponent::OnRegister()
{
	Super::OnRegister();
	// A parent set directly (in a constructor) is attached for real now.
	if (AttachParent != nullptr && !AttachParent->AttachChildren.Contains(this))
	{
		USceneComponent* Parent = AttachParent;
		// Cleared first so that a refused attachment, such as a cycle, leaves this component
		// without a parent instead of with a one-sided link.
		AttachParent = nullptr;
		AttachTo(Parent, AttachSocketName);
	}
	UpdateComponentToWorld();
}

void USceneComponent::DestroyComponent()
{
	if (IsPendingKill())
	{
		return;
	}
	// Works on a copy, because each DetachFromParent call removes an entry from AttachChildren.
	// The children outlive this component and keep their place in the world.
	const TArray<USceneComponent*> Children = AttachChildren;
	for (USceneComponent* Child : Children)
	{
		Child->DetachFromParent(true);
	}
	DetachFromParent(true);
	Super::DestroyComponent();
}

/* ATTACHMENT */

void USceneComponent::AttachTo(USceneComponent* Parent, FName InSocketName, EAttachLocation::Type AttachType)
{
	// Refusing a parent that is this component or hangs below it keeps the tree free of cycles;
	// IsAttachedTo and the recursive updates would otherwise not end.
	if (Parent == nullptr || Parent == this || Parent->IsAttachedTo(this))
	{
		UE_LOG(LogActor, Warning, TEXT("%s cannot be attached to %s"), *GetName(),
		       Parent != nullptr ? *Parent->GetName() : TEXT("nothing"));
		return;
	}
	// Repeating an existing attachment changes nothing, not even the offset that AttachType would
	// set. The Contains test lets a link known only to the child go on to be completed.
	if (AttachParent == Parent && AttachSocketName == InSocketName && Parent->AttachChildren.Contains(this))
	{
		return;
	}
	const FTransform OldComponentToWorld = ComponentToWorld;
	if (AttachParent != nullptr)
	{
		AttachParent->AttachChildren.RemoveSingle(this);
	}
	AttachParent = Parent;
	AttachSocketName = InSocketName;
	Parent->AttachChildren.Add(this);

	switch (AttachType)
	{
	case EAttachLocation::KeepRelativeOffset:
		break;
	case EAttachLocation::KeepWorldPosition:
	{
		// ComponentToWorld has not been recomputed yet, so this is the pose from before the
		// attachment. With no rotation and unit scale, a component at X=130 under a socket at
		// X=100 gets a relative X of 30.
		const FTransform Relative = OldComponentToWorld.GetRelativeTransform(Parent->GetSocketTransform(InSocketName));
		RelativeLocation = Relative.GetLocation();
		RelativeRotation = Relative.Rotator();
		RelativeScale3D = Relative.GetScale3D();
		break;
	}
	// Only location and rotation snap to the socket; the relative scale is kept and multiplies
	// with the new parent's.
	case EAttachLocation::SnapToTarget:
		RelativeLocation = FVector::ZeroVector;
		RelativeRotation = FRotator::ZeroRotator;
		break;
	}
	UpdateComponentToWorld();
}

void USceneComponent::DetachFromParent(bool bMaintainWorldPosition)
{
	if (AttachParent == nullptr)
	{
		return;
	}
	AttachParent->AttachChildren.RemoveSingle(this);
	AttachParent = nullptr;
	AttachSocketName = NAME_None;
	// Without a parent the relative values are read as world values, so the cached world pose is
	// copied into them. When false, a relative X of 30 under a parent at X=100 moves the component
	// from 130 to 30.
	if (bMaintainWorldPosition)
	{
		RelativeLocation = ComponentToWorld.GetLocation();
		RelativeRotation = ComponentToWorld.Rotator();
		RelativeScale3D = ComponentToWorld.GetScale3D();
	}
	UpdateComponentToWorld();
}

bool USceneComponent::IsAttachedTo(const USceneComponent* Component) const
{
	// Starts at the parent, so a component does not count as attached to itself, and null gives
	// false.
	for (const USceneComponent* Parent = AttachParent; Parent != nullptr; Parent = Parent->AttachParent)
	{
		if (Parent == Component)
		{
			return true;
		}
	}
	return false;
}

void USceneComponent::GetChildrenComponents(bool bIncludeAllDescendants, TArray<USceneComponent*>& Children) const
{
	// Appends without emptying the array. Descendants follow their own parent: children B and D,
	// with C below B, give B, C, D.
	for (USceneComponent* Child : AttachChildren)
	{
		Children.Add(Child);
		if (bIncludeAllDescendants)
		{
			Child->GetChildrenComponents(true, Children);
		}
	}
}

/* SOCKETS */

bool USceneComponent::DoesSocketExist(FName) const
{
	return false;
}

FTransform USceneComponent::GetSocketTransform(FName, ERelativeTransformSpace TransformSpace) const
{
	// The socket name is ignored here and the component itself stands for any socket. Actor space
	// falls back to the world transform if there is no owner or root component.
	switch (TransformSpace)
	{
	case RTS_Actor:
	{
		const AActor* Owner = GetOwner();
		const USceneComponent* Root = Owner != nullptr ? Owner->GetRootComponent() : nullptr;
		return Root != nullptr ? ComponentToWorld.GetRelativeTransform(Root->ComponentToWorld) : ComponentToWorld;
	}
	case RTS_Component:
		return FTransform::Identity;
	case RTS_World:
		break;
	}
	return ComponentToWorld;
}

FVector USceneComponent::GetSocketLocation(FName InSocketName) const
{
	return GetSocketTransform(InSocketName).GetLocation();
}

FRotator USceneComponent::GetSocketRotation(FName InSocketName) const
{
	return GetSocketTransform(InSocketName).Rotator();
}

/* WORLD TRANSFORM */

FVector USceneComponent::GetForwardVector() const
{
	return ComponentToWorld.GetRotation().RotateVector(FVector::ForwardVector);
}

FVector USceneComponent::GetRightVector() const
{
	return ComponentToWorld.GetRotation().RotateVector(FVector::RightVector);
}

FVector USceneComponent::GetUpVector() const
{
	return ComponentToWorld.GetRotation().RotateVector(FVector::UpVector);
}

void USceneComponent::SetWorldLocation(const FVector& NewLocation)
{
	FVector NewRelativeLocation = NewLocation;
	if (AttachParent != nullptr)
	{
		NewRelativeLocation = AttachParent->GetSocketTransform(AttachSocketName).InverseTransformPosition(NewLocation);
	}
	SetRelativeLocation(NewRelativeLocation);
}

void USceneComponent::SetWorldRotation(const FRotator& NewRotation)
{
	FQuat NewRelativeRotation = NewRotation.Quaternion();
	if (AttachParent != nullptr)
	{
		// The world rotation is the parent's times the relative one, so the parent's inverse goes
		// on the left. A wanted yaw of 120 under a parent yaw of 90 gives 30.
		NewRelativeRotation = AttachParent->GetSocketTransform(AttachSocketName).GetRotation().Inverse() * NewRelativeRotation;
	}
	SetRelativeRotation(NewRelativeRotation.Rotator());
}

void USceneComponent::SetWorldLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation)
{
	// The current world scale is passed along so that the full transform conversion preserves it.
	FTransform NewTransform(NewRotation, NewLocation, ComponentToWorld.GetScale3D());
	SetWorldTransform(NewTransform);
}

void USceneComponent::SetWorldScale3D(const FVector& NewScale)
{
	FVector NewRelativeScale = NewScale;
	if (AttachParent != nullptr)
	{
		// Divides by the parent's scale per axis: 3 under a parent scale of 2 gives 1.5. The safe
		// reciprocal is 0 for an axis scaled to nearly 0, which avoids dividing by zero.
		NewRelativeScale = NewScale * FTransform::GetSafeScaleReciprocal(AttachParent->GetSocketTransform(AttachSocketName).GetScale3D());
	}
	SetRelativeScale3D(NewRelativeScale);
}

void USceneComponent::SetWorldTransform(const FTransform& NewTransform)
{
	FTransform NewRelative = NewTransform;
	if (AttachParent != nullptr)
	{
		NewRelative = NewTransform.GetRelativeTransform(AttachParent->GetSocketTransform(AttachSocketName));
	}
	SetRelativeTransform(NewRelative);
}

/* RELATIVE TRANSFORM */

FTransform USceneComponent::GetRelativeTransform() const
{
	return FTransform(RelativeRotation, RelativeLocation, RelativeScale3D);
}

void USceneComponent::SetRelativeLocation(const FVector& NewLocation)
{
	RelativeLocation = NewLocation;
	UpdateComponentToWorld();
}

void USceneComponent::SetRelativeRotation(const FRotator& NewRotation)
{
	RelativeRotation = NewRotation;
	UpdateComponentToWorld();
}

void USceneComponent::SetRelativeLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation)
{
	RelativeLocation = NewLocation;
	RelativeRotation = NewRotation;
	UpdateComponentToWorld();
}

void USceneComponent::SetRelativeScale3D(const FVector& NewScale3D)
{
	RelativeScale3D = NewScale3D;
	UpdateComponentToWorld();
}

void USceneComponent::SetRelativeTransform(const FTransform& NewTransform)
{
	RelativeLocation = NewTransform.GetLocation();
	RelativeRotation = NewTransform.Rotator();
	RelativeScale3D = NewTransform.GetScale3D();
	UpdateComponentToWorld();
}

void USceneComponent::UpdateComponentToWorld()
{
	const FTransform ParentToWorld = AttachParent != nullptr ? AttachParent->GetSocketTransform(AttachSocketName) : FTransform::Identity;
	// The left transform applies first, then the parent's. A relative X of 30 under a parent at
	// X=100 with scale 2 ends at 160.
	ComponentToWorld = GetRelativeTransform() * ParentToWorld;
	PropagateTransformUpdate(false);
}

void USceneComponent::SetComponentToWorldFrom(const FTransform& NewComponentToWorld, bool bSkipPhysicsMove)
{
	// Runs the other way from UpdateComponentToWorld: the world pose is given and the relative
	// values are derived from it, so a later update reproduces it.
	ComponentToWorld = NewComponentToWorld;
	const FTransform Relative = AttachParent != nullptr
	                                ? NewComponentToWorld.GetRelativeTransform(AttachParent->GetSocketTransform(AttachSocketName))
	                                : NewComponentToWorld;
	RelativeLocation = Relative.GetLocation();
	RelativeRotation = Relative.Rotator();
	RelativeScale3D = Relative.GetScale3D();
	PropagateTransformUpdate(bSkipPhysicsMove);
}

void USceneComponent::OnUpdateTransform(bool) {}

void USceneComponent::PropagateTransformUpdate(bool bSkipPhysicsMove)
{
	OnUpdateTransform(bSkipPhysicsMove);
	for (USceneComponent* Child : AttachChildren)
	{
		// A simulating child keeps its own world pose, and the components below it are not visited
		// from here either. bSkipPhysicsMove covers this component only; children update with
		// false.
		if (!Child->IsSimulatingPhysics())
		{
			Child->UpdateComponentToWorld();
		}
	}
}
