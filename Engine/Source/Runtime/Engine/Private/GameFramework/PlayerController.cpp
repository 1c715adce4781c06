/*
 * Connects a player to the game: input, camera, HUD, possession, pausing and console commands.
 * SetPlayer links the player and, for a local one, creates the input objects and the camera
 * manager. From then on Tick calls PlayerTick, which builds the stack of input components and
 * passes it to PlayerInput. Possess and UnPossess keep the camera's target in step with the pawn,
 * and the loss of a pawn leads to the inactive state. Joining, restarting and pausing are decided
 * by AGameMode, which clients do not have, so the methods that need it check for it.
 */
#include "GameFramework/PlayerController.h"

#include "Engine/Engine.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "GameFramework/GameMode.h"
#include "GameFramework/GameState.h"
#include "GameFramework/HUD.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerCameraManager.h"
#include "GameFramework/PlayerInput.h"
#include "GameFramework/WorldSettings.h"
#include "Misc/OutputDevice.h"
#include "UObject/UObjectGlobals.h"

DEFINE_LOG_CATEGORY_STATIC(LogPlayerController, Log, All);

namespace
{
// Collects what a console command prints for the caller of ConsoleCommand.
class FStringOutputDevice : public FOutputDevice
{
public:
	void Serialize(const TCHAR* Message, ELogVerbosity::Type, const FName&) override
	{
		// Each message ends with a line break, so several messages stay apart in the returned
		// text.
		Text += Message;
		Text += TEXT("\n");
	}
	FString Text;
};

// Runs Cmd when its first word names an exec function without parameters of Object's class.
bool CallExecFunction(UObject* Object, const FString& Cmd)
{
	// Lets ConsoleCommand pass a missing pawn or HUD without checking first.
	if (Object == nullptr)
	{
		return false;
	}
	// Surrounding blanks are cut off first, so that " Jump now " gives the name "Jump" and not an
	// empty one. The words after the name are ignored.
	FString Name = Cmd.TrimStartAndEnd();
	int32 SpaceIndex = INDEX_NONE;
	if (Name.FindChar(' ', SpaceIndex))
	{
		Name = Name.Left(SpaceIndex);
	}
	// Only looks the name up, so mistyped commands do not fill the global name table. A name that
	// was never registered cannot belong to a function.
	const FName FunctionName(*Name, FNAME_Find);
	UFunction* Function = FunctionName.IsNone() ? nullptr : Object->FindFunction(FunctionName);
	// The function must be marked exec, so that other reflected functions cannot be run by typing
	// their names. It must have no parameters because ProcessEvent gets a null parameter block
	// below.
	if (Function == nullptr || !Function->HasAnyFunctionFlags(FUNC_Exec) || Function->NumParms != 0)
	{
		return false;
	}
	Object->ProcessEvent(Function, nullptr);
	return true;
}
} // namespace

APlayerController::APlayerController(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP)
{
	PlayerCameraManagerClass = APlayerCameraManager::StaticClass();
	// Input is evaluated in the controller's tick, which must also run while the game is paused.
	PrimaryActorTick.bCanEverTick = true;
	PrimaryActorTick.bTickEvenWhenPaused = true;
	PrimaryActorTick.TickGroup = TG_PrePhysics;
}

// Reports the departure to the game mode and destroys the camera manager and HUD, which were
// spawned for this controller and would otherwise stay in the world.
void APlayerController::Destroyed()
{
	if (AGameMode* GameMode = GetWorld()->AuthorityGameMode)
	{
		GameMode->Logout(this);
	}
	if (PlayerCameraManager != nullptr)
	{
		PlayerCameraManager->Destroy();
		PlayerCameraManager = nullptr;
	}
	if (MyHUD != nullptr)
	{
		MyHUD->Destroy();
		MyHUD = nullptr;
	}
	// The player may have been given another controller through SetPlayer in the meantime, and
	// that link must survive.
	if (Player != nullptr && Player->PlayerController == this)
	{
		Player->PlayerController = nullptr;
	}
	Super::Destroyed();
}

// InPlayer must not be null. Both links are made before the local part, because whether a
// controller is local depends on its Player.
void APlayerController::SetPlayer(UPlayer* InPlayer)
{
	check(InPlayer != nullptr);
	Player = InPlayer;
	InPlayer->PlayerController = this;
	if (IsLocalPlayerController())
	{
		InitInputSystem();
		SpawnPlayerCameraManager();
	}
}

