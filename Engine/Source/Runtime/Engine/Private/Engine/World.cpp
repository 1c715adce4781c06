/*
 * Creates and tears down a world, spawns and destroys its actors, chooses its game mode and keeps
 * lists of its pawns and controllers. CreateWorld leads to InitWorld, which builds the physics
 * scene and the persistent level before spawning the first actor; SetGameMode comes before
 * BeginPlay if a game mode is to start play. Destroyed actors leave null slots in their level's
 * array, so code walking it must check for null. The pawn and controller lists hold weak pointers
 * and may contain stale entries.
 */
#include "Engine/World.h"

#include "ClassLookup.h"
#include "Components/PrimitiveComponent.h"
#include "Engine/Level.h"
#include "EngineLogs.h"
#include "GameFramework/Controller.h"
#include "GameFramework/GameMode.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/WorldSettings.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"
#include "PhysScene.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

UWorld::UWorld(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}

void UWorld::BeginDestroy()
{
	// A world collected without DestroyWorld still lets go of its scene.
	delete PhysicsScene;
	// Nulled because DestroyWorld and BeginDestroy both delete the scene; deleting null the second
	// time does nothing.
	PhysicsScene = nullptr;
	Super::BeginDestroy();
}

/* CREATION AND TEARDOWN */

UWorld* UWorld::CreateWorld(const FString& MapPath)
{
	// The world lives in a package named after the full map path and is itself named after the
	// last part, so "/Game/Maps/Arena" gives a world called "Arena".
	UPackage* Package = CreatePackage(nullptr, *MapPath);
	UWorld* World = NewObject<UWorld>(Package, nullptr, FName(*FPaths::GetBaseFilename(MapPath)));
	World->InitWorld(MapPath);
	return World;
}

void UWorld::InitWorld(const FString& MapPath)
{
	URL.Map = MapPath;
	// Scene and level must exist before SpawnActor runs below, which puts the new actor into
	// PersistentLevel.
	PhysicsScene = new FPhysScene();
	PersistentLevel = NewObject<ULevel>(this, nullptr, TEXT("PersistentLevel"));
	PersistentLevel->OwningWorld = this;

	FActorSpawnParameters SpawnParameters;
	SpawnParameters.Name = TEXT("WorldSettings");
	SpawnParameters.bNoCollisionFail = true;
	PersistentLevel->WorldSettings = SpawnActor<AWorldSettings>(SpawnParameters);
}

// Tears down in a fixed order: timers, then ticks and components, then the actors, and the physics
// scene last, so components are unregistered while the scene still exists. Actors are marked
// directly, without the Destroyed call that DestroyActor makes. A second call returns at once.
void UWorld::DestroyWorld()
{
	if (bIsTearingDown)
	{
		return;
	}
	// Set first, so that SpawnActor refuses new actors requested by code that runs during the
	// teardown.
	bIsTearingDown = true;
	TimerManager.ClearAllTimers();
	if (PersistentLevel != nullptr)
	{
		// A copy, so that changes to the level's array during unregistering cannot upset the
		// loops.
		const TArray<AActor*> Actors = PersistentLevel->Actors;
		for (AActor* Actor : Actors)
		{
			if (Actor != nullptr)
			{
				Actor->RegisterActorTickFunctions(false);
				Actor->UnregisterAllComponents();
			}
		}
		PersistentLevel->UnregisterAllTickFunctions();
		for (AActor* Actor : Actors)
		{
			if (Actor == nullptr)
			{
				continue;
			}
			TArray<UActorComponent*> Components;
			Actor->GetComponents(Components);
			for (UActorComponent* Component : Components)
			{
				Component->MarkPendingKill();
			}
			Actor->MarkPendingKill();
		}
		PersistentLevel->Actors.Empty();
		PersistentLevel->WorldSettings = nullptr;
		PersistentLevel->MarkPendingKill();
	}
	AuthorityGameMode = nullptr;
	GameState = nullptr;
	PawnList.Empty();
	ControllerList.Empty();
	PlayerControllerList.Empty();
	delete PhysicsScene;
	PhysicsScene = nullptr;
	RemoveFromRoot();
	MarkPendingKill();
}

/* TIME */

