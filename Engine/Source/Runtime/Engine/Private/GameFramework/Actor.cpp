/*
 * Implements the base actor: its life from spawn to destruction, its components, transform,
 * collision, ownership and network role. Spawning runs from PostSpawnInitialize through
 * FinishSpawning to PostActorConstruction, which starts play at once if the world is already
 * playing; destruction is handed to the world. The actor has no transform of its own: getters and
 * setters go through RootComponent, and without a root the getters return neutral defaults. The
 * world is found through the level that is the actor's outer, so an actor outside a level has
 * none.
 */
#include "GameFramework/Actor.h"

#include "Components/PrimitiveComponent.h"
#include "Components/SceneComponent.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "EngineLogs.h"
#include "Net/UnrealNetwork.h"
#include "TimerManager.h"

AActor::AActor(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP)
{
	PrimaryActorTick.TickGroup = TG_PrePhysics;
	PrimaryActorTick.Target = this;
	bReplicateMovement = true;
	Role = ROLE_Authority;
	RemoteRole = ROLE_None;
	bActorEnableCollision = true;
}

void AActor::PostInitProperties()
{
	Super::PostInitProperties();
	// A subclass constructor can change bReplicates after this class's constructor has run, so
	// RemoteRole is worked out here, once construction is over.
	RemoteRole = bReplicates ? ROLE_SimulatedProxy : ROLE_None;
}

/* LIFECYCLE */

void AActor::PostSpawnInitialize(const FVector& SpawnLocation, const FRotator& SpawnRotation, AActor* InOwner, APawn* InInstigator,
                                 bool bRemoteOwned, bool bDeferConstruction)
{
	// An actor spawned on behalf of the other side swaps its roles. A replicating one starts with
	// Role authority and RemoteRole simulated proxy, and ends with Role simulated proxy and
	// RemoteRole authority.
	if (bRemoteOwned)
	{
		const TEnumAsByte<ENetRole> LocalRole = Role;
		Role = RemoteRole;
		RemoteRole = LocalRole;
	}
	Instigator = InInstigator;
	SetOwner(InOwner);
	// The root is placed before registration, so components register at the spawn position.
	if (RootComponent != nullptr)
	{
		RootComponent->SetWorldLocationAndRotation(SpawnLocation, SpawnRotation);
	}
	RegisterAllComponents();
	PostActorCreated();
	// PostActorCreated may have destroyed the actor. With bDeferConstruction set, the caller must
	// call FinishSpawning itself; until then construction and component initialization have not
	// run.
	if (!bDeferConstruction && !IsPendingKill())
	{
		FinishSpawning(GetTransform());
	}
}

void AActor::FinishSpawning(const FTransform& Transform)
{
	if (bHasFinishedSpawning || IsPendingKill())
	{
		return;
	}
	// Set before OnConstruction, so that a nested or repeated call returns early and construction
	// happens once.
	bHasFinishedSpawning = true;
	if (RootComponent != nullptr)
	{
		RootComponent->SetWorldTransform(Transform);
	}
	OnConstruction(Transform);
	PostActorConstruction();
}

// Brings the components up and then starts play if it is due. The overridable steps may destroy
// the actor, so pending kill is tested after them.
void AActor::PostActorConstruction()
{
	PreInitializeComponents();
	if (IsPendingKill())
	{
		return;
	}
	InitializeComponents();
	PostInitializeComponents();
	// This must come before the check below: PostInitializeComponents leaves bActorInitialized
	// unset on a dying actor, which would otherwise trip it.
	if (IsPendingKill())
	{
		return;
	}
	checkf(bActorInitialized, TEXT("%s did not call Super::PostInitializeComponents"), *GetName());
	const UWorld* World = GetWorld();
	// If the world has not begun play, BeginPlay is left to be called later; bActorHasBegunPlay
	// prevents a second call here.
	if (World != nullptr && World->HasBegunPlay() && !bActorHasBegunPlay)
	{
		BeginPlay();
	}
}

void AActor::PostActorCreated() {}

void AActor::OnConstruction(const FTransform&) {}

void AActor::PreInitializeComponents() {}

void AActor::PostInitializeComponents()
{
	if (!IsPendingKill())
	{
		bActorInitialized = true;
	}
}

