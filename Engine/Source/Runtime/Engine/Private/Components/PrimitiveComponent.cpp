/*
 * Connects a scene component to its physics body and reports overlaps and hits to components and
 * actors. Registration creates the body from the shape a subclass supplies, transform updates are
 * passed on to it, and unregistration ends the overlaps before destroying it. Each overlap is
 * stored as weak pointers on both components, and the begin and end functions change the two lists
 * together. Event handlers may destroy the objects involved, so validity is checked again before
 * each notification.
 */
#include "Components/PrimitiveComponent.h"

#include "Engine/Engine.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "PhysicalMaterials/PhysicalMaterial.h"
#include "PhysicsEngine/CollisionProfiles.h"

namespace
{
bool IsActorValidToNotify(const AActor* Actor)
{
	return Actor != nullptr && !Actor->IsPendingKill();
}
} // namespace

UPrimitiveComponent::UPrimitiveComponent(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP)
{
	bGenerateOverlapEvents = true;
}

/* COLLISION SETTINGS */

void UPrimitiveComponent::SetCollisionObjectType(ECollisionChannel Channel)
{
	BodyInstance.SetObjectType(Channel);
}

void UPrimitiveComponent::SetCollisionEnabled(ECollisionEnabled::Type NewType)
{
	// This is read before the change; the body is rebuilt only when having one no longer agrees
	// with whether collision is enabled.
	const bool bHadBody = BodyInstance.IsValidBodyInstance();
	BodyInstance.SetCollisionEnabled(NewType);
	if (IsRegistered() && bHadBody != IsCollisionEnabled())
	{
		RecreatePhysicsState();
	}
}

ECollisionEnabled::Type UPrimitiveComponent::GetCollisionEnabled() const
{
	const AActor* Owner = GetOwner();
	// An actor with collision switched off overrides the setting of each of its components.
	if (Owner != nullptr && !Owner->GetActorEnableCollision())
	{
		return ECollisionEnabled::NoCollision;
	}
	return BodyInstance.GetCollisionEnabled();
}

void UPrimitiveComponent::SetCollisionResponseToAllChannels(ECollisionResponse NewResponse)
{
	BodyInstance.SetResponseToAllChannels(NewResponse);
}

void UPrimitiveComponent::SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse)
{
	BodyInstance.SetResponseToChannel(Channel, NewResponse);
}

void UPrimitiveComponent::SetCollisionProfileName(FName InCollisionProfileName)
{
	const bool bHadBody = BodyInstance.IsValidBodyInstance();
	// The profile is applied first; if that fails, the remaining conditions are skipped and the
	// body stays as it is.
	if (BodyInstance.SetCollisionProfileName(InCollisionProfileName) && IsRegistered() && bHadBody != IsCollisionEnabled())
	{
		RecreatePhysicsState();
	}
}

void UPrimitiveComponent::SetNotifyRigidBodyCollision(bool bNewNotifyRigidBodyCollision)
{
	BodyInstance.SetInstanceNotifyRBCollision(bNewNotifyRigidBodyCollision);
}

/* OVERLAPS */

bool UPrimitiveComponent::IsOverlappingComponent(const UPrimitiveComponent* OtherComp) const
{
	// The null check also matters for expired entries: their weak pointers yield null, which would
	// otherwise match a null argument.
	return OtherComp != nullptr && OverlappingComponents.ContainsByPredicate([OtherComp](const TWeakObjectPtr<UPrimitiveComponent>& Overlap)
	                                                                         { return Overlap.Get() == OtherComp; });
}

bool UPrimitiveComponent::IsOverlappingActor(const AActor* Other) const
{
	if (Other == nullptr)
	{
		return false;
	}
	for (const TWeakObjectPtr<UPrimitiveComponent>& Overlap : OverlappingComponents)
	{
		const UPrimitiveComponent* OtherComp = Overlap.Get();
		if (OtherComp != nullptr && OtherComp->GetOwner() == Other)
		{
			return true;
		}
	}
	return false;
}