bool UWorld::IsPaused() const
{
	const AWorldSettings* WorldSettings = GetWorldSettings();
	// The world counts as paused for as long as its settings name a pauser.
	return WorldSettings != nullptr && WorldSettings->Pauser != nullptr;
}

/* SPAWNING */

AActor* UWorld::SpawnActor(UClass* Class, const FVector* Location, const FRotator* Rotation, const FActorSpawnParameters& SpawnParameters)
{
	if (bIsTearingDown)
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because the world %s is being torn down"), *GetName());
		return nullptr;
	}
	if (Class == nullptr)
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because no class was given"));
		return nullptr;
	}
	if (!Class->IsChildOf(AActor::StaticClass()))
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because %s is not an actor class"), *Class->GetName());
		return nullptr;
	}
	if (Class->HasAnyClassFlags(CLASS_Abstract))
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because the class %s is abstract"), *Class->GetName());
		return nullptr;
	}
	// The class must match exactly; a template of a subclass is refused as well.
	if (SpawnParameters.Template != nullptr && SpawnParameters.Template->GetClass() != Class)
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because the template %s is not of the class %s"),
		       *SpawnParameters.Template->GetName(), *Class->GetName());
		return nullptr;
	}
	ULevel* Level = SpawnParameters.OverrideLevel != nullptr ? SpawnParameters.OverrideLevel : PersistentLevel;
	if (!SpawnParameters.Name.IsNone())
	{
		// A name held by an object pending kill counts as free.
		const UObject* Existing = StaticFindObjectFast(nullptr, Level, SpawnParameters.Name);
		if (Existing != nullptr && !Existing->IsPendingKill())
		{
			UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because the name %s is taken in %s"), *SpawnParameters.Name.ToString(),
			       *Level->GetPathName());
			return nullptr;
		}
	}

	const FVector NewLocation = Location != nullptr ? *Location : FVector::ZeroVector;
	const FRotator NewRotation = Rotation != nullptr ? *Rotation : FRotator::ZeroRotator;
	// The collision test runs before the actor exists, so it uses the template or the class
	// default object in its place.
	const AActor* Template = SpawnParameters.Template != nullptr ? SpawnParameters.Template : Class->GetDefaultObject<AActor>();
	if (!SpawnParameters.bNoCollisionFail && EncroachingBlockingGeometry(Template, NewLocation, NewRotation))
	{
		UE_LOG(LogSpawn, Log, TEXT("SpawnActor failed because of collision at the spawn location (%g, %g, %g) for %s"), NewLocation.X,
		       NewLocation.Y, NewLocation.Z, *Class->GetName());
		return nullptr;
	}

	AActor* Actor = NewObject<AActor>(Level, Class, SpawnParameters.Name, RF_NoFlags, SpawnParameters.Template);
	// Added before initialization, so code run by PostSpawnInitialize already finds the actor in
	// its level.
	Level->Actors.Add(Actor);
	Actor->PostSpawnInitialize(NewLocation, NewRotation, SpawnParameters.Owner, SpawnParameters.Instigator, SpawnParameters.bRemoteOwned,
	                           SpawnParameters.bDeferConstruction);
	// Initialization can run code that destroys the actor again; callers then get null rather than
	// a dying actor.
	return Actor->IsPendingKill() ? nullptr : Actor;
}

