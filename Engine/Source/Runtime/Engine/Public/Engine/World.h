#pragma once

// A world: one map being played. It owns its persistent level (and through it the actors), its physics scene and
// its timers, and runs the frame: tick groups, the physics step with its overlap and hit events, the kill height,
// timers.
//
// Sections: CREATION AND TEARDOWN, TIME, TICKING, SPAWNING, GAME FRAMEWORK, PAWNS AND CONTROLLERS, COLLISION,
// NETWORK.
//
// Game thread only. Units: seconds, centimetres, degrees. Actors are destroyed at once (DestroyActor) but their
// memory stays until the next garbage collection; weak pointers to them read null from the destruction on.

#include "CollisionTypes.h"
#include "CoreMinimal.h"
#include "Engine/CollisionQueryParams.h"
#include "Engine/EngineBaseTypes.h"
#include "Engine/EngineTypes.h"
#include "GameFramework/Actor.h"
#include "Templates/Casts.h"
#include "TimerManager.h"
#include "UObject/Object.h"
#include "UObject/WeakObjectPtr.h"

#include "World.generated.h"

class AActor;
class AController;
class AGameMode;
class AGameState;
class APawn;
class APlayerController;
class AWorldSettings;
class FPhysScene;
class ULevel;
class UPackage;
class UPrimitiveComponent;
struct FHitResult;

// How an actor is spawned; the defaults spawn a fully initialised actor with a generated name.
struct ENGINE_API FActorSpawnParameters
{
	// The new actor's name; a free name is made from the class when None. A name already taken fails the spawn.
	FName Name;
	// An actor of the same class whose property values the new actor starts from; the class default when null.
	AActor* Template = nullptr;
	AActor* Owner = nullptr;
	APawn* Instigator = nullptr;
	// The level to spawn into; the persistent level when null.
	ULevel* OverrideLevel = nullptr;
	// Spawn even when the actor's root would encroach on blocking geometry at the spawn location.
	bool bNoCollisionFail = false;
	// The actor is a copy made for a remote authority: Role and RemoteRole are swapped after construction.
	bool bRemoteOwned = false;
	// Leave construction (OnConstruction, PostInitializeComponents, BeginPlay) to UGameplayStatics::FinishSpawningActor.
	bool bDeferConstruction = false;
};

// Walks a list of weakly held actors (pawns, controllers). *It is the entry as a plain pointer, null when the entry's
// actor is gone; It-> reaches the weak pointer itself (It->Get(), It->IsValid()).
template <typename ActorType>
class TConstWeakActorIterator
{
public:
	explicit TConstWeakActorIterator(const TArray<TWeakObjectPtr<ActorType>>& InList) : List(&InList) {}

	explicit operator bool() const { return Index < List->Num(); }
	TConstWeakActorIterator& operator++()
	{
		++Index;
		return *this;
	}
	ActorType* operator*() const { return (*List)[Index].Get(); }
	const TWeakObjectPtr<ActorType>* operator->() const { return &(*List)[Index]; }
	int32 GetIndex() const { return Index; }

private:
	const TArray<TWeakObjectPtr<ActorType>>* List;
	int32 Index = 0;
};

typedef TConstWeakActorIterator<APawn> FConstPawnIterator;
typedef TConstWeakActorIterator<AController> FConstControllerIterator;
typedef TConstWeakActorIterator<APlayerController> FConstPlayerControllerIterator;

UCLASS(transient)
class ENGINE_API UWorld : public UObject
{
	GENERATED_UCLASS_BODY()

	// The level actors are spawned into.
	UPROPERTY(Transient)
	ULevel* PersistentLevel;

	// The game mode of this world on the authority (standalone or server); null on clients and before the map
	// has one.
	UPROPERTY(Transient)
	AGameMode* AuthorityGameMode;

	// The replicated game state; set by the game mode (or replication on clients).
	UPROPERTY(Transient)
	AGameState* GameState;

	// The URL the world was loaded with (map and options); relative travel starts from it.
	FURL URL;

	virtual UWorld* GetWorld() const override { return const_cast<UWorld*>(this); }
	virtual void BeginDestroy() override;

	/* CREATION AND TEARDOWN */

	// Makes a world named after the map's short name in a package of the map's path ("/Game/Maps/VehicleEntry"),
	// with its persistent level, world settings actor and physics scene. The world is not rooted: its creator
	// keeps it referenced (the engine does) or roots it.
	static UWorld* CreateWorld(const FString& MapPath);
	// Ends the world: every actor and component is unregistered, their timers cleared, they are marked for
	// destruction, and the physics scene is released; the world leaves the root set. The objects are freed by the
	// next garbage collection. Nothing may be spawned afterwards.
	void DestroyWorld();
	bool IsTearingDown() const { return bIsTearingDown; }

