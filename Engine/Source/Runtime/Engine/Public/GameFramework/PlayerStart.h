#pragma once

// Where a player's pawn may be spawned. Placed in maps; each registers with the authority's game mode
// (AGameMode::PlayerStarts) when its components are initialised and leaves it when destroyed.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "PlayerStart.generated.h"

UCLASS(placeable)
class ENGINE_API APlayerStart : public AActor
{
	GENERATED_UCLASS_BODY()

	// Matched against the portal of a joining player's URL by AGameMode::FindPlayerStart.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Object)
	FName PlayerStartTag;

	virtual void PostInitializeComponents() override;
	virtual void Destroyed() override;
};
