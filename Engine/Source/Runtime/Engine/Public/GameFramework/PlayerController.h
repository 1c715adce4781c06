#pragma once

// The controller of a human player.
//
// A local player controller (its Player is a ULocalPlayer) owns the player's input (PlayerInput and its own
// InputComponent), its camera manager and its HUD, and evaluates the input stack every frame in its tick, which also
// runs while the world is paused. Server calls (Server*) run at once on the authority's own controllers; client calls
// (Client*) run at once on local controllers.

#include "Components/InputComponent.h"
#include "CoreMinimal.h"
#include "GameFramework/Controller.h"
#include "GameFramework/GameMode.h"
#include "InputCoreTypes.h"
#include "Templates/SubclassOf.h"

#include "PlayerController.generated.h"

class AHUD;
class APlayerCameraManager;
class UPlayer;
class UPlayerInput;

UCLASS(config = Game, notplaceable)
class ENGINE_API APlayerController : public AController
{
	GENERATED_UCLASS_BODY()

	// The player this controller serves: a ULocalPlayer on its own machine.
	UPROPERTY()
	UPlayer* Player;

	// Key state and bindings evaluation; made by InitInputSystem for local controllers only.
	UPROPERTY(Transient)
	UPlayerInput* PlayerInput;

	UPROPERTY(Transient)
	AHUD* MyHUD;

	UPROPERTY(Transient)
	APlayerCameraManager* PlayerCameraManager;

	// Class of the camera manager spawned for a local controller.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = PlayerController)
	TSubclassOf<APlayerCameraManager> PlayerCameraManagerClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = MouseInterface)
	uint32 bShowMouseCursor : 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = MouseInterface)
	uint32 bEnableClickEvents : 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = MouseInterface)
	uint32 bEnableTouchEvents : 1;

	// In cinematic mode (SetCinematicMode).
	UPROPERTY()
	uint32 bCinematicMode : 1;

	virtual void Tick(float DeltaSeconds) override;
	virtual void Destroyed() override;
	virtual void Possess(APawn* InPawn) override;
	virtual void UnPossess() override;
	virtual void PawnPendingDestroy(APawn* InPawn) override;
	virtual bool IsLocalController() const override;

	// Binds this controller to its player and, for a local player, makes its input, input component and camera manager.
	void SetPlayer(UPlayer* InPlayer);
	bool IsLocalPlayerController() const { return IsLocalController(); }
	// The first local player (or a controller of a remote player).
	bool IsPrimaryPlayer() const;

	// Makes InputComponent (named "PC_InputComponent0"), the component this controller binds its own actions on.
	virtual void SetupInputComponent();
	// Raw input from the platform or the input script, recorded until the next evaluation.
	virtual bool InputKey(FKey Key, EInputEvent EventType, float AmountDepressed, bool bGamepad);
	virtual bool InputAxis(FKey Key, float Delta, float DeltaTime, int32 NumSamples, bool bGamepad);
	// The frame's input evaluation over the stack [pawn's input component, this controller's InputComponent, pushed
	// components]; later entries are evaluated first.
	virtual void PlayerTick(float DeltaTime);
	// Adds a component above the controller's own; pushed components are kept in order of their Priority (a higher
	// priority is evaluated first; equal priorities in push order, the later first). The controller keeps it alive.
	void PushInputComponent(UInputComponent* Input);
	bool PopInputComponent(UInputComponent* Input);

	// Asks the game mode to pause or resume; returns whether a pause was granted. Does nothing on a client.
	bool SetPause(bool bPause, FCanUnpause CanUnpauseDelegate = FCanUnpause());
	// The default can-unpause rule: this controller is still the world's pauser.
	bool DefaultCanUnpause();

	// bHidePlayer hides the pawn, bAffectsHUD hides the HUD, bAffectsMovement and bAffectsTurning make the pawn's
	// movement and look input ignored, all while in cinematic mode.
	virtual void SetCinematicMode(bool bInCinematicMode, bool bHidePlayer, bool bAffectsHUD, bool bAffectsMovement, bool bAffectsTurning);
	// Each true call must be matched by a false one before the input counts again.
	void SetIgnoreMoveInput(bool bNewMoveInput);
	bool IsMoveInputIgnored() const { return IgnoreMoveInput > 0; }
	void SetIgnoreLookInput(bool bNewLookInput);
	bool IsLookInputIgnored() const { return IgnoreLookInput > 0; }

	AHUD* GetHUD() const { return MyHUD; }
	// Replaces the HUD with a new one of the class (none for a null class).
	UFUNCTION(reliable, client)
	void ClientSetHUD(TSubclassOf<AHUD> NewHUDClass);

	// Travels to the current map again (standalone games only); the console command "RestartLevel".
	UFUNCTION(exec)
	virtual void RestartLevel();
	// Leaves for the game's default map.
	UFUNCTION(reliable, client)
	void ClientReturnToMainMenu(const FString& ReturnReason);
	// Runs a console command as this player (through the engine's Exec); returns what the command printed.
	virtual FString ConsoleCommand(const FString& Cmd, bool bWriteToLog = true);

	// Asks the server's game mode to restart this player at once, giving up any pawn it still has.
	UFUNCTION(reliable, server, WithValidation)
	void ServerRestartPlayer();

	// The respawn wait after the pawn's end is over; the base does nothing.
	virtual void UnFreeze();

protected:
	virtual void BeginInactiveState() override;
	virtual void EndInactiveState() override;
	virtual void InitInputSystem();
	virtual void SpawnPlayerCameraManager();
	void BuildInputStack(TArray<UInputComponent*>& InputStack);

	UPROPERTY(Transient)
	TArray<UInputComponent*> CurrentInputStack;

private:
	uint8 IgnoreMoveInput;
	uint8 IgnoreLookInput;
	uint32 bCinemaDisableInputMove : 1;
	uint32 bCinemaDisableInputLook : 1;
};