// Returns true if the actor is gone or already on its way out, and false if it is null, belongs to
// another world, is the world settings actor, or lacks authority without bNetForce.
bool UWorld::DestroyActor(AActor* Actor, bool bNetForce)
{
	if (Actor == nullptr)
	{
		return false;
	}
	if (Actor->IsPendingKill() || Actor->bActorIsBeingDestroyed)
	{
		return true;
	}
	if (Actor->GetWorld() != this)
	{
		UE_LOG(LogSpawn, Warning, TEXT("DestroyActor: %s is not in the world %s"), *Actor->GetName(), *GetName());
		return false;
	}
	if (Actor == GetWorldSettings())
	{
		UE_LOG(LogSpawn, Warning, TEXT("DestroyActor: the world settings actor cannot be destroyed"));
		return false;
	}
	if (Actor->Role != ROLE_Authority && !bNetForce)
	{
		return false;
	}

	// Set before Destroyed, so a nested DestroyActor call for the same actor returns at once
	// instead of starting over.
	Actor->bActorIsBeingDestroyed = true;
	Actor->Destroyed();

	TArray<UActorComponent*> Components;
	Actor->GetComponents(Components);
	// Other actors' components hanging from this one stay where they are.
	for (UActorComponent* Component : Components)
	{
		if (USceneComponent* SceneComponent = Cast<USceneComponent>(Component))
		{
			// Detaching changes AttachChildren, so the loop walks a copy.
			const TArray<USceneComponent*> Children = SceneComponent->AttachChildren;
			for (USceneComponent* Child : Children)
			{
				if (Child->GetOwner() != Actor)
				{
					Child->DetachFromParent(true);
				}
			}
		}
	}
	Actor->RegisterActorTickFunctions(false);
	// Timers of the actor, and below of its components, are cleared so that none fires on a dead
	// object.
	TimerManager.ClearAllTimersForObject(Actor);
	Actor->UnregisterAllComponents();
	for (UActorComponent* Component : Components)
	{
		TimerManager.ClearAllTimersForObject(Component);
		Component->MarkPendingKill();
	}

	ULevel* Level = Actor->GetLevel();
	const int32 ActorIndex = Level->Actors.Find(Actor);
	if (ActorIndex != INDEX_NONE)
	{
		// The slot is nulled rather than removed, so the indices of other actors hold for any loop
		// in progress; ULevel::CompactActors closes the gap.
		Level->Actors[ActorIndex] = nullptr;
	}
	Actor->SetOwner(nullptr);
	Actor->MarkPendingKill();
	return true;
}

void UWorld::BeginPlay()
{
	if (bBegunPlay)
	{
		return;
	}
	// The game mode decides how play starts; only a world without one notifies its settings
	// directly.
	if (AuthorityGameMode != nullptr)
	{
		AuthorityGameMode->StartPlay();
	}
	else if (AWorldSettings* WorldSettings = GetWorldSettings())
	{
		WorldSettings->NotifyBeginPlay();
	}
}

AWorldSettings* UWorld::GetWorldSettings() const
{
	return PersistentLevel != nullptr ? PersistentLevel->WorldSettings : nullptr;
}

FString UWorld::GetMapName() const
{
	return GetName();
}

// Replaces the contents of OutActors with the live actors of the class or its subclasses. Only the
// persistent level is searched.
void UWorld::GetActorsOfClass(const UClass* Class, TArray<AActor*>& OutActors) const
{
	OutActors.Reset();
	if (PersistentLevel == nullptr)
	{
		return;
	}
	for (AActor* Actor : PersistentLevel->Actors)
	{
		if (Actor != nullptr && !Actor->IsPendingKill() && Actor->IsA(Class))
		{
			OutActors.Add(Actor);
		}
	}
}

/* GAME FRAMEWORK */

