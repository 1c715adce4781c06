#pragma once

// Puts a map (MapFormat.h) into a fresh world.
//
// Loading happens in two steps so that the game mode exists before the map's actors are initialised:
//   1. SpawnMapContents: the map's objects are made in the world's package, the world settings get their values
//      (the game mode class among them), and every actor is spawned with deferred construction at its place, its
//      properties and its components' properties imported and its components registered again with them.
//   2. (the caller gives the world its game mode: UWorld::SetGameMode)
//   3. FinishMapActors: each actor's construction is finished, in map order.
//
// Anything the map names that does not exist or does not import is logged with the file and line and skipped:
// an unknown class skips its object or actor, an unknown game mode class leaves the world settings' game mode
// unset (so the default game mode is used), an unknown property or bad value skips that line.

#include "CoreMinimal.h"

class AActor;
class UWorld;
struct FMapDescription;

// The actors spawned for the map, in map order, waiting for FinishMapActors.
struct ENGINE_API FMapContents
{
	TArray<AActor*> Actors;
	// Lines skipped while spawning (unknown classes, properties and values).
	int32 NumBadLines = 0;
};

ENGINE_API FMapContents SpawnMapContents(UWorld* World, const FMapDescription& Map);
ENGINE_API void FinishMapActors(const FMapContents& Contents);
