/*
 * Advances the world by one frame and turns the physics results into calls on actors and
 * components. Clocks move first, then tick groups run in a fixed order around the physics step and
 * the timers. After the step, simulating components copy their bodies' poses, overlap and contact
 * events go out, and actors below the kill height are told so. Each stage can run game code that
 * destroys actors or tears the world down, so lists are copied and bIsTearingDown is tested again
 * along the way.
 */
#include "Components/PrimitiveComponent.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/DamageType.h"
#include "GameFramework/WorldSettings.h"
#include "PhysScene.h"
#include "UObject/UObjectGlobals.h"

namespace
{
// The cast from the body's user data is unchecked, so that data must be a UPrimitiveComponent or
// null; callers test for null.
UPrimitiveComponent* ComponentOfBody(const FPhysScene& Scene, FPhysicsBodyHandle Body)
{
	return static_cast<UPrimitiveComponent*>(Scene.GetBodyUserData(Body));
}
} // namespace

void UWorld::Tick(ELevelTick TickType, float DeltaSeconds)
{
	if (bIsTearingDown)
	{
		return;
	}
	++FrameCount;
	const bool bPaused = IsPaused();
	RealTimeSeconds += DeltaSeconds;
	DeltaTimeSeconds = DeltaSeconds;
	// While paused, a frame of 0.016 seconds still adds to RealTimeSeconds but leaves TimeSeconds
	// as it was.
	if (!bPaused)
	{
		TimeSeconds += DeltaSeconds;
	}
	const ELevelTick FrameTickType = bPaused ? LEVELTICK_PauseTick : TickType;

	RunTickGroup(TG_PrePhysics, DeltaSeconds, FrameTickType);
	RunTickGroup(TG_DuringPhysics, DeltaSeconds, FrameTickType);
	// Tested again because a tick function in the groups above may have started the teardown.
	if (!bPaused && !bIsTearingDown)
	{
		StepPhysics(DeltaSeconds);
	}
	RunTickGroup(TG_PostPhysics, DeltaSeconds, FrameTickType);
	if (!bPaused && !bIsTearingDown)
	{
		TimerManager.Tick(DeltaSeconds);
	}
	RunTickGroup(TG_PostUpdateWork, DeltaSeconds, FrameTickType);
	if (PersistentLevel != nullptr)
	{
		PersistentLevel->CompactActors();
	}
}

void UWorld::RunTickGroup(ETickingGroup Group, float DeltaSeconds, ELevelTick TickType)
{
	if (PersistentLevel == nullptr)
	{
		return;
	}
	// Functions registered while the group runs wait for the next frame; unregistered ones are skipped.
	const TArray<FTickFunction*> TickFunctions = PersistentLevel->GetTickFunctions(Group);
	// A reference to the level's own list, beside the copy above. Looking a pointer up here before
	// dereferencing it avoids touching a tick function that an earlier one unregistered and
	// perhaps freed.
	const TArray<FTickFunction*>& Registered = PersistentLevel->GetTickFunctions(Group);
	for (FTickFunction* TickFunction : TickFunctions)
	{
		if (bIsTearingDown)
		{
			return;
		}
		if (!Registered.Contains(TickFunction) || !TickFunction->IsTickFunctionEnabled())
		{
			continue;
		}
		if (TickType == LEVELTICK_PauseTick && !TickFunction->bTickEvenWhenPaused)
		{
			continue;
		}
		TickFunction->ExecuteTick(DeltaSeconds, TickType);
	}
}

void UWorld::StepPhysics(float DeltaSeconds)
{
	PhysicsScene->Tick(DeltaSeconds);
	for (AActor* Actor : PersistentLevel->Actors)
	{
		if (Actor == nullptr || Actor->IsPendingKill())
		{
			continue;
		}
		for (UActorComponent* Component : Actor->OwnedComponents)
		{
			UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component);
			if (Primitive != nullptr && Primitive->IsRegistered() && Primitive->IsSimulatingPhysics())
			{
				Primitive->SyncComponentToBody();
			}
		}
	}
	// Poses are synced first, so handlers see components where this step left them.
	DispatchPhysicsEvents();
	CheckKillZ();
}

void UWorld::DispatchPhysicsEvents()
{
	// Handlers may destroy components (and so bodies): copy the lists, and look each body up when its turn comes.
	const TArray<FPhysicsOverlapEvent> OverlapEvents = PhysicsScene->GetOverlapEvents();
	for (const FPhysicsOverlapEvent& Event : OverlapEvents)
	{
		if (PhysicsScene == nullptr)
		{
			return;
		}
		UPrimitiveComponent* ComponentA = ComponentOfBody(*PhysicsScene, Event.BodyA);
		UPrimitiveComponent* ComponentB = ComponentOfBody(*PhysicsScene, Event.BodyB);
		if (ComponentA == nullptr || ComponentB == nullptr)
		{
			continue;
		}
		if (Event.bBegin)
		{
			ComponentA->BeginComponentOverlap(ComponentB);
		}
		else
		{
			ComponentA->EndComponentOverlap(ComponentB);
		}
	}

	const TArray<FPhysicsContactEvent> ContactEvents = PhysicsScene->GetContactEvents();
	for (const FPhysicsContactEvent& Event : ContactEvents)
	{
		if (PhysicsScene == nullptr)
		{
			return;
		}
		UPrimitiveComponent* ComponentA = ComponentOfBody(*PhysicsScene, Event.BodyA);
		UPrimitiveComponent* ComponentB = ComponentOfBody(*PhysicsScene, Event.BodyB);
		if (ComponentA == nullptr || ComponentB == nullptr)
		{
			continue;
		}
		ComponentA->DispatchBlockingHit(ComponentB, Event.Location, Event.Normal, Event.NormalImpulse);
		// The same contact from the other side, hence the negated normal and impulse.
		ComponentB->DispatchBlockingHit(ComponentA, Event.Location, -Event.Normal, -Event.NormalImpulse);
	}
}

void UWorld::CheckKillZ()
{
	const AWorldSettings* WorldSettings = GetWorldSettings();
	if (WorldSettings == nullptr || !WorldSettings->bEnableWorldBoundsChecks)
	{
		return;
	}
	const UDamageType* DamageType =
	    WorldSettings->KillZDamageType != nullptr ? GetDefault<UDamageType>(WorldSettings->KillZDamageType) : GetDefault<UDamageType>();
	// Copied because FellOutOfWorld normally destroys the actor, which can change the level's list
	// during the loop.
	const TArray<AActor*> Actors = PersistentLevel->Actors;
	for (AActor* Actor : Actors)
	{
		const USceneComponent* Root = Actor != nullptr ? Actor->GetRootComponent() : nullptr;
		// The comparison is strict: an actor exactly at KillZ stays.
		if (Root != nullptr && !Actor->IsPendingKill() && Root->Mobility == EComponentMobility::Movable &&
		    Root->GetComponentLocation().Z < WorldSettings->KillZ)
		{
			Actor->FellOutOfWorld(*DamageType);
		}
	}
}