	/* TIME */

	// Game time in seconds since the world began: advances only while the world is not paused.
	float GetTimeSeconds() const { return static_cast<float>(TimeSeconds); }
	// Seconds since the world began, paused or not.
	float GetRealTimeSeconds() const { return static_cast<float>(RealTimeSeconds); }
	// The last frame's delta in seconds (also while paused).
	float GetDeltaSeconds() const { return DeltaTimeSeconds; }
	// Paused while the world settings name a pauser.
	bool IsPaused() const;

	/* TICKING */

	// One frame of DeltaSeconds: time, then TG_PrePhysics and TG_DuringPhysics ticks, the physics step and its
	// overlap and hit events, the kill-height check, TG_PostPhysics ticks, timers, TG_PostUpdateWork ticks. While
	// paused only the tick functions that tick when paused run, and physics and timers stand still.
	// TickType LEVELTICK_PauseTick is chosen by the world itself when it is paused.
	void Tick(ELevelTick TickType, float DeltaSeconds);
	FTimerManager& GetTimerManager() const { return TimerManager; }
	// Frames ticked so far.
	uint64 GetFrameCount() const { return FrameCount; }

	/* SPAWNING */

	// Spawns an actor of Class (a non-abstract actor class) at Location and Rotation (the origin and no rotation
	// when null). Returns null, with a log line, when the class cannot be spawned, the name is taken, the world is
	// tearing down, or the actor would encroach on blocking geometry (unless bNoCollisionFail).
	AActor* SpawnActor(UClass* Class, const FVector* Location = nullptr, const FRotator* Rotation = nullptr,
	                   const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());

	template <class T>
	T* SpawnActor(const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return Cast<T>(SpawnActor(T::StaticClass(), nullptr, nullptr, SpawnParameters));
	}
	template <class T>
	T* SpawnActor(const FVector& Location, const FRotator& Rotation, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return Cast<T>(SpawnActor(T::StaticClass(), &Location, &Rotation, SpawnParameters));
	}
	template <class T>
	T* SpawnActor(UClass* Class, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return Cast<T>(SpawnActor(Class, nullptr, nullptr, SpawnParameters));
	}
	template <class T>
	T* SpawnActor(UClass* Class, const FVector& Location, const FRotator& Rotation,
	              const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return Cast<T>(SpawnActor(Class, &Location, &Rotation, SpawnParameters));
	}
	// Spawns with deferred construction; finish with UGameplayStatics::FinishSpawningActor.
	template <class T>
	T* SpawnActorDeferred(UClass* Class, const FVector& Location, const FRotator& Rotation, AActor* Owner = nullptr,
	                      APawn* Instigator = nullptr, bool bNoCollisionFail = false)
	{
		FActorSpawnParameters SpawnParameters;
		SpawnParameters.Owner = Owner;
		SpawnParameters.Instigator = Instigator;
		SpawnParameters.bNoCollisionFail = bNoCollisionFail;
		SpawnParameters.bDeferConstruction = true;
		return Cast<T>(SpawnActor(Class, &Location, &Rotation, SpawnParameters));
	}

	// Destroys the actor at once: Destroyed(), its components unregistered (ending their overlaps), its timers
	// cleared, removed from the level, marked pending kill. Returns whether the actor is destroyed: true also when it
	// already was; false when it is not of this world, when this machine has no authority over it and bNetForce
	// is not set, and for the world settings actor.
	bool DestroyActor(AActor* Actor, bool bNetForce = false);

	// Begins play: through the game mode's StartPlay when there is one, else for every actor at once.
	void BeginPlay();
	bool HasBegunPlay() const { return bBegunPlay; }
	bool HasMatchStarted() const { return bMatchStarted; }

	ULevel* GetCurrentLevel() const { return PersistentLevel; }
	// The live actors of Class (and its subclasses), in spawn order.
	void GetActorsOfClass(const UClass* Class, TArray<AActor*>& OutActors) const;
	template <class T>
	TArray<T*> GetActorsOfClass() const
	{
		TArray<AActor*> Actors;
		GetActorsOfClass(T::StaticClass(), Actors);
		TArray<T*> Result;
		for (AActor* Actor : Actors)
		{
			Result.Add(static_cast<T*>(Actor));
		}
		return Result;
	}
	AWorldSettings* GetWorldSettings() const;
	// The map's short name ("VehicleEntry").
	FString GetMapName() const;

