#pragma once

// Actors, components and objects that record what the engine does to them, for the world, actor, collision and
// timer tests. Registered as the package "/Script/EngineTests".

#include "Components/BoxComponent.h"
#include "Components/SceneComponent.h"
#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "UObject/Object.h"

#include "WorldTestTypes.generated.h"

// Every test actor appends "<Name>:<Event>" here, so tests can check the order of events across actors.
struct FEventLog
{
	static TArray<FString>& Get()
	{
		static TArray<FString> Events;
		return Events;
	}
	static void Add(const UObject* Object, const TCHAR* Event) { Get().Add(Object->GetName() + TEXT(":") + Event); }
	static void Reset() { Get().Reset(); }
};

// Ticks (when told to before play begins) and logs its life.
UCLASS()
class ATestEventActor : public AActor
{
	GENERATED_UCLASS_BODY()

	// Set before FinishSpawning; PostInitializeComponents records what it saw.
	UPROPERTY()
	int32 ValueSetBeforeFinish;

	int32 ValueSeenAtPostInitialize;
	int32 NumTicks;
	float LastDeltaSeconds;
	// Actors that started and stopped overlapping this one, in order.
	TArray<AActor*> BeginOverlaps;
	TArray<AActor*> EndOverlaps;

	virtual void PostActorCreated() override;
	virtual void OnConstruction(const FTransform& Transform) override;
	virtual void PreInitializeComponents() override;
	virtual void PostInitializeComponents() override;
	virtual void BeginPlay() override;
	virtual void Destroyed() override;
	virtual void Tick(float DeltaSeconds) override;
	virtual void ReceiveActorBeginOverlap(AActor* OtherActor) override;
	virtual void ReceiveActorEndOverlap(AActor* OtherActor) override;
};

// A component that counts its ticks.
UCLASS()
class UTestTickingComponent : public UActorComponent
{
	GENERATED_UCLASS_BODY()

	int32 NumTicks;

	virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
};

// A box root (the shape of a vehicle's body) with a ticking component, for movement, collision and component tests.
UCLASS()
class ATestBoxActor : public ATestEventActor
{
	GENERATED_UCLASS_BODY()

	UPROPERTY(Instanced)
	UBoxComponent* Box;

	UPROPERTY(Instanced)
	UTestTickingComponent* Ticker;

	// A replicated member of a subclass, for replication lists.
	UPROPERTY(Replicated)
	int32 Score;

	virtual void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

	// Blocking hits this actor received, in order.
	struct FHitRecord
	{
		AActor* Other;
		FVector Normal;
		FVector NormalImpulse;
	};
	TArray<FHitRecord> Hits;

	virtual void ReceiveHit(UPrimitiveComponent* MyComp, AActor* Other, UPrimitiveComponent* OtherComp, bool bSelfMoved,
	                        FVector HitLocation, FVector HitNormal, FVector NormalImpulse, const FHitResult& Hit) override;
};

// A trigger laid out as a race track point: a scene root and a box above it attached by setting AttachParent, only
// overlapping vehicles.
UCLASS()
class ATestTriggerActor : public ATestEventActor
{
	GENERATED_UCLASS_BODY()

	UPROPERTY(Instanced)
	UBoxComponent* Trigger;

	int32 NumComponentBeginOverlaps;

	UFUNCTION()
	void OnTriggerBeginOverlap(AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep,
	                           const FHitResult& SweepResult);
};

// Timer callbacks.
UCLASS()
class UTestTimerTarget : public UObject
{
	GENERATED_UCLASS_BODY()

	int32 NumCalls;
	// The manager to set a timer on from inside the callback, when set.
	class FTimerManager* RearmOn;

	void Count();
	void CountAndRearm();
};