// False until SetPlayer has run, and false for a remote player, whose UPlayer is not a
// ULocalPlayer.
bool APlayerController::IsLocalController() const
{
	return GetNetMode() != NM_DedicatedServer && Cast<ULocalPlayer>(Player) != nullptr;
}

// False only for a local player who is not first in the engine's list, such as the second one on a
// split screen. Where there is nothing to compare, the answer is true.
bool APlayerController::IsPrimaryPlayer() const
{
	const ULocalPlayer* LocalPlayer = Cast<ULocalPlayer>(Player);
	if (LocalPlayer == nullptr || GEngine == nullptr)
	{
		return true;
	}
	const TArray<ULocalPlayer*>& LocalPlayers = GEngine->GetLocalPlayers();
	return LocalPlayers.Num() == 0 || LocalPlayers[0] == LocalPlayer;
}

// May be called again: existing objects are kept, while a subclass's SetupInputComponent runs each
// time.
void APlayerController::InitInputSystem()
{
	if (PlayerInput == nullptr)
	{
		PlayerInput = NewObject<UPlayerInput>(this);
	}
	SetupInputComponent();
}

void APlayerController::SetupInputComponent()
{
	if (InputComponent == nullptr)
	{
		InputComponent = NewObject<UInputComponent>(this, nullptr, TEXT("PC_InputComponent0"));
		InputComponent->RegisterComponent();
	}
}

// Creates at most one camera manager. If the spawn fails the controller carries on without one,
// which is why its other uses test the pointer.
void APlayerController::SpawnPlayerCameraManager()
{
	if (PlayerCameraManager != nullptr)
	{
		return;
	}
	FActorSpawnParameters SpawnInfo;
	SpawnInfo.Owner = this;
	SpawnInfo.Instigator = Instigator;
	SpawnInfo.bNoCollisionFail = true;
	UClass* CameraClass = PlayerCameraManagerClass != nullptr ? *PlayerCameraManagerClass : APlayerCameraManager::StaticClass();
	PlayerCameraManager = GetWorld()->SpawnActor<APlayerCameraManager>(CameraClass, SpawnInfo);
	if (PlayerCameraManager != nullptr)
	{
		PlayerCameraManager->InitializeFor(this);
	}
	else
	{
		UE_LOG(LogPlayerController, Warning, TEXT("%s could not spawn its camera manager of class %s"), *GetName(),
		       *CameraClass->GetName());
	}
}

void APlayerController::Possess(APawn* InPawn)
{
	Super::Possess(InPawn);
	// The base class may not have taken the pawn, and then neither the camera nor the input may
	// switch to it.
	if (GetPawn() != InPawn)
	{
		return;
	}
	if (PlayerCameraManager != nullptr)
	{
		PlayerCameraManager->SetViewTarget(InPawn);
	}
	// Only the machine where the player sits needs bindings on the pawn.
	if (IsLocalPlayerController())
	{
		InPawn->SetupInputForController();
	}
}

void APlayerController::UnPossess()
{
	Super::UnPossess();
	if (PlayerCameraManager != nullptr)
	{
		// The camera falls back to the controller, so it does not go on viewing a pawn that may be
		// about to be destroyed.
		PlayerCameraManager->SetViewTarget(this);
	}
}

// Called by the pawn on its way out. If this returns early for an inactive controller, the pawn
// calls UnPossess itself.
void APlayerController::PawnPendingDestroy(APawn* InPawn)
{
	if (IsInState(NAME_Inactive) || InPawn != GetPawn())
	{
		return;
	}
	UnPossess();
	ChangeState(NAME_Inactive);
}

void APlayerController::BeginInactiveState()
{
	// The respawn wait of the game's rules: the game mode class's default, as the game state tells it.
	float MinRespawnDelay = 1.0f;
	// Going through the game state makes this work on clients as well, where GameModeClass is
	// replicated but no game mode exists. A delay changed on the running game mode object is not
	// seen; without a class the wait is one second.
	const AGameState* GameState = GetWorld()->GameState;
	if (GameState != nullptr && GameState->GameModeClass != nullptr)
	{
		MinRespawnDelay = GetDefault<AGameMode>(*GameState->GameModeClass)->MinRespawnDelay;
	}
	GetWorldTimerManager().SetTimer(this, &APlayerController::UnFreeze, MinRespawnDelay, false);
}

void APlayerController::EndInactiveState()
{
	GetWorldTimerManager().ClearTimer(this, &APlayerController::UnFreeze);
}

void APlayerController::UnFreeze() {}

void APlayerController::Tick(const float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	if (IsLocalPlayerController())
	{
		PlayerTick(DeltaSeconds);
	}
}