void UPrimitiveComponent::GetOverlappingActors(TArray<AActor*>& OutOverlappingActors, UClass* ClassFilter) const
{
	OutOverlappingActors.Reset();
	for (const TWeakObjectPtr<UPrimitiveComponent>& Overlap : OverlappingComponents)
	{
		const UPrimitiveComponent* OtherComp = Overlap.Get();
		AActor* OtherActor = OtherComp != nullptr ? OtherComp->GetOwner() : nullptr;
		if (OtherActor != nullptr && (ClassFilter == nullptr || OtherActor->IsA(ClassFilter)))
		{
			// An actor touching with several components is listed once.
			OutOverlappingActors.AddUnique(OtherActor);
		}
	}
}

void UPrimitiveComponent::GetOverlappingComponents(TArray<UPrimitiveComponent*>& OutOverlappingComponents) const
{
	OutOverlappingComponents.Reset();
	for (const TWeakObjectPtr<UPrimitiveComponent>& Overlap : OverlappingComponents)
	{
		if (UPrimitiveComponent* OtherComp = Overlap.Get())
		{
			OutOverlappingComponents.Add(OtherComp);
		}
	}
}

void UPrimitiveComponent::BeginComponentOverlap(UPrimitiveComponent* OtherComp)
{
	// Both components must generate overlap events, and a pair already recorded is ignored, so it
	// does not matter if each side reports the same contact.
	if (OtherComp == nullptr || OtherComp == this || IsOverlappingComponent(OtherComp) || !bGenerateOverlapEvents ||
	    !OtherComp->bGenerateOverlapEvents)
	{
		return;
	}
	AActor* MyActor = GetOwner();
	AActor* OtherActor = OtherComp->GetOwner();
	// Components of one actor do not overlap each other. Two components without an owner also stop
	// here, as both pointers are null.
	if (MyActor == OtherActor)
	{
		return;
	}
	// This has to be asked before the lists change. If the two actors already touch through
	// another pair of components, only the component events are sent.
	const bool bNotifyActorTouch = MyActor != nullptr && OtherActor != nullptr && !MyActor->IsOverlappingActor(OtherActor);
	// Both lists are complete before the first broadcast, so handlers see the same overlap from
	// either side.
	OverlappingComponents.Add(OtherComp);
	OtherComp->OverlappingComponents.Add(this);

	const FHitResult NoSweepResult;
	if (!IsPendingKill())
	{
		OnComponentBeginOverlap.Broadcast(OtherActor, OtherComp, INDEX_NONE, false, NoSweepResult);
	}
	// The handlers called just above may have destroyed the other component, so it is checked only
	// now.
	if (!OtherComp->IsPendingKill())
	{
		OtherComp->OnComponentBeginOverlap.Broadcast(MyActor, this, INDEX_NONE, false, NoSweepResult);
	}
	if (bNotifyActorTouch)
	{
		if (IsActorValidToNotify(MyActor))
		{
			MyActor->ReceiveActorBeginOverlap(OtherActor);
		}
		if (IsActorValidToNotify(OtherActor))
		{
			OtherActor->ReceiveActorBeginOverlap(MyActor);
		}
	}
}

void UPrimitiveComponent::EndComponentOverlap(UPrimitiveComponent* OtherComp)
{
	// A null argument also ends here, which lets ClearComponentOverlaps pass on expired entries.
	if (!IsOverlappingComponent(OtherComp))
	{
		return;
	}
	OverlappingComponents.RemoveAll([OtherComp](const TWeakObjectPtr<UPrimitiveComponent>& Overlap) { return Overlap.Get() == OtherComp; });
	OtherComp->OverlappingComponents.RemoveAll([this](const TWeakObjectPtr<UPrimitiveComponent>& Overlap)
	                                           { return Overlap.Get() == this; });

	AActor* MyActor = GetOwner();
	AActor* OtherActor = OtherComp->GetOwner();
	if (!IsPendingKill())
	{
		OnComponentEndOverlap.Broadcast(OtherActor, OtherComp, INDEX_NONE);
	}
	if (!OtherComp->IsPendingKill())
	{
		OtherComp->OnComponentEndOverlap.Broadcast(MyActor, this, INDEX_NONE);
	}
	// The lists have already been updated, so this holds only when the last touching pair of the
	// two actors has separated.
	if (MyActor != nullptr && OtherActor != nullptr && !MyActor->IsOverlappingActor(OtherActor))
	{
		if (IsActorValidToNotify(MyActor))
		{
			MyActor->ReceiveActorEndOverlap(OtherActor);
		}
		if (IsActorValidToNotify(OtherActor))
		{
			OtherActor->ReceiveActorEndOverlap(MyActor);
		}
	}
}

