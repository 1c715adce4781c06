#pragma once

// The game's viewport client: the engine's, without the transition messages ("PAUSED", "LOADING" ...), because the
// game shows its own loading screen and pause menu. Made by the engine from GameViewportClientClassName.

#include "CoreMinimal.h"
#include "Engine/GameViewportClient.h"

#include "DunekartViewportClient.generated.h"

UCLASS(Within = Engine, transient, config = Engine)
class UDunekartViewportClient : public UGameViewportClient
{
	GENERATED_UCLASS_BODY()
};
