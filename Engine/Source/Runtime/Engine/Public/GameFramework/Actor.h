#pragma once

// An actor: an object placed in a world, built from components, ticked, replicated and destroyed by the world.
//
// Sections: LIFECYCLE, TICKING, COMPONENTS, TRANSFORM, COLLISION AND EVENTS, DAMAGE, OWNERSHIP, NETWORK, WORLD.
//
// Life of a spawned actor (UWorld::SpawnActor): constructed (default subobjects made); PostSpawnInitialize puts it
// in the level at its place and registers its components (physics bodies are made); PostActorCreated; then, unless
// construction is deferred, FinishSpawning: OnConstruction, PreInitializeComponents, InitializeComponents,
// PostInitializeComponents, and BeginPlay when the world has begun play. Destroy (or the end of its life span)
// calls Destroyed, unregisters its components and marks it pending kill; the garbage collector frees it later.
//
// Units: centimetres, degrees, seconds. Game thread only.

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"
#include "Engine/EngineTypes.h"
#include "Templates/Casts.h"
#include "UObject/CoreNet.h"
#include "UObject/Object.h"

#include "Actor.generated.h"

class AController;
class APawn;
class AWorldSettings;
class FTimerManager;
class ULevel;
class UActorComponent;
class UDamageType;
class UInputComponent;
class UPrimitiveComponent;
class USceneComponent;
class UWorld;
struct FDamageEvent;
struct FHitResult;

UCLASS()
class ENGINE_API AActor : public UObject
{
	GENERATED_UCLASS_BODY()

	/* LIFECYCLE */

	// The life span given at BeginPlay (seconds); 0 lives until destroyed.
	UPROPERTY(EditAnywhere, Category = Actor)
	float InitialLifeSpan;

	// Destroy the actor once none of its components has work left (IsReadyForOwnerToAutoDestroy), checked each tick.
	UPROPERTY(EditAnywhere, Category = Actor)
	uint32 bAutoDestroyWhenFinished : 1;

	// Hidden actors are not drawn; they still tick and collide.
	UPROPERTY(EditAnywhere, Replicated, Category = Rendering)
	uint32 bHidden : 1;

	// Labels for the game's own use.
	UPROPERTY(EditAnywhere, Category = Actor)
	TArray<FName> Tags;

	virtual void PostInitProperties() override;

	// Called by UWorld::SpawnActor right after construction.
	void PostSpawnInitialize(const FVector& SpawnLocation, const FRotator& SpawnRotation, AActor* InOwner, APawn* InInstigator,
	                         bool bRemoteOwned, bool bDeferConstruction);
	// Completes a deferred spawn at Transform (location, rotation, scale of the root). Does nothing the second time.
	void FinishSpawning(const FTransform& Transform);
	// After the actor is in the level with its components registered, before construction.
	virtual void PostActorCreated();
	// The actor's construction, run by FinishSpawning at the actor's final transform.
	virtual void OnConstruction(const FTransform& Transform);
	virtual void PreInitializeComponents();
	virtual void PostInitializeComponents();
	// Play begins for this actor: life span, tick functions; then the script event.
	virtual void BeginPlay();
	UFUNCTION(BlueprintImplementableEvent, Category = Game)
	void ReceiveBeginPlay();

	// Asks the world to destroy this actor (UWorld::DestroyActor); returns whether it is now destroyed.
	bool Destroy(bool bNetForce = false);
	// The actor is being destroyed: still in the world, components still registered. Raises the script event.
	virtual void Destroyed();
	UFUNCTION(BlueprintImplementableEvent, Category = Game)
	void ReceiveDestroyed();

	// Destroys the actor after InLifespan seconds of game time; 0 or less cancels a running life span.
	void SetLifeSpan(float InLifespan);
	// Seconds left to live; 0 when the actor has no life span.
	float GetLifeSpan() const;
	// The life span is over: destroys the actor.
	virtual void LifeSpanExpired();

	void SetActorHiddenInGame(bool bNewHidden);
	bool IsHidden() const { return bHidden; }
	bool ActorHasTag(FName Tag) const;