void UPrimitiveComponent::ClearComponentOverlaps()
{
	const UWorld* World = GetWorld();
	// Without a world, or during its teardown, no events are sent, but this component is still
	// removed from the lists of the others.
	if (World == nullptr || World->IsTearingDown())
	{
		for (const TWeakObjectPtr<UPrimitiveComponent>& Overlap : OverlappingComponents)
		{
			if (UPrimitiveComponent* OtherComp = Overlap.Get())
			{
				OtherComp->OverlappingComponents.RemoveAll([this](const TWeakObjectPtr<UPrimitiveComponent>& Other)
				                                           { return Other.Get() == this; });
			}
		}
		OverlappingComponents.Reset();
		return;
	}
	// EndComponentOverlap removes entries from OverlappingComponents, and handlers may change it
	// too, so the loop runs over a copy.
	const TArray<TWeakObjectPtr<UPrimitiveComponent>> Overlaps = OverlappingComponents;
	for (const TWeakObjectPtr<UPrimitiveComponent>& Overlap : Overlaps)
	{
		EndComponentOverlap(Overlap.Get());
	}
	// Entries whose component has expired were skipped by EndComponentOverlap and are dropped
	// here.
	OverlappingComponents.Reset();
}

void UPrimitiveComponent::DispatchBlockingHit(UPrimitiveComponent* OtherComp, const FVector& Location, const FVector& Normal,
                                              const FVector& NormalImpulse)
{
	// Hits are reported only by components that asked for them.
	if (!BodyInstance.bNotifyRigidBodyCollision || IsPendingKill())
	{
		return;
	}
	AActor* MyActor = GetOwner();
	AActor* OtherActor = OtherComp != nullptr ? OtherComp->GetOwner() : nullptr;

	// A physics contact has no sweep behind it, so the trace start and end are both set to the
	// contact point.
	FHitResult Hit(0.0f);
	Hit.bBlockingHit = true;
	Hit.Location = Location;
	Hit.ImpactPoint = Location;
	Hit.Normal = Normal;
	Hit.ImpactNormal = Normal;
	Hit.TraceStart = Location;
	Hit.TraceEnd = Location;
	Hit.Actor = OtherActor;
	Hit.Component = OtherComp;
	// This is the material of the surface that was hit, not of this component.
	Hit.PhysMaterial = OtherComp != nullptr ? OtherComp->GetPhysicalMaterialAtLocation(Location) : nullptr;

	if (IsActorValidToNotify(MyActor))
	{
		MyActor->ReceiveHit(this, OtherActor, OtherComp, true, Location, Normal, NormalImpulse, Hit);
	}
	// The actor is told first, and its handler may destroy this component, so the check is
	// repeated before the broadcast.
	if (!IsPendingKill())
	{
		OnComponentHit.Broadcast(OtherActor, OtherComp, NormalImpulse, Hit);
	}
}

/* PHYSICS */

void UPrimitiveComponent::SetSimulatePhysics(bool bSimulate)
{
	if (BodyInstance.bSimulatePhysics != bSimulate)
	{
		BodyInstance.bSimulatePhysics = bSimulate;
		RecreatePhysicsState();
	}
}

void UPrimitiveComponent::AddImpulse(FVector Impulse, FName, bool bVelChange)
{
	BodyInstance.AddImpulse(Impulse, bVelChange);
}

FVector UPrimitiveComponent::GetPhysicsLinearVelocity(FName) const
{
	return BodyInstance.GetUnrealWorldVelocity();
}

