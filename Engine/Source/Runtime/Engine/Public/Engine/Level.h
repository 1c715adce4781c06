#pragma once

// A level: the actors of a world and the tick functions they registered.
//
// The level's reflected actor list keeps its actors alive for the garbage collector. A destroyed actor's slot is
// emptied at once (so iterations in progress stay valid) and the list is compacted at the end of the world's tick.

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"
#include "UObject/Object.h"

#include "Level.generated.h"

class AActor;
class AWorldSettings;
class UWorld;

UCLASS(transient)
class ENGINE_API ULevel : public UObject
{
	GENERATED_UCLASS_BODY()

	// Every actor of the level in spawn order; entries of destroyed actors are null until the next compaction.
	UPROPERTY(Transient)
	TArray<AActor*> Actors;

	// The level's world settings actor, spawned first.
	UPROPERTY(Transient)
	AWorldSettings* WorldSettings;

	UPROPERTY(Transient)
	UWorld* OwningWorld;

	virtual UWorld* GetWorld() const override { return OwningWorld; }
	// A level collected while tick functions are still registered lets go of them first.
	virtual void BeginDestroy() override;

	// Removes the empty entries of destroyed actors.
	void CompactActors();

	// The registered tick functions of one group, in registration order. Only FTickFunction changes them.
	const TArray<FTickFunction*>& GetTickFunctions(ETickingGroup Group) const;
	void AddTickFunction(FTickFunction* TickFunction);
	void RemoveTickFunction(FTickFunction* TickFunction);
	// Unregisters every tick function (the level is going away).
	void UnregisterAllTickFunctions();

private:
	TArray<FTickFunction*> TickFunctions[TG_MAX];
};