void AActor::BeginPlay()
{
	bActorHasBegunPlay = true;
	// SetLifeSpan stores its argument in InitialLifeSpan, so a lifespan set before play is applied
	// again here.
	if (InitialLifeSpan > 0.0f)
	{
		SetLifeSpan(InitialLifeSpan);
	}
	RegisterActorTickFunctions(true);
	ReceiveBeginPlay();
}

bool AActor::Destroy(bool bNetForce)
{
	if (!IsPendingKill())
	{
		if (UWorld* World = GetWorld())
		{
			World->DestroyActor(this, bNetForce);
		}
		else
		{
			UE_LOG(LogActor, Warning, TEXT("%s cannot be destroyed: it is in no world"), *GetName());
		}
	}
	// The result tells whether the actor is now dying: true if it already was, false if it has no
	// world or the world did not mark it for destruction.
	return IsPendingKill();
}

void AActor::Destroyed()
{
	ReceiveDestroyed();
}

// Sets or clears the timer that destroys the actor. Zero or a negative value cancels it. Without a
// world only InitialLifeSpan is stored, for BeginPlay to use.
void AActor::SetLifeSpan(float InLifespan)
{
	InitialLifeSpan = InLifespan;
	UWorld* World = GetWorld();
	if (World == nullptr)
	{
		return;
	}
	if (InLifespan > 0.0f)
	{
		World->GetTimerManager().SetTimer(this, &AActor::LifeSpanExpired, InLifespan);
	}
	else
	{
		World->GetTimerManager().ClearTimer(this, &AActor::LifeSpanExpired);
	}
}

float AActor::GetLifeSpan() const
{
	const UWorld* World = GetWorld();
	const float Remaining =
	    World != nullptr ? World->GetTimerManager().GetTimerRemaining(const_cast<AActor*>(this), &AActor::LifeSpanExpired) : -1.0f;
	// A negative remainder, as used here for having no world, becomes 0, so 0 means that no expiry
	// is pending.
	return Remaining < 0.0f ? 0.0f : Remaining;
}

void AActor::LifeSpanExpired()
{
	Destroy();
}

void AActor::SetActorHiddenInGame(bool bNewHidden)
{
	bHidden = bNewHidden;
}

bool AActor::ActorHasTag(FName Tag) const
{
	// NAME_None never matches, even if Tags contains it.
	return Tag != NAME_None && Tags.Contains(Tag);
}

/* TICKING */

void AActor::SetActorTickEnabled(bool bEnabled)
{
	PrimaryActorTick.SetTickFunctionEnable(bEnabled);
}

void AActor::SetTickableWhenPaused(bool bTickableWhenPaused)
{
	PrimaryActorTick.bTickEvenWhenPaused = bTickableWhenPaused;
}

void AActor::TickActor(float DeltaTime, ELevelTick, FActorTickFunction&)
{
	if (IsPendingKill())
	{
		return;
	}
	Tick(DeltaTime);
	// Tick may itself have destroyed the actor, hence the second test.
	if (bAutoDestroyWhenFinished && !IsPendingKill())
	{
		// True when no component still objects. Null entries do not count, and an actor without
		// components passes, so it goes after its first tick.
		const bool bComponentsFinished = !OwnedComponents.ContainsByPredicate(
		    [](const UActorComponent* Component) { return Component != nullptr && !Component->IsReadyForOwnerToAutoDestroy(); });
		if (bComponentsFinished)
		{
			Destroy();
		}
	}
}

void AActor::Tick(float DeltaSeconds)
{
	ReceiveTick(DeltaSeconds);
}

void AActor::RegisterActorTickFunctions(bool bRegister)
{
	if (bRegister)
	{
		PrimaryActorTick.Target = this;
		PrimaryActorTick.RegisterTickFunction(GetLevel());
	}
	else
	{
		PrimaryActorTick.UnRegisterTickFunction();
	}
	for (UActorComponent* Component : OwnedComponents)
	{
		if (Component != nullptr)
		{
			Component->RegisterComponentTickFunctions(bRegister);
		}
	}
}

/* COMPONENTS */

bool AActor::SetRootComponent(USceneComponent* NewRootComponent)
{
	// The root must belong to this actor. Null is accepted and leaves the actor without a root.
	if (NewRootComponent != nullptr && NewRootComponent->GetOwner() != this)
	{
		return false;
	}
	RootComponent = NewRootComponent;
	return true;
}

void AActor::GetComponents(TArray<UActorComponent*>& OutComponents) const
{
	OutComponents.Reset();
	for (UActorComponent* Component : OwnedComponents)
	{
		if (Component != nullptr && !Component->IsPendingKill())
		{
			OutComponents.Add(Component);
		}
	}
}

