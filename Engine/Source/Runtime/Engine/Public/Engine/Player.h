#pragma once

// A participant of the game: a player on this machine (ULocalPlayer) or, later, a remote connection.

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "Player.generated.h"

class APlayerController;

UCLASS(transient, config = Engine)
class ENGINE_API UPlayer : public UObject
{
	GENERATED_UCLASS_BODY()

	// The controller that serves this player in the current world; null between worlds.
	UPROPERTY(Transient)
	APlayerController* PlayerController;
};
