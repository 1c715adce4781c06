#pragma once

// Base of the actors that hold game information rather than take part in the scene (game mode, game state).
// They have no location of their own that matters and are never placed by hand.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "Info.generated.h"

UCLASS(abstract, notplaceable)
class ENGINE_API AInfo : public AActor
{
	GENERATED_UCLASS_BODY()
};
