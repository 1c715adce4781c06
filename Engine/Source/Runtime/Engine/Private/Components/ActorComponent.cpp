/*
 * Carries an actor component through its life: it joins its owner when constructed, registers with
 * the owner's world, may activate and tick, and leaves through unregistration or destruction.
 * RegisterComponentWithWorld does the central work for both RegisterComponent and
 * ReregisterComponent, and bRegistered keeps it from running twice. World is held only while
 * registered; at other times GetWorld asks the owner.
 */
#include "Components/ActorComponent.h"
#include "UObject/UObjectGlobals.h"

#include "Engine/Level.h"
#include "Engine/World.h"
#include "EngineLogs.h"
#include "GameFramework/Actor.h"

UActorComponent::UActorComponent(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP)
{
	bAutoRegister = true;
	PrimaryComponentTick.TickGroup = TG_DuringPhysics;
	PrimaryComponentTick.Target = this;
}

void UActorComponent::PostInitProperties()
{
	Super::PostInitProperties();
	// Templates, such as class default objects, must not enter an actor's list of live components.
	if (!IsTemplate())
	{
		if (AActor* Owner = GetOwner())
		{
			Owner->AddOwnedComponent(this);
		}
	}
}

AActor* UActorComponent::GetOwner() const
{
	// The search climbs the whole outer chain, so a component nested inside another object still
	// finds its actor.
	for (UObject* Outer = GetOuter(); Outer != nullptr; Outer = Outer->GetOuter())
	{
		if (AActor* Actor = Cast<AActor>(Outer))
		{
			return Actor;
		}
	}
	return nullptr;
}

UWorld* UActorComponent::GetWorld() const
{
	if (World != nullptr)
	{
		return World;
	}
	const AActor* Owner = GetOwner();
	return Owner != nullptr ? Owner->GetWorld() : nullptr;
}

void UActorComponent::RegisterComponent()
{
	AActor* Owner = GetOwner();
	UWorld* OwnerWorld = Owner != nullptr ? Owner->GetWorld() : nullptr;
	if (OwnerWorld == nullptr)
	{
		UE_LOG(LogActor, Warning, TEXT("%s cannot register: it has no owner in a world"), *GetName());
		return;
	}
	RegisterComponentWithWorld(OwnerWorld);
}

void UActorComponent::RegisterComponentWithWorld(UWorld* InWorld)
{
	if (bRegistered || InWorld == nullptr || InWorld->IsTearingDown() || IsPendingKill())
	{
		return;
	}
	// Both are set before OnRegister because overrides depend on them, such as the primitive
	// component when it creates its physics body.
	World = InWorld;
	bRegistered = true;
	OnRegister();

	PrimaryComponentTick.SetTickFunctionEnable(bIsActive && PrimaryComponentTick.bStartWithTickEnabled);
	if (bAutoActivate && !bIsActive)
	{
		Activate(true);
	}
	const AActor* Owner = GetOwner();
	// A component registered after its owner began play catches up here with ticking, and below
	// with initialization.
	if (Owner != nullptr && Owner->HasActorBegunPlay())
	{
		RegisterComponentTickFunctions(true);
	}
	if (Owner != nullptr && Owner->IsActorInitialized() && bWantsInitializeComponent && !bHasBeenInitialized)
	{
		InitializeComponent();
	}
}

void UActorComponent::UnregisterComponent()
{
	if (!bRegistered)
	{
		return;
	}
	RegisterComponentTickFunctions(false);
	// OnUnregister runs while World and bRegistered still hold, so overrides can clean up against
	// the world they registered with.
	OnUnregister();
	bRegistered = false;
	World = nullptr;
}

void UActorComponent::ReregisterComponent()
{
	if (!bRegistered)
	{
		return;
	}
	// UnregisterComponent clears World, so it is saved first.
	UWorld* RegisteredWorld = World;
	UnregisterComponent();
	RegisterComponentWithWorld(RegisteredWorld);
}

void UActorComponent::DestroyComponent()
{
	if (IsPendingKill())
	{
		return;
	}
	UnregisterComponent();
	if (AActor* Owner = GetOwner())
	{
		Owner->RemoveOwnedComponent(this);
	}
	MarkPendingKill();
}

void UActorComponent::OnRegister() {}

void UActorComponent::OnUnregister() {}

void UActorComponent::Activate(bool bReset)
{
	// With bReset, an already active component gets its tick enabled again.
	if (bReset || !bIsActive)
	{
		SetComponentTickEnabled(true);
		bIsActive = true;
	}
}

void UActorComponent::Deactivate()
{
	if (bIsActive)
	{
		SetComponentTickEnabled(false);
		bIsActive = false;
	}
}

void UActorComponent::SetActive(bool bNewActive, bool bReset)
{
	if (bNewActive)
	{
		Activate(bReset);
	}
	else
	{
		Deactivate();
	}
}

void UActorComponent::ToggleActive()
{
	SetActive(!bIsActive);
}

void UActorComponent::InitializeComponent()
{
	// The flag keeps a later registration from initializing the component a second time.
	bHasBeenInitialized = true;
}

void UActorComponent::TickComponent(float, ELevelTick, FActorComponentTickFunction*) {}

void UActorComponent::SetComponentTickEnabled(bool bEnabled)
{
	PrimaryComponentTick.SetTickFunctionEnable(bEnabled);
}

void UActorComponent::RegisterComponentTickFunctions(bool bRegister)
{
	if (bRegister && bRegistered && World != nullptr && PrimaryComponentTick.bCanEverTick)
	{
		PrimaryComponentTick.Target = this;
		PrimaryComponentTick.RegisterTickFunction(World->PersistentLevel);
	}
	else if (!bRegister)
	{
		PrimaryComponentTick.UnRegisterTickFunction();
	}
}