// Returns the first match in OwnedComponents order, or null if there is none; components being
// destroyed are passed over.
UActorComponent* AActor::FindComponentByClass(const UClass* ComponentClass) const
{
	for (UActorComponent* Component : OwnedComponents)
	{
		if (Component != nullptr && !Component->IsPendingKill() && Component->IsA(ComponentClass))
		{
			return Component;
		}
	}
	return nullptr;
}

void AActor::RegisterAllComponents()
{
	UWorld* World = GetWorld();
	if (World == nullptr)
	{
		return;
	}
	// The root first, so that the others attach to a parent that is already in place.
	if (RootComponent != nullptr && RootComponent->bAutoRegister)
	{
		RootComponent->RegisterComponentWithWorld(World);
	}
	// A copy, because registering a component may add or remove others. The IsRegistered test
	// skips the root and whatever an earlier registration has already brought in.
	const TArray<UActorComponent*> Components = OwnedComponents;
	for (UActorComponent* Component : Components)
	{
		if (Component != nullptr && Component->bAutoRegister && !Component->IsRegistered())
		{
			Component->RegisterComponentWithWorld(World);
		}
	}
}

void AActor::UnregisterAllComponents()
{
	const TArray<UActorComponent*> Components = OwnedComponents;
	for (UActorComponent* Component : Components)
	{
		if (Component != nullptr)
		{
			Component->UnregisterComponent();
		}
	}
}

void AActor::ReregisterAllComponents()
{
	UWorld* World = GetWorld();
	// Remembers what was registered, so that components left unregistered stay that way.
	// Everything is unregistered before the first one is registered again.
	TArray<UActorComponent*> Registered;
	for (UActorComponent* Component : OwnedComponents)
	{
		if (Component != nullptr && Component->IsRegistered())
		{
			Registered.Add(Component);
		}
	}
	for (UActorComponent* Component : Registered)
	{
		Component->UnregisterComponent();
	}
	if (RootComponent != nullptr && Registered.Contains(RootComponent))
	{
		RootComponent->RegisterComponentWithWorld(World);
	}
	for (UActorComponent* Component : Registered)
	{
		Component->RegisterComponentWithWorld(World);
	}
}

void AActor::InitializeComponents()
{
	const TArray<UActorComponent*> Components = OwnedComponents;
	for (UActorComponent* Component : Components)
	{
		// Unregistered components are left out, and HasBeenInitialized keeps a component from
		// being initialized twice.
		if (Component != nullptr && Component->IsRegistered() && Component->bWantsInitializeComponent && !Component->HasBeenInitialized())
		{
			Component->InitializeComponent();
		}
	}
}

void AActor::AddOwnedComponent(UActorComponent* Component)
{
	OwnedComponents.AddUnique(Component);
}

void AActor::RemoveOwnedComponent(UActorComponent* Component)
{
	OwnedComponents.Remove(Component);
	// Clearing the root avoids a stale pointer. No other component takes its place, so the getters
	// then fall back to their defaults.
	if (RootComponent == Component)
	{
		RootComponent = nullptr;
	}
}

/* TRANSFORM */

FVector AActor::GetActorLocation() const
{
	return RootComponent != nullptr ? RootComponent->GetComponentLocation() : FVector::ZeroVector;
}

FRotator AActor::GetActorRotation() const
{
	return RootComponent != nullptr ? RootComponent->GetComponentRotation() : FRotator::ZeroRotator;
}

FQuat AActor::GetActorQuat() const
{
	return RootComponent != nullptr ? RootComponent->GetComponentQuat() : FQuat::Identity;
}

FVector AActor::GetActorScale3D() const
{
	return RootComponent != nullptr ? RootComponent->GetComponentScale() : FVector(1.0f, 1.0f, 1.0f);
}

FTransform AActor::GetTransform() const
{
	return RootComponent != nullptr ? RootComponent->GetComponentTransform() : FTransform::Identity;
}

FVector AActor::GetActorForwardVector() const
{
	return RootComponent != nullptr ? RootComponent->GetForwardVector() : FVector::ForwardVector;
}

FVector AActor::GetActorRightVector() const
{
	return RootComponent != nullptr ? RootComponent->GetRightVector() : FVector::RightVector;
}

FVector AActor::GetActorUpVector() const
{
	return RootComponent != nullptr ? RootComponent->GetUpVector() : FVector::UpVector;
}