	bool IsActorInitialized() const { return bActorInitialized; }
	bool HasActorBegunPlay() const { return bActorHasBegunPlay; }
	// Destroy has run (or is running) for this actor.
	bool IsActorBeingDestroyed() const { return bActorIsBeingDestroyed; }

	/* TICKING */

	// The actor's tick; set bCanEverTick (and the group) in the constructor. Registered when play begins.
	FActorTickFunction PrimaryActorTick;

	void SetActorTickEnabled(bool bEnabled);
	bool IsActorTickEnabled() const { return PrimaryActorTick.IsTickFunctionEnabled(); }
	// Lets the actor tick while the world is paused.
	void SetTickableWhenPaused(bool bTickableWhenPaused);
	// Called by the tick function: Tick, then the auto-destroy check.
	virtual void TickActor(float DeltaTime, ELevelTick TickType, FActorTickFunction& ThisTickFunction);
	// Per frame, DeltaSeconds of game time (real time while paused). The base raises the script tick event.
	virtual void Tick(float DeltaSeconds);
	UFUNCTION(BlueprintImplementableEvent, Category = Game)
	void ReceiveTick(float DeltaSeconds);

	/* COMPONENTS */

	// The component that gives the actor its transform; null for an actor without one. Component references are
	// instanced: an actor spawned from a template keeps its own components.
	UPROPERTY(Instanced)
	USceneComponent* RootComponent;

	// Made by the player controller or pawn that takes input from this actor.
	UPROPERTY(Instanced)
	UInputComponent* InputComponent;

	USceneComponent* GetRootComponent() const { return RootComponent; }
	// Only a component of this actor (or null) can be the root; returns whether it was set.
	bool SetRootComponent(USceneComponent* NewRootComponent);

	// Every component the actor owns (made with the actor as outer), in creation order.
	void GetComponents(TArray<UActorComponent*>& OutComponents) const;
	template <class T>
	void GetComponents(TArray<T*>& OutComponents) const
	{
		OutComponents.Reset();
		for (UActorComponent* Component : OwnedComponents)
		{
			if (T* Typed = Cast<T>(Component))
			{
				OutComponents.Add(Typed);
			}
		}
	}
	UActorComponent* FindComponentByClass(const UClass* ComponentClass) const;
	template <class T>
	T* FindComponentByClass() const
	{
		return Cast<T>(FindComponentByClass(T::StaticClass()));
	}

	// Registers every owned component that registers automatically (bAutoRegister) and is not registered yet.
	void RegisterAllComponents();
	void UnregisterAllComponents();
	// Unregisters and registers again every registered component (their settings changed).
	void ReregisterAllComponents();
	// InitializeComponent for each registered component that wants it and has not been initialised.
	void InitializeComponents();

	// Components record themselves here when made; not for other callers.
	void AddOwnedComponent(UActorComponent* Component);
	void RemoveOwnedComponent(UActorComponent* Component);

	/* TRANSFORM */

	// The root component's world transform; the origin (identity) without a root.
	FVector GetActorLocation() const;
	FRotator GetActorRotation() const;
	FQuat GetActorQuat() const;
	FVector GetActorScale3D() const;
	FTransform GetTransform() const;
	FVector GetActorForwardVector() const;
	FVector GetActorRightVector() const;
	FVector GetActorUpVector() const;
	// cm/s: the root's velocity (its physics body's when simulating).
	virtual FVector GetVelocity() const;