// Returns false, meaning not handled, for a controller without PlayerInput, such as that of a
// remote player.
bool APlayerController::InputKey(const FKey Key, const EInputEvent EventType, const float AmountDepressed, const bool bGamepad)
{
	return PlayerInput != nullptr && PlayerInput->InputKey(Key, EventType, AmountDepressed, bGamepad);
}

bool APlayerController::InputAxis(const FKey Key, const float Delta, const float DeltaTime, const int32 NumSamples, const bool bGamepad)
{
	return PlayerInput != nullptr && PlayerInput->InputAxis(Key, Delta, DeltaTime, NumSamples, bGamepad);
}

// Fills the stack from bottom to top: the pawn's component, the controller's own, then the pushed
// ones by rising priority. With components of priority 0 and 5 pushed, the order is pawn,
// controller, 0, 5.
void APlayerController::BuildInputStack(TArray<UInputComponent*>& InputStack)
{
	APawn* ControlledPawn = GetPawn();
	if (ControlledPawn != nullptr && ControlledPawn->InputComponent != nullptr)
	{
		InputStack.Add(ControlledPawn->InputComponent);
	}
	if (InputComponent != nullptr)
	{
		InputStack.Add(InputComponent);
	}
	for (UInputComponent* Pushed : CurrentInputStack)
	{
		// A component being destroyed is skipped, but it stays in CurrentInputStack until it is
		// popped.
		if (Pushed != nullptr && !Pushed->IsPendingKill())
		{
			InputStack.Add(Pushed);
		}
	}
}

void APlayerController::PlayerTick(const float DeltaTime)
{
	if (PlayerInput == nullptr)
	{
		return;
	}
	// Built anew each tick, so a change of pawn or a pushed component takes effect without any
	// notice.
	TArray<UInputComponent*> InputStack;
	BuildInputStack(InputStack);
	// The pause is passed on rather than tested here, since the controller ticks during a pause
	// and some input, such as that which ends it, must still get through.
	PlayerInput->ProcessInputStack(InputStack, DeltaTime, GetWorld()->IsPaused());
}

void APlayerController::PushInputComponent(UInputComponent* Input)
{
	if (Input == nullptr)
	{
		return;
	}
	// Pushing a component again moves it instead of listing it twice.
	CurrentInputStack.RemoveSingle(Input);
	int32 InsertIndex = CurrentInputStack.Num();
	// Keeps the list sorted by rising priority and puts the new component above those of equal
	// priority. With 0, 1, 5 in the list, a new 1 moves down from index 3 to 2, giving 0, 1, 1, 5.
	while (InsertIndex > 0 && CurrentInputStack[InsertIndex - 1]->Priority > Input->Priority)
	{
		--InsertIndex;
	}
	CurrentInputStack.Insert(Input, InsertIndex);
}

// Takes the component out at whatever depth it lies; false means that it was not on the stack.
bool APlayerController::PopInputComponent(UInputComponent* Input)
{
	return CurrentInputStack.RemoveSingle(Input) > 0;
}

// Works only where the game mode lives. The result tells whether a pause was set, so it is false
// for each request to unpause, whether or not the pause ended.
bool APlayerController::SetPause(const bool bPause, FCanUnpause CanUnpauseDelegate)
{
	if (GetNetMode() == NM_Client)
	{
		return false;
	}
	AGameMode* GameMode = GetWorld()->AuthorityGameMode;
	if (GameMode == nullptr)
	{
		return false;
	}
	if (bPause)
	{
		return GameMode->SetPause(this, CanUnpauseDelegate);
	}
	GameMode->ClearPause();
	return false;
}

// The condition AGameMode::SetPause binds when the caller gives none: the pause may end while this
// controller is the one named as pauser.
bool APlayerController::DefaultCanUnpause()
{
	const AWorldSettings* WorldSettings = GetWorldSettings();
	return WorldSettings != nullptr && WorldSettings->Pauser == this;
}

// Counts requests instead of storing a flag, so independent callers do not cancel each other:
// after true, true, false the count is 1 and movement is still ignored. Surplus calls with false
// stop at zero.
void APlayerController::SetIgnoreMoveInput(const bool bNewMoveInput)
{
	IgnoreMoveInput = bNewMoveInput ? IgnoreMoveInput + 1 : (IgnoreMoveInput > 0 ? IgnoreMoveInput - 1 : 0);
}

void APlayerController::SetIgnoreLookInput(const bool bNewLookInput)
{
	IgnoreLookInput = bNewLookInput ? IgnoreLookInput + 1 : (IgnoreLookInput > 0 ? IgnoreLookInput - 1 : 0);
}