FVector AActor::GetVelocity() const
{
	return RootComponent != nullptr ? RootComponent->GetComponentVelocity() : FVector::ZeroVector;
}

// False means only that there is no root to move; true does not promise that the place is free,
// since no collision test is made. TeleportTo makes one.
bool AActor::SetActorLocation(const FVector& NewLocation)
{
	if (RootComponent == nullptr)
	{
		return false;
	}
	RootComponent->SetWorldLocation(NewLocation);
	return true;
}

bool AActor::SetActorRotation(const FRotator& NewRotation)
{
	if (RootComponent == nullptr)
	{
		return false;
	}
	RootComponent->SetWorldRotation(NewRotation);
	return true;
}

bool AActor::SetActorLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation)
{
	if (RootComponent == nullptr)
	{
		return false;
	}
	RootComponent->SetWorldLocationAndRotation(NewLocation, NewRotation);
	return true;
}

void AActor::SetActorScale3D(const FVector& NewScale3D)
{
	if (RootComponent != nullptr)
	{
		RootComponent->SetWorldScale3D(NewScale3D);
	}
}

void AActor::SetActorTransform(const FTransform& NewTransform)
{
	if (RootComponent != nullptr)
	{
		RootComponent->SetWorldTransform(NewTransform);
	}
}

// Moves the actor to a destination if it fits there, or nearby. With bIsATest it only reports
// whether the move would succeed, and the nudged location is not passed back.
bool AActor::TeleportTo(const FVector& DestLocation, const FRotator& DestRotation, bool bIsATest, bool bNoCheck)
{
	if (RootComponent == nullptr)
	{
		return false;
	}
	const UWorld* World = GetWorld();
	// A static root can be moved only until the world begins play.
	if (RootComponent->Mobility == EComponentMobility::Static && World != nullptr && World->HasBegunPlay())
	{
		return false;
	}
	FVector NewLocation = DestLocation;
	bool bSucceeded = true;
	const UPrimitiveComponent* RootPrimitive = Cast<UPrimitiveComponent>(RootComponent);
	if (!bNoCheck && World != nullptr && RootPrimitive != nullptr && RootPrimitive->IsCollisionEnabled())
	{
		// NewLocation may come back shifted to a free spot. For a root box with a half height of
		// 50, the first try is 2 * 50 * 0.25 = 25 units up. False means that no candidate was
		// free.
		bSucceeded = World->FindTeleportSpot(this, NewLocation, DestRotation);
	}
	if (bSucceeded && !bIsATest)
	{
		SetActorLocationAndRotation(NewLocation, DestRotation);
	}
	return bSucceeded;
}

/* COLLISION AND EVENTS */

void AActor::SetActorEnableCollision(bool bNewActorEnableCollision)
{
	if (bActorEnableCollision == bNewActorEnableCollision)
	{
		return;
	}
	// Changed before the physics states are rebuilt, so the rebuild can take the new value into
	// account.
	bActorEnableCollision = bNewActorEnableCollision;
	TArray<UPrimitiveComponent*> Primitives;
	GetComponents(Primitives);
	for (UPrimitiveComponent* Primitive : Primitives)
	{
		Primitive->RecreatePhysicsState();
	}
}

void AActor::GetOverlappingActors(TArray<AActor*>& OutOverlappingActors, UClass* ClassFilter) const
{
	OutOverlappingActors.Reset();
	TArray<UPrimitiveComponent*> Primitives;
	GetComponents(Primitives);
	TArray<AActor*> ComponentOverlaps;
	for (const UPrimitiveComponent* Primitive : Primitives)
	{
		Primitive->GetOverlappingActors(ComponentOverlaps, ClassFilter);
		for (AActor* Other : ComponentOverlaps)
		{
			if (Other != this)
			{
				// Another actor may overlap several of this actor's components, yet is listed
				// once.
				OutOverlappingActors.AddUnique(Other);
			}
		}
	}
}

bool AActor::IsOverlappingActor(const AActor* Other) const
{
	TArray<UPrimitiveComponent*> Primitives;
	GetComponents(Primitives);
	return Primitives.ContainsByPredicate([Other](const UPrimitiveComponent* Primitive) { return Primitive->IsOverlappingActor(Other); });
}

