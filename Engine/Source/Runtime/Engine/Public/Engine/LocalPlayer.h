#pragma once

// A player sitting at this machine. The engine keeps them in UEngine's list of local players for the whole run;
// each world gives each of them a new player controller through SpawnPlayActor.

#include "CoreMinimal.h"
#include "Engine/Player.h"

#include "LocalPlayer.generated.h"

class UGameViewportClient;
class UWorld;

UCLASS(transient, config = Engine)
class ENGINE_API ULocalPlayer : public UPlayer
{
	GENERATED_UCLASS_BODY()

	// The viewport this player looks through; null without a game viewport.
	UPROPERTY()
	UGameViewportClient* ViewportClient;

	// Which input device set (keyboard and mouse or a gamepad) drives this player; 0 for the first.
	int32 ControllerId;

	// Logs this player into the world's game mode: PreLogin, Login (spawns the controller), SetPlayer, PostLogin.
	// URL is the player's travel URL; its options and portal go to the game mode. Returns false with OutError set
	// when the world has no game mode or the game mode refuses the player.
	virtual bool SpawnPlayActor(const FString& URL, FString& OutError, UWorld* InWorld);

	int32 GetControllerId() const { return ControllerId; }
};