// The flags choose what this call touches, in both directions. The call that ends the mode must
// therefore pass the same flags as the one that began it, or the HUD, the pawn or an input block
// stays as the cinematic left it.
void APlayerController::SetCinematicMode(const bool bInCinematicMode, const bool bHidePlayer, const bool bAffectsHUD,
                                         const bool bAffectsMovement, const bool bAffectsTurning)
{
	bCinematicMode = bInCinematicMode;
	if (bAffectsHUD && MyHUD != nullptr)
	{
		MyHUD->bShowHUD = !bCinematicMode;
	}
	if (bHidePlayer && GetPawn() != nullptr)
	{
		GetPawn()->SetActorHiddenInGame(bCinematicMode);
	}
	// Each kind of input block is taken once and given back once, however often the mode is set.
	if (bAffectsMovement && bCinematicMode != bCinemaDisableInputMove)
	{
		SetIgnoreMoveInput(bCinematicMode);
		bCinemaDisableInputMove = bCinematicMode;
	}
	if (bAffectsTurning && bCinematicMode != bCinemaDisableInputLook)
	{
		SetIgnoreLookInput(bCinematicMode);
		bCinemaDisableInputLook = bCinematicMode;
	}
}

// Replaces the HUD: the old one goes first, and a null class leaves the player without any.
void APlayerController::ClientSetHUD_Implementation(TSubclassOf<AHUD> NewHUDClass)
{
	if (MyHUD != nullptr)
	{
		MyHUD->Destroy();
		MyHUD = nullptr;
	}
	if (NewHUDClass == nullptr)
	{
		return;
	}
	FActorSpawnParameters SpawnInfo;
	// The owner is how the HUD finds its player: AHUD casts it to fill PlayerOwner once its
	// components are initialized.
	SpawnInfo.Owner = this;
	SpawnInfo.Instigator = Instigator;
	SpawnInfo.bNoCollisionFail = true;
	MyHUD = GetWorld()->SpawnActor<AHUD>(*NewHUDClass, SpawnInfo);
}

void APlayerController::RestartLevel()
{
	// In a network game a single player must not reload the level for the others.
	if (GetNetMode() != NM_Standalone || GEngine == nullptr)
	{
		return;
	}
	GEngine->SetClientTravel(GetWorld(), TEXT("?restart"), TRAVEL_Relative);
}

void APlayerController::ClientReturnToMainMenu_Implementation(const FString& ReturnReason)
{
	if (GEngine == nullptr)
	{
		return;
	}
	if (!ReturnReason.IsEmpty())
	{
		UE_LOG(LogPlayerController, Log, TEXT("Returning to the main menu: %s"), *ReturnReason);
	}
	GEngine->SetClientTravel(GetWorld(), *GEngine->GetDefaultMapName(), TRAVEL_Absolute);
}

// Tries the controller, its pawn and its HUD in turn, and then the engine; the first to accept the
// command ends the search. Exec functions do not write to Output, so a command they handle returns
// an empty text.
FString APlayerController::ConsoleCommand(const FString& Cmd, const bool bWriteToLog)
{
	if (bWriteToLog)
	{
		UE_LOG(LogPlayerController, Log, TEXT("Console command: %s"), *Cmd);
	}
	FStringOutputDevice Output;
	const bool bRanExec = CallExecFunction(this, Cmd) || CallExecFunction(GetPawn(), Cmd) || CallExecFunction(MyHUD, Cmd);
	if (!bRanExec && (GEngine == nullptr || !GEngine->Exec(GetWorld(), *Cmd, Output)))
	{
		Output.Serialize(*FString::Printf(TEXT("Command not recognized: %s"), *Cmd), ELogVerbosity::Warning, NAME_None);
	}
	return Output.Text;
}

bool APlayerController::ServerRestartPlayer_Validate()
{
	return true;
}

// Runs on the server at a client's request, so the game mode is asked again here whether this
// player may restart.
void APlayerController::ServerRestartPlayer_Implementation()
{
	if (GetNetMode() == NM_Client)
	{
		return;
	}
	AGameMode* GameMode = GetWorld()->AuthorityGameMode;
	if (GameMode == nullptr || !GameMode->PlayerCanRestart(this))
	{
		return;
	}
	if (GetPawn() != nullptr)
	{
		// RestartPlayer spawns a pawn only for a controller without one, so the present pawn is
		// released first. It is not destroyed here.
		UnPossess();
	}
	GameMode->RestartPlayer(this);
}