	/* GAME FRAMEWORK */

	AGameMode* GetAuthGameMode() const { return AuthorityGameMode; }
	template <class T>
	T* GetAuthGameMode() const
	{
		return Cast<T>(AuthorityGameMode);
	}
	template <class T>
	T* GetGameState() const
	{
		return Cast<T>(GameState);
	}
	// Gives the world its game mode: spawns it with deferred construction, calls InitGame with the map name and the
	// URL's options, then finishes its construction (PreInitializeComponents makes the game state). The class is the
	// URL's "game=" option, else the world settings' DefaultGameMode, else the game's global default
	// ([/Script/EngineSettings.GameMapsSettings] GlobalDefaultGameMode, "/Script/Engine.GameMode" without one).
	// An unknown or unusable class name is logged and the next choice is used. Returns false when no game mode
	// could be spawned.
	bool SetGameMode(const FURL& InURL);

	/* PAWNS AND CONTROLLERS */

	// Pawns and controllers add themselves when initialised and remove themselves when destroyed.
	void AddPawn(APawn* Pawn);
	void RemovePawn(APawn* Pawn);
	// A player controller also joins the player controller list.
	void AddController(AController* Controller);
	void RemoveController(AController* Controller);

	FConstPawnIterator GetPawnIterator() const { return FConstPawnIterator(PawnList); }
	FConstControllerIterator GetControllerIterator() const { return FConstControllerIterator(ControllerList); }
	FConstPlayerControllerIterator GetPlayerControllerIterator() const { return FConstPlayerControllerIterator(PlayerControllerList); }
	int32 GetNumPawns() const { return PawnList.Num(); }
	int32 GetNumControllers() const { return ControllerList.Num(); }
	int32 GetNumPlayerControllers() const { return PlayerControllerList.Num(); }
	APlayerController* GetFirstPlayerController() const;

	/* COLLISION */

	// The first blocking hit along Start..End for the trace channel: a component is hit when its query collision
	// is on, it blocks TraceChannel, the trace blocks its object type (ResponseParam) and its actor is not ignored.
	// Returns whether it hit; OutHit is filled either way.
	bool LineTraceSingle(FHitResult& OutHit, const FVector& Start, const FVector& End, ECollisionChannel TraceChannel,
	                     const FCollisionQueryParams& Params,
	                     const FCollisionResponseParams& ResponseParam = FCollisionResponseParams::DefaultResponseParam) const;
	// Whether the actor's root primitive, placed at TestLocation and TestRotation, would be inside geometry that
	// blocks it (its own components excluded). An actor without a colliding root primitive never encroaches.
	// With ProposedAdjustment, also finds a small move that frees it (zero when none was found).
	bool EncroachingBlockingGeometry(const AActor* TestActor, const FVector& TestLocation, const FRotator& TestRotation,
	                                 FVector* ProposedAdjustment = nullptr) const;
	// Adjusts PlaceLocation a little when the actor would encroach there; false when no free place was found near.
	bool FindTeleportSpot(const AActor* TestActor, FVector& PlaceLocation, const FRotator& PlaceRotation) const;

	// The world's physics scene; null after DestroyWorld. Components make their bodies in it when registered.
	FPhysScene* GetPhysicsScene() const { return PhysicsScene; }

	/* NETWORK */

	// Without a net driver the world runs a standalone game.
	ENetMode GetNetMode() const { return NM_Standalone; }

private:
	void InitWorld(const FString& MapPath);
	void RunTickGroup(ETickingGroup Group, float DeltaSeconds, ELevelTick TickType);
	void StepPhysics(float DeltaSeconds);
	void DispatchPhysicsEvents();
	void CheckKillZ();
	FName MakeUniqueActorName(UClass* Class) const;

	FPhysScene* PhysicsScene = nullptr;
	mutable FTimerManager TimerManager;
	TArray<TWeakObjectPtr<APawn>> PawnList;
	TArray<TWeakObjectPtr<AController>> ControllerList;
	TArray<TWeakObjectPtr<APlayerController>> PlayerControllerList;
	double TimeSeconds = 0.0;
	double RealTimeSeconds = 0.0;
	float DeltaTimeSeconds = 0.0f;
	uint64 FrameCount = 0;
	bool bBegunPlay = false;
	bool bMatchStarted = false;
	bool bIsTearingDown = false;

	friend class AWorldSettings;
};
