#pragma once

// A part of an actor: made with the actor as outer (as a default subobject in the actor's constructor, or at run
// time with StaticConstructObject/NewObject), it records itself in the actor's component list.
//
// Registration puts a component into a world: the actor's own components are registered when the actor is
// spawned; a component made at run time is registered by RegisterComponent or RegisterComponentWithWorld.
// A registered component with bAutoActivate becomes active; an active component's tick is enabled.
// Game thread only.

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"
#include "UObject/Object.h"

#include "ActorComponent.generated.h"

class AActor;
class UWorld;

UCLASS(abstract)
class ENGINE_API UActorComponent : public UObject
{
	GENERATED_UCLASS_BODY()

	// The component's tick; set bCanEverTick (and the group) in the constructor. Registered while the component is
	// registered and its owner has begun play; enabled while the component is active.
	FActorComponentTickFunction PrimaryComponentTick;

	// Activate when registered.
	UPROPERTY(EditAnywhere, Category = Activation)
	uint32 bAutoActivate : 1;

	// Registered with its owner's components (RegisterAllComponents); components made at run time usually
	// register themselves instead.
	UPROPERTY()
	uint32 bAutoRegister : 1;

	// InitializeComponent is called once, when the owner initialises its components (or at registration after).
	uint32 bWantsInitializeComponent : 1;

	virtual void PostInitProperties() override;
	virtual UWorld* GetWorld() const override;

	// The actor this component belongs to (its outer); null for a component outside any actor.
	AActor* GetOwner() const;

	// Registers with the owner's world.
	void RegisterComponent();
	// Registers with InWorld: OnRegister (transforms, physics bodies), activation when bAutoActivate, the tick when
	// the owner has begun play, and InitializeComponent when the owner is already initialised. Does nothing when
	// already registered or InWorld is null.
	void RegisterComponentWithWorld(UWorld* InWorld);
	void UnregisterComponent();
	// Unregisters and registers again with the same world, picking up changed settings.
	void ReregisterComponent();
	bool IsRegistered() const { return bRegistered; }
	// Unregisters the component, removes it from its owner and marks it pending kill.
	virtual void DestroyComponent();

	// Activation: an active component does its work and ticks. bReset restarts an already active component.
	virtual void Activate(bool bReset = false);
	virtual void Deactivate();
	void SetActive(bool bNewActive, bool bReset = false);
	void ToggleActive();
	bool IsActive() const { return bIsActive; }

	// Called once; the owner's components exist and are registered.
	virtual void InitializeComponent();
	bool HasBeenInitialized() const { return bHasBeenInitialized; }

	// Per frame while the tick is registered and enabled.
	virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction);
	void SetComponentTickEnabled(bool bEnabled);
	bool IsComponentTickEnabled() const { return PrimaryComponentTick.IsTickFunctionEnabled(); }
	// Registers or unregisters the tick with the world's level; the owner calls it when play begins.
	void RegisterComponentTickFunctions(bool bRegister);

	// An owner with bAutoDestroyWhenFinished is destroyed once every component says yes; components with
	// lasting work (sounds, effects) say no while it runs.
	virtual bool IsReadyForOwnerToAutoDestroy() const { return true; }

protected:
	virtual void OnRegister();
	virtual void OnUnregister();

	UPROPERTY(Transient)
	uint32 bIsActive : 1;

private:
	UWorld* World;
	uint32 bRegistered : 1;
	uint32 bHasBeenInitialized : 1;
};
