#pragma once

// The pawn a game mode spawns when nothing else is configured: a collision box 70 units on a side, with the "Pawn"
// collision profile, that stands where it is put.

#include "CoreMinimal.h"
#include "GameFramework/Pawn.h"

#include "DefaultPawn.generated.h"

class UBoxComponent;

UCLASS(config = Game)
class ENGINE_API ADefaultPawn : public APawn
{
	GENERATED_UCLASS_BODY()

	// The root: "CollisionComponent0".
	UPROPERTY()
	UBoxComponent* CollisionComponent;
};