bool UWorld::SetGameMode(const FURL& InURL)
{
	// A world keeps its first game mode; later calls succeed without looking at the URL.
	if (AuthorityGameMode != nullptr)
	{
		return true;
	}
	// The class is chosen in falling priority: the URL's "game" option, the map's world settings,
	// the configured global default, then AGameMode. An unknown class name is logged and the next
	// source is tried.
	UClass* GameClass = nullptr;
	if (const TCHAR* GameOption = InURL.GetOption(TEXT("game"), nullptr))
	{
		GameClass = FindClassByPath(GameOption, AGameMode::StaticClass());
		if (GameClass == nullptr)
		{
			UE_LOG(LogWorld, Warning, TEXT("The game mode class '%s' of the URL is unknown; using the map's"), GameOption);
		}
	}
	const AWorldSettings* WorldSettings = GetWorldSettings();
	if (GameClass == nullptr && WorldSettings != nullptr && WorldSettings->DefaultGameMode != nullptr)
	{
		GameClass = WorldSettings->DefaultGameMode;
	}
	if (GameClass == nullptr)
	{
		FString GlobalDefault;
		if (GConfig != nullptr &&
		    GConfig->GetString(TEXT("/Script/EngineSettings.GameMapsSettings"), TEXT("GlobalDefaultGameMode"), GlobalDefault, GEngineIni) &&
		    !GlobalDefault.IsEmpty())
		{
			GameClass = FindClassByPath(GlobalDefault, AGameMode::StaticClass());
			if (GameClass == nullptr)
			{
				UE_LOG(LogWorld, Warning, TEXT("The global default game mode class '%s' is unknown; using GameMode"), *GlobalDefault);
			}
		}
	}
	// An abstract class cannot be spawned, so it is replaced by AGameMode as well.
	if (GameClass == nullptr || GameClass->HasAnyClassFlags(CLASS_Abstract))
	{
		GameClass = AGameMode::StaticClass();
	}

	FActorSpawnParameters SpawnParameters;
	SpawnParameters.bNoCollisionFail = true;
	// Construction is deferred so that InitGame sees the options before FinishSpawning completes
	// the actor.
	SpawnParameters.bDeferConstruction = true;
	AGameMode* GameMode = SpawnActor<AGameMode>(GameClass, SpawnParameters);
	if (GameMode == nullptr)
	{
		UE_LOG(LogWorld, Error, TEXT("Could not spawn the game mode %s for %s"), *GameClass->GetName(), *GetMapName());
		return false;
	}
	// Set before InitGame, so code it runs can already reach the game mode through the world.
	AuthorityGameMode = GameMode;

	FString Options;
	for (const FString& Option : InURL.Op)
	{
		Options += TEXT("?");
		Options += Option;
	}
	FString Error;
	GameMode->InitGame(GetMapName(), Options, Error);
	// An error from InitGame is only logged; the game mode stays in use.
	if (!Error.IsEmpty())
	{
		UE_LOG(LogWorld, Warning, TEXT("%s: %s"), *GameClass->GetName(), *Error);
	}
	GameMode->FinishSpawning(GameMode->GetTransform());
	return AuthorityGameMode != nullptr;
}

/* PAWNS AND CONTROLLERS */

void UWorld::AddPawn(APawn* Pawn)
{
	// Pawns are listed once, and null is ignored.
	if (Pawn != nullptr && !PawnList.ContainsByPredicate([Pawn](const TWeakObjectPtr<APawn>& Entry) { return Entry.Get() == Pawn; }))
	{
		PawnList.Add(Pawn);
	}
}

void UWorld::RemovePawn(APawn* Pawn)
{
	// Entries whose pawn no longer exists are swept out on the same pass.
	PawnList.RemoveAll([Pawn](const TWeakObjectPtr<APawn>& Entry) { return Entry.Get() == Pawn || !Entry.IsValid(); });
}

void UWorld::AddController(AController* Controller)
{
	if (Controller == nullptr)
	{
		return;
	}
	if (!ControllerList.ContainsByPredicate([Controller](const TWeakObjectPtr<AController>& Entry) { return Entry.Get() == Controller; }))
	{
		ControllerList.Add(Controller);
	}
	// A player controller is kept in both lists, each checked for duplicates on its own.
	APlayerController* PlayerController = Cast<APlayerController>(Controller);
	if (PlayerController != nullptr &&
	    !PlayerControllerList.ContainsByPredicate([PlayerController](const TWeakObjectPtr<APlayerController>& Entry)
	                                              { return Entry.Get() == PlayerController; }))
	{
		PlayerControllerList.Add(PlayerController);
	}
}

void UWorld::RemoveController(AController* Controller)
{
	ControllerList.RemoveAll([Controller](const TWeakObjectPtr<AController>& Entry)
	                         { return Entry.Get() == Controller || !Entry.IsValid(); });
	PlayerControllerList.RemoveAll([Controller](const TWeakObjectPtr<APlayerController>& Entry)
	                               { return Entry.Get() == Controller || !Entry.IsValid(); });
}

// Returns the earliest added player controller that is still alive, skipping stale entries, or
// null if there is none.
APlayerController* UWorld::GetFirstPlayerController() const
{
	for (const TWeakObjectPtr<APlayerController>& Entry : PlayerControllerList)
	{
		if (APlayerController* PlayerController = Entry.Get())
		{
			return PlayerController;
		}
	}
	return nullptr;
}
