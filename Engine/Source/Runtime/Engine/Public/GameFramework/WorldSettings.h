#pragma once

// The settings of a world that a map gives: its game mode, its kill height, and who paused it.
// One per world, spawned into the persistent level before the map's actors.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Templates/SubclassOf.h"

#include "WorldSettings.generated.h"

class AGameMode;
class UDamageType;

UCLASS(notplaceable)
class ENGINE_API AWorldSettings : public AActor
{
	GENERATED_UCLASS_BODY()

	// The map's game mode class; null means the game's default game mode.
	UPROPERTY(EditAnywhere, Category = GameMode)
	TSubclassOf<AGameMode> DefaultGameMode;

	// Actors whose root falls below this height (cm) get FellOutOfWorld.
	UPROPERTY(EditAnywhere, Category = World)
	float KillZ;

	// The damage type handed to FellOutOfWorld; the base damage type when null.
	UPROPERTY(EditAnywhere, Category = World)
	TSubclassOf<UDamageType> KillZDamageType;

	// Whether the kill height is enforced.
	UPROPERTY(EditAnywhere, Category = World)
	uint32 bEnableWorldBoundsChecks : 1;

	// Who paused the world (a player controller, or its player state); the world is paused while this is set.
	UPROPERTY(Transient, Replicated)
	AActor* Pauser;

	virtual void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

	// Begins play for every actor of the world that has not begun yet, and marks the world as playing.
	// The game mode calls this when the match waits to start or starts.
	void NotifyBeginPlay();
	// Marks the world's match as started.
	void NotifyMatchStarted();
};