// Physics, visibility and collision are switched off before Destroy, so the actor is already inert
// if the world does not destroy it.
void AActor::FellOutOfWorld(const UDamageType&)
{
	DisableComponentsSimulatePhysics();
	SetActorHiddenInGame(true);
	SetActorEnableCollision(false);
	Destroy();
}

void AActor::DisableComponentsSimulatePhysics()
{
	TArray<UPrimitiveComponent*> Primitives;
	GetComponents(Primitives);
	for (UPrimitiveComponent* Primitive : Primitives)
	{
		Primitive->SetSimulatePhysics(false);
	}
}

/* DAMAGE */

float AActor::TakeDamage(float DamageAmount, const FDamageEvent&, AController*, AActor*)
{
	// The base actor keeps no health: it reports the whole amount as taken and changes nothing.
	return DamageAmount;
}

/* OWNERSHIP */

void AActor::SetOwner(AActor* NewOwner)
{
	if (Owner == NewOwner || IsPendingKill())
	{
		return;
	}
	// Walks up the new owner's chain looking for this actor. If A is owned by B, B->SetOwner(A)
	// visits A, then B, and is refused; owning oneself fails at the first step. Null skips the
	// walk and clears the owner. Refusing loops here is also what lets the walk end.
	for (const AActor* Test = NewOwner; Test != nullptr; Test = Test->Owner)
	{
		if (Test == this)
		{
			UE_LOG(LogActor, Warning, TEXT("%s cannot be owned by %s: that would make an ownership loop"), *GetName(),
			       *NewOwner->GetName());
			return;
		}
	}
	Owner = NewOwner;
}

/* NETWORK */

void AActor::SetReplicates(bool bInReplicates)
{
	// RemoteRole has to follow bReplicates, and only the authority may decide either.
	if (Role != ROLE_Authority)
	{
		UE_LOG(LogActor, Warning, TEXT("%s: only the authority can change whether an actor replicates"), *GetName());
		return;
	}
	bReplicates = bInReplicates;
	RemoteRole = bInReplicates ? ROLE_SimulatedProxy : ROLE_None;
}

ENetMode AActor::GetNetMode() const
{
	const UWorld* World = GetWorld();
	return World != nullptr ? World->GetNetMode() : NM_Standalone;
}

void AActor::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(AActor, bHidden);
	DOREPLIFETIME(AActor, bReplicateMovement);
	DOREPLIFETIME(AActor, bTearOff);
	DOREPLIFETIME(AActor, Role);
	DOREPLIFETIME(AActor, RemoteRole);
	DOREPLIFETIME(AActor, Owner);
	DOREPLIFETIME(AActor, Instigator);
}

void AActor::TornOff() {}

// Decides whether a call runs here or is sent over the network. Functions without the net flag,
// and all functions in standalone, run locally.
int32 AActor::GetFunctionCallspace(UFunction* Function, void* Parameters, FFrame* Stack)
{
	if (Function == nullptr || !Function->HasAnyFunctionFlags(FUNC_Net) || GetNetMode() == NM_Standalone)
	{
		return FunctionCallspace::Local;
	}
	if (Function->HasAnyFunctionFlags(FUNC_NetServer))
	{
		// On a client, where Role is not authority, a server function is sent; on the server it
		// runs in place.
		return HasAuthority() ? FunctionCallspace::Local : FunctionCallspace::Remote;
	}
	if (Function->HasAnyFunctionFlags(FUNC_NetClient))
	{
		// A client function is sent only from the authority to an actor whose remote side is an
		// autonomous proxy. With a simulated proxy there, it runs locally.
		return HasAuthority() && RemoteRole == ROLE_AutonomousProxy ? FunctionCallspace::Remote : FunctionCallspace::Local;
	}
	return Super::GetFunctionCallspace(Function, Parameters, Stack);
}

/* WORLD */

UWorld* AActor::GetWorld() const
{
	const ULevel* Level = GetLevel();
	return Level != nullptr ? Level->OwningWorld : nullptr;
}

ULevel* AActor::GetLevel() const
{
	return Cast<ULevel>(GetOuter());
}

AWorldSettings* AActor::GetWorldSettings() const
{
	const UWorld* World = GetWorld();
	return World != nullptr ? World->GetWorldSettings() : nullptr;
}

FTimerManager& AActor::GetWorldTimerManager() const
{
	UWorld* World = GetWorld();
	// Unlike the other world accessors, this returns a reference and cannot report a missing
	// world, so callers must be in one.
	check(World != nullptr);
	return World->GetTimerManager();
}