	// Moves the root component (and everything attached); false without a root.
	bool SetActorLocation(const FVector& NewLocation);
	bool SetActorRotation(const FRotator& NewRotation);
	bool SetActorLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation);
	void SetActorScale3D(const FVector& NewScale3D);
	void SetActorTransform(const FTransform& NewTransform);

	// Moves the actor to DestLocation and DestRotation. Unless bNoCheck, a colliding root primitive is checked
	// against blocking geometry at the destination and nudged a little out of it; when no free place is found
	// nearby the teleport fails. bIsATest only checks. Returns whether the actor is (or could be) there.
	virtual bool TeleportTo(const FVector& DestLocation, const FRotator& DestRotation, bool bIsATest = false, bool bNoCheck = false);

	/* COLLISION AND EVENTS */

	// Collision of every primitive component at once (keeps their own settings while off).
	void SetActorEnableCollision(bool bNewActorEnableCollision);
	bool GetActorEnableCollision() const { return bActorEnableCollision; }

	// Another actor started (or stopped) overlapping one of this actor's components, when none of their
	// components overlapped before (or any longer). The base raises the script event.
	UFUNCTION(BlueprintImplementableEvent, Category = Collision)
	virtual void ReceiveActorBeginOverlap(AActor* OtherActor);
	UFUNCTION(BlueprintImplementableEvent, Category = Collision)
	virtual void ReceiveActorEndOverlap(AActor* OtherActor);
	// A blocking contact of a component that notifies rigid-body collisions. HitNormal points away from Other
	// (towards this actor); NormalImpulse is the impulse this actor received (kg cm/s). The base raises the
	// script event.
	UFUNCTION(BlueprintImplementableEvent, Category = Collision)
	virtual void ReceiveHit(UPrimitiveComponent* MyComp, AActor* Other, UPrimitiveComponent* OtherComp, bool bSelfMoved,
	                        FVector HitLocation, FVector HitNormal, FVector NormalImpulse, const FHitResult& Hit);

	// The actors overlapping any of this actor's components, each once (of ClassFilter when given).
	void GetOverlappingActors(TArray<AActor*>& OutOverlappingActors, UClass* ClassFilter = nullptr) const;
	bool IsOverlappingActor(const AActor* Other) const;

	// The actor went below the world's kill height. The base stops its physics, hides it, turns its collision
	// off and destroys it.
	virtual void FellOutOfWorld(const UDamageType& DamageType);
	// Turns off physics simulation on every primitive component.
	void DisableComponentsSimulatePhysics();

	/* DAMAGE */

	// Applies damage; returns the damage actually taken. The base takes all of it.
	virtual float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser);

	/* OWNERSHIP */

	UPROPERTY(Replicated)
	AActor* Owner;

	// The pawn responsible for this actor (damage it causes is the pawn's).
	UPROPERTY(Replicated)
	APawn* Instigator;

	void SetOwner(AActor* NewOwner);
	AActor* GetOwner() const { return Owner; }
	APawn* GetInstigator() const { return Instigator; }

	/* NETWORK */

	// The actor is replicated to clients (the server's copy is the authority).
	UPROPERTY(EditDefaultsOnly, Category = Replication)
	uint32 bReplicates : 1;

	// Movement is replicated.
	UPROPERTY(EditDefaultsOnly, Replicated, Category = Replication)
	uint32 bReplicateMovement : 1;

	// Replication has ended for good: clients keep their copy and get TornOff.
	UPROPERTY(Replicated)
	uint32 bTearOff : 1;

	UPROPERTY(Replicated)
	TEnumAsByte<ENetRole> Role;

	UPROPERTY(Replicated)
	TEnumAsByte<ENetRole> RemoteRole;

	// RemoteRole follows: ROLE_SimulatedProxy for a replicated actor, ROLE_None otherwise.
	void SetReplicates(bool bInReplicates);
	bool HasAuthority() const { return Role == ROLE_Authority; }
	ENetMode GetNetMode() const;
	virtual void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;
	// On a client: the server tore this actor off.
	virtual void TornOff();

	// Where a call of a reflected function runs. Local unless the function is a remote call that must go to the
	// other side: a server call made where this machine is not the authority, or a client call made on the
	// authority for an actor whose owning connection is remote. Without a net driver every call is local.
	virtual int32 GetFunctionCallspace(UFunction* Function, void* Parameters, FFrame* Stack) override;

	/* WORLD */

	virtual UWorld* GetWorld() const override;
	ULevel* GetLevel() const;
	AWorldSettings* GetWorldSettings() const;
	FTimerManager& GetWorldTimerManager() const;

private:
	void RegisterActorTickFunctions(bool bRegister);
	void PostActorConstruction();

	// Every component made with this actor as outer, kept alive with it.
	UPROPERTY(Transient)
	TArray<UActorComponent*> OwnedComponents;

	uint32 bActorInitialized : 1;
	uint32 bActorHasBegunPlay : 1;
	uint32 bActorIsBeingDestroyed : 1;
	uint32 bActorEnableCollision : 1;
	uint32 bHasFinishedSpawning : 1;

	friend class UWorld;
};