void UPrimitiveComponent::SetPhysicsLinearVelocity(FVector NewVel, bool bAddToCurrent, FName)
{
	BodyInstance.SetLinearVelocity(NewVel, bAddToCurrent);
}

FVector UPrimitiveComponent::GetComponentVelocity() const
{
	// A simulating component moves with its body, so the velocity is taken from there.
	return IsSimulatingPhysics() ? BodyInstance.GetUnrealWorldVelocity() : Super::GetComponentVelocity();
}

bool UPrimitiveComponent::GetPhysicsShape(FPhysicsShape&) const
{
	// The base class has no shape, so CreatePhysicsState makes no body until a subclass overrides
	// this.
	return false;
}

UPhysicalMaterial* UPrimitiveComponent::GetPhysicalMaterialFromSurfaceIndex(int32) const
{
	// The override on the body wins over the engine's default material; without an engine the
	// result is null.
	if (BodyInstance.PhysMaterialOverride != nullptr)
	{
		return BodyInstance.PhysMaterialOverride;
	}
	return GEngine != nullptr ? GEngine->DefaultPhysMaterial : nullptr;
}

UPhysicalMaterial* UPrimitiveComponent::GetPhysicalMaterialAtLocation(const FVector&) const
{
	// INDEX_NONE stands for no particular surface, so a subclass's per-surface lookup falls
	// through to the general choice.
	return GetPhysicalMaterialFromSurfaceIndex(INDEX_NONE);
}

void UPrimitiveComponent::RecreatePhysicsState()
{
	if (IsRegistered())
	{
		// Destroying the old state also clears the overlaps, so a rebuild in a live world sends
		// end events for the current pairs.
		DestroyPhysicsState();
		CreatePhysicsState();
	}
}

void UPrimitiveComponent::SyncComponentToBody()
{
	if (IsSimulatingPhysics())
	{
		FTransform BodyTransform = BodyInstance.GetUnrealWorldTransform();
		// Only location and rotation are taken from the body; the component keeps its own scale.
		BodyTransform.SetScale3D(ComponentToWorld.GetScale3D());
		SetComponentToWorldFrom(BodyTransform, true);
	}
}

/* REGISTRATION */

void UPrimitiveComponent::OnRegister()
{
	Super::OnRegister();
	// A profile named in data (a map) takes effect now; one set in code already has.
	const FName ProfileName = BodyInstance.GetCollisionProfileName();
	// The custom profile name and names without a known profile leave the individual collision
	// settings as they are.
	if (ProfileName != CustomCollisionProfileName && FindCollisionProfile(ProfileName) != nullptr)
	{
		BodyInstance.SetCollisionProfileName(ProfileName);
	}
	CreatePhysicsState();
}

void UPrimitiveComponent::OnUnregister()
{
	// The body goes before the base class unregisters, in the reverse order of OnRegister.
	DestroyPhysicsState();
	Super::OnUnregister();
}

void UPrimitiveComponent::OnUpdateTransform(bool bSkipPhysicsMove)
{
	Super::OnUpdateTransform(bSkipPhysicsMove);
	// With bSkipPhysicsMove the body is left alone, which suits a transform that was just read
	// from it.
	if (!bSkipPhysicsMove)
	{
		BodyInstance.SetBodyTransform(ComponentToWorld);
	}
}

void UPrimitiveComponent::CreatePhysicsState()
{
	UWorld* World = GetWorld();
	FPhysicsShape Shape;
	// The shape is asked for last, so a heightfield builds its data, or warns about bad data, only
	// when a body is otherwise wanted.
	if (World == nullptr || World->GetPhysicsScene() == nullptr || !IsCollisionEnabled() || !GetPhysicsShape(Shape))
	{
		return;
	}
	BodyInstance.InitBody(World->GetPhysicsScene(), Shape, ComponentToWorld, this, Mobility != EComponentMobility::Static,
	                      GetCollisionEnabled(), bGenerateOverlapEvents);
}

void UPrimitiveComponent::DestroyPhysicsState()
{
	// Overlaps are ended while the body still exists.
	ClearComponentOverlaps();
	BodyInstance.TermBody();
}
