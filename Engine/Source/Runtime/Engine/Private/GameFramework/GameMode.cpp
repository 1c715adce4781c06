/*
 * Runs the rules of a match on the authority: a state machine over MatchState, the joining of
 * players and the spawning of their pawns. PreInitializeComponents spawns the game state, InitGame
 * collects the player starts, and StartPlay and Tick then move the match on through SetMatchState,
 * which calls the handler of the new state and copies the state to GameState. A joining player
 * passes through Login and then PostLogin; the pawn comes from RestartPlayer, either at once when
 * the match is running or later from HandleMatchHasStarted. Pausing is kept separately, as a list
 * of delegates that must agree before the pause ends.
 */
#include "GameFramework/GameMode.h"

#include "Engine/Player.h"
#include "Engine/World.h"
#include "GameFramework/DefaultPawn.h"
#include "GameFramework/GameState.h"
#include "GameFramework/HUD.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerStart.h"
#include "GameFramework/WorldSettings.h"
#include "UObject/UObjectGlobals.h"

DEFINE_LOG_CATEGORY_STATIC(LogGameMode, Log, All);

namespace MatchState
{
const FName EnteringMap(TEXT("EnteringMap"));
const FName WaitingToStart(TEXT("WaitingToStart"));
const FName InProgress(TEXT("InProgress"));
const FName WaitingPostMatch(TEXT("WaitingPostMatch"));
const FName LeavingMap(TEXT("LeavingMap"));
const FName Aborted(TEXT("Aborted"));
} // namespace MatchState

AGameMode::AGameMode(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP)
{
	DefaultPawnClass = ADefaultPawn::StaticClass();
	HUDClass = AHUD::StaticClass();
	PlayerControllerClass = APlayerController::StaticClass();
	GameStateClass = AGameState::StaticClass();
	MinRespawnDelay = 1.0f;
	bDelayedStart = false;
	bPauseable = true;
	// Set directly, not through SetMatchState, because no handler may run during construction and
	// GameState does not exist yet.
	MatchState = MatchState::EnteringMap;
	PrimaryActorTick.bCanEverTick = true;
	PrimaryActorTick.TickGroup = TG_PrePhysics;
}

// Registers the starts found in the world, so that Login can find one. AddPlayerStart ignores
// duplicates, so a start that was registered earlier does no harm.
void AGameMode::InitGame(const FString& MapName, const FString& Options, FString& ErrorMessage)
{
	UE_LOG(LogGameMode, Log, TEXT("%s starts the game on %s (options \"%s\")"), *GetClass()->GetName(), *MapName, *Options);
	ErrorMessage.Empty();
	for (APlayerStart* Start : GetWorld()->GetActorsOfClass<APlayerStart>())
	{
		AddPlayerStart(Start);
	}
}

// Spawns the game state before the world's play begins, falling back to AGameState when no class
// is set. A failed spawn leaves GameState null, which InitGameState and SetMatchState both
// tolerate.
void AGameMode::PreInitializeComponents()
{
	Super::PreInitializeComponents();
	FActorSpawnParameters SpawnInfo;
	SpawnInfo.Instigator = Instigator;
	SpawnInfo.bNoCollisionFail = true;
	UClass* StateClass = GameStateClass != nullptr ? *GameStateClass : AGameState::StaticClass();
	GameState = GetWorld()->SpawnActor<AGameState>(StateClass, SpawnInfo);
	GetWorld()->GameState = GameState;
	if (GameState != nullptr)
	{
		GameState->AuthorityGameMode = this;
	}
	InitGameState();
}

// Hands over the class and the current match state, since SetMatchState reports only later
// changes. Controllers read GameModeClass to find the respawn delay where no game mode object is
// at hand.
void AGameMode::InitGameState()
{
	if (GameState != nullptr)
	{
		GameState->GameModeClass = GetClass();
		GameState->SetMatchState(MatchState);
	}
}

void AGameMode::Destroyed()
{
	UWorld* World = GetWorld();
	// The world's pointer is cleared only if it still names this object, so a game mode that has
	// since taken its place stays registered.
	if (World != nullptr && World->AuthorityGameMode == this)
	{
		World->AuthorityGameMode = nullptr;
	}
	Super::Destroyed();
}

// Polls the two readiness tests. The second test reads MatchState afresh, so a match started by
// the first can also end in the same tick.
void AGameMode::Tick(const float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	if (MatchState == MatchState::WaitingToStart && ReadyToStartMatch())
	{
		StartMatch();
	}
	if (MatchState == MatchState::InProgress && ReadyToEndMatch())
	{
		EndMatch();
	}
}

void AGameMode::StartPlay()
{
	if (MatchState == MatchState::EnteringMap)
	{
		// The waiting handler runs inside this call, before the readiness test below. With no
		// players yet, the match stays in WaitingToStart and Tick starts it later.
		SetMatchState(MatchState::WaitingToStart);
	}
	if (MatchState == MatchState::WaitingToStart && ReadyToStartMatch())
	{
		StartMatch();
	}
}

// True for the states after the match as well: WaitingPostMatch, LeavingMap and Aborted count as
// started, which keeps StartMatch from reviving a finished match.
bool AGameMode::HasMatchStarted() const
{
	return MatchState != MatchState::EnteringMap && MatchState != MatchState::WaitingToStart;
}

bool AGameMode::IsMatchInProgress() const
{
	return MatchState == MatchState::InProgress;
}

bool AGameMode::ReadyToStartMatch()
{
	// A delayed start holds the match back here, but a direct call of StartMatch does not ask this
	// test and still starts it.
	return !bDelayedStart && MatchState == MatchState::WaitingToStart && NumPlayers > 0;
}

void AGameMode::StartMatch()
{
	if (HasMatchStarted())
	{
		return;
	}
	SetMatchState(MatchState::InProgress);
}

bool AGameMode::ReadyToEndMatch()
{
	// The base rules have no end condition, so Tick does not end a match unless a subclass
	// overrides this; EndMatch can still be called directly.
	return false;
}

void AGameMode::EndMatch()
{
	if (IsMatchInProgress())
	{
		SetMatchState(MatchState::WaitingPostMatch);
	}
}

void AGameMode::AbortMatch()
{
	SetMatchState(MatchState::Aborted);
}

void AGameMode::StartToLeaveMap()
{
	SetMatchState(MatchState::LeavingMap);
}

// Changes the state and runs its consequences. Setting the current state again does nothing, so a
// handler does not run twice for one state in a row.
void AGameMode::SetMatchState(const FName NewState)
{
	if (MatchState == NewState)
	{
		return;
	}
	UE_LOG(LogGameMode, Log, TEXT("Match state %s"), *NewState.ToString());
	// Written before the handlers run, because OnMatchStateSet picks the handler by the new value.
	// GameState is told afterwards, so while a handler runs it still holds the old state.
	MatchState = NewState;
	OnMatchStateSet();
	if (GameState != nullptr)
	{
		GameState->SetMatchState(NewState);
	}
}

// EnteringMap has no branch, being the state set by the constructor. A new state needs a branch
// here if entering it should have an effect.
void AGameMode::OnMatchStateSet()
{
	if (MatchState == MatchState::WaitingToStart)
	{
		HandleMatchIsWaitingToStart();
	}
	else if (MatchState == MatchState::InProgress)
	{
		HandleMatchHasStarted();
	}
	else if (MatchState == MatchState::WaitingPostMatch)
	{
		HandleMatchHasEnded();
	}
	else if (MatchState == MatchState::LeavingMap)
	{
		HandleLeavingMap();
	}
	else if (MatchState == MatchState::Aborted)
	{
		HandleMatchAborted();
	}
}

void AGameMode::HandleMatchIsWaitingToStart()
{
	GetWorldSettings()->NotifyBeginPlay();
}

void AGameMode::HandleMatchHasStarted()
{
	// Players who joined while the match was waiting have no pawn yet, as PostLogin spawns one
	// only in a running match. Those who already have a pawn keep it.
	for (auto It = GetWorld()->GetPlayerControllerIterator(); It; ++It)
	{
		APlayerController* PlayerController = *It;
		if (PlayerController != nullptr && PlayerController->GetPawn() == nullptr && PlayerCanRestart(PlayerController))
		{
			RestartPlayer(PlayerController);
		}
	}
	// Also needed here because StartMatch can go straight from EnteringMap to InProgress, in which
	// case the waiting handler has not made this call.
	GetWorldSettings()->NotifyBeginPlay();
	GetWorldSettings()->NotifyMatchStarted();
}

void AGameMode::HandleMatchHasEnded() {}

void AGameMode::HandleLeavingMap() {}

void AGameMode::HandleMatchAborted() {}

// Refuses a player by leaving a text in ErrorMessage; an empty one means accepted. Players may
// still join while a match waits, runs or has just ended.
void AGameMode::PreLogin(const FString&, const FString&, const TSharedPtr<FUniqueNetId>&, FString& ErrorMessage)
{
	ErrorMessage.Empty();
	if (MatchState == MatchState::LeavingMap || MatchState == MatchState::Aborted)
	{
		ErrorMessage = TEXT("The game is not accepting players");
	}
}

// Spawns a controller and finds its start spot, returning null with ErrorMessage filled on
// failure. It creates no pawn; that is left to PostLogin or the start of the match.
APlayerController* AGameMode::Login(UPlayer* NewPlayer, const FString& Portal, const FString& Options,
                                    const TSharedPtr<FUniqueNetId>& UniqueId, FString& ErrorMessage)
{
	ErrorMessage.Empty();
	APlayerController* NewPlayerController = SpawnPlayerController(FVector::ZeroVector, FRotator::ZeroRotator);
	if (NewPlayerController == nullptr)
	{
		ErrorMessage = FString::Printf(TEXT("Failed to spawn a player controller of class %s"),
		                               PlayerControllerClass != nullptr ? *PlayerControllerClass->GetName() : TEXT("None"));
		UE_LOG(LogGameMode, Warning, TEXT("Login failed: %s"), *ErrorMessage);
		return nullptr;
	}
	ErrorMessage = InitNewPlayer(NewPlayerController, UniqueId, Options, Portal);
	if (!ErrorMessage.IsEmpty())
	{
		UE_LOG(LogGameMode, Warning, TEXT("Login failed: %s"), *ErrorMessage);
		NewPlayerController->Destroy();
		return nullptr;
	}
	// Counted only once the player is fully set up. ReadyToStartMatch looks at this number, so the
	// first successful login can let a waiting match start on the next tick.
	++NumPlayers;
	UE_LOG(LogGameMode, Log, TEXT("Player %s joined (%s)"), NewPlayer != nullptr ? *NewPlayer->GetName() : TEXT("None"),
	       *NewPlayerController->GetName());
	return NewPlayerController;
}

// The controller itself has no place in the world that matters at login, so a collision at the
// given location must not stop the spawn.
APlayerController* AGameMode::SpawnPlayerController(const FVector& SpawnLocation, const FRotator& SpawnRotation)
{
	FActorSpawnParameters SpawnInfo;
	SpawnInfo.Instigator = Instigator;
	SpawnInfo.bNoCollisionFail = true;
	UClass* ControllerClass = PlayerControllerClass != nullptr ? *PlayerControllerClass : APlayerController::StaticClass();
	return GetWorld()->SpawnActor<APlayerController>(ControllerClass, SpawnLocation, SpawnRotation, SpawnInfo);
}

// Returns an empty string on success and the reason on failure, which Login takes as its own error
// message.
FString AGameMode::InitNewPlayer(AController* NewPlayerController, const TSharedPtr<FUniqueNetId>&, const FString&, const FString& Portal)
{
	AActor* const StartSpot = FindPlayerStart(NewPlayerController, Portal);
	if (StartSpot == nullptr)
	{
		return TEXT("Failed to find a player start");
	}
	// Remembered for later: FindPlayerStart returns this spot for a restart without a name, so a
	// player comes back where the login placed them.
	NewPlayerController->StartSpot = StartSpot;
	FRotator InitialControllerRotation = StartSpot->GetActorRotation();
	// The view keeps the start's pitch and yaw but is never tilted: pitch 10, yaw 90, roll 5
	// becomes 10, 90, 0.
	InitialControllerRotation.Roll = 0.0f;
	NewPlayerController->SetControlRotation(InitialControllerRotation);
	return FString();
}

void AGameMode::PostLogin(APlayerController* NewPlayer)
{
	GenericPlayerInitialization(NewPlayer);
	if (IsMatchInProgress() && NewPlayer->GetPawn() == nullptr && PlayerCanRestart(NewPlayer))
	{
		RestartPlayer(NewPlayer);
	}
}

void AGameMode::GenericPlayerInitialization(AController* C)
{
	if (APlayerController* PC = Cast<APlayerController>(C))
	{
		PC->ClientSetHUD(HUDClass);
	}
}

// Called from the controller's Destroyed. Controllers that are not player controllers were not
// counted by Login and are passed over, and the count does not fall below zero.
void AGameMode::Logout(AController* Exiting)
{
	if (Cast<APlayerController>(Exiting) != nullptr && NumPlayers > 0)
	{
		--NumPlayers;
	}
}

// Tries, in this order, the start tagged with the given name, the spot remembered on the
// controller, and a start chosen by ChoosePlayerStart. A name that matches no tag is not an error;
// the search simply goes on.
AActor* AGameMode::FindPlayerStart(AController* Player, const FString& IncomingName)
{
	if (!IncomingName.IsEmpty())
	{
		const FName IncomingPlayerStartTag(*IncomingName);
		for (APlayerStart* Start : PlayerStarts)
		{
			if (Start != nullptr && Start->PlayerStartTag == IncomingPlayerStartTag)
			{
				return Start;
			}
		}
	}
	if (Player != nullptr && Player->StartSpot.IsValid())
	{
		return Player->StartSpot.Get();
	}
	if (AActor* BestStart = ChoosePlayerStart(Player))
	{
		return BestStart;
	}
	UE_LOG(LogGameMode, Warning, TEXT("No player start: spawning at the origin"));
	// The world settings actor stands in for a start, so that callers still get an actor with a
	// location and rotation.
	return GetWorld()->GetWorldSettings();
}

// Start must not be null. The class default object of the pawn lends its shape to the test, since
// the real pawn has not been spawned yet.
bool AGameMode::IsStartOccupied(const APlayerStart* Start) const
{
	const AActor* PawnToFit = DefaultPawnClass != nullptr ? GetDefault<APawn>(*DefaultPawnClass) : nullptr;
	return GetWorld()->EncroachingBlockingGeometry(PawnToFit, Start->GetActorLocation(), Start->GetActorRotation());
}

// Takes the first free start in list order. If starts A and B are registered and A is blocked, B
// is returned; if both are blocked, A is returned, because a crowded start is preferred to none.
// Null means that no start is registered.
AActor* AGameMode::ChoosePlayerStart(AController*)
{
	APlayerStart* FirstStart = nullptr;
	for (APlayerStart* Start : PlayerStarts)
	{
		if (Start == nullptr)
		{
			continue;
		}
		if (FirstStart == nullptr)
		{
			FirstStart = Start;
		}
		if (!IsStartOccupied(Start))
		{
			return Start;
		}
	}
	return FirstStart;
}

void AGameMode::AddPlayerStart(APlayerStart* NewPlayerStart)
{
	if (NewPlayerStart != nullptr)
	{
		PlayerStarts.AddUnique(NewPlayerStart);
	}
}

void AGameMode::RemovePlayerStart(APlayerStart* RemovedPlayerStart)
{
	PlayerStarts.Remove(RemovedPlayerStart);
}

bool AGameMode::PlayerCanRestart(APlayerController* Player)
{
	return Player != nullptr && !Player->IsPendingKill();
}

TSubclassOf<APawn> AGameMode::GetDefaultPawnClassForController(AController*)
{
	return DefaultPawnClass;
}

// Gives a controller a pawn at a start and turns its view to match. A controller that already has
// a pawn gets no new one but possesses the same pawn again, so a caller who wants a fresh pawn
// must unpossess first.
void AGameMode::RestartPlayer(AController* NewPlayer)
{
	if (NewPlayer == nullptr || NewPlayer->IsPendingKill())
	{
		return;
	}
	AActor* StartSpot = FindPlayerStart(NewPlayer);
	if (StartSpot == nullptr)
	{
		UE_LOG(LogGameMode, Warning, TEXT("No player start found: %s is not restarted"), *NewPlayer->GetName());
		return;
	}
	if (NewPlayer->GetPawn() == nullptr && GetDefaultPawnClassForController(NewPlayer) != nullptr)
	{
		NewPlayer->SetPawn(SpawnDefaultPawnFor(NewPlayer, StartSpot));
	}
	if (NewPlayer->GetPawn() == nullptr)
	{
		NewPlayer->FailedToSpawnPawn();
		return;
	}
	NewPlayer->Possess(NewPlayer->GetPawn());
	// Possessing can leave the controller without a pawn, so the result is checked again before
	// the view is turned.
	if (NewPlayer->GetPawn() == nullptr)
	{
		NewPlayer->FailedToSpawnPawn();
		return;
	}
	FRotator NewControllerRotation = StartSpot->GetActorRotation();
	NewControllerRotation.Roll = 0.0f;
	NewPlayer->SetControlRotation(NewControllerRotation);
}

// May return null, which RestartPlayer reports through FailedToSpawnPawn. Unlike the spawns of
// controllers and game state, this one does not ask to ignore collisions.
APawn* AGameMode::SpawnDefaultPawnFor(AController* NewPlayer, AActor* StartSpot)
{
	// A spawned pawn stands upright: only the start's yaw is taken.
	FRotator StartRotation(0.0f, 0.0f, 0.0f);
	StartRotation.Yaw = StartSpot->GetActorRotation().Yaw;
	const FVector StartLocation = StartSpot->GetActorLocation();
	FActorSpawnParameters SpawnInfo;
	SpawnInfo.Instigator = Instigator;
	UClass* PawnClass = *GetDefaultPawnClassForController(NewPlayer);
	APawn* ResultPawn = GetWorld()->SpawnActor<APawn>(PawnClass, StartLocation, StartRotation, SpawnInfo);
	if (ResultPawn == nullptr)
	{
		UE_LOG(LogGameMode, Warning, TEXT("Could not spawn a pawn of class %s at %s"),
		       PawnClass != nullptr ? *PawnClass->GetName() : TEXT("None"), *StartSpot->GetName());
	}
	return ResultPawn;
}

bool AGameMode::AllowPausing(APlayerController*)
{
	return bPauseable || GetNetMode() == NM_Standalone;
}

// Adds one more condition to the pause and names PC as the pauser. Without a delegate of the
// caller's own, PC's DefaultCanUnpause decides when this pause may end.
bool AGameMode::SetPause(APlayerController* PC, FCanUnpause CanUnpauseDelegate)
{
	if (PC == nullptr || !AllowPausing(PC))
	{
		return false;
	}
	if (!CanUnpauseDelegate.IsBound())
	{
		CanUnpauseDelegate.BindUObject(PC, &APlayerController::DefaultCanUnpause);
	}
	Pausers.Add(CanUnpauseDelegate);
	GetWorldSettings()->Pauser = PC;
	return true;
}

// Asks the stored delegates whether their pause may end and drops those that agree. One refusal
// keeps Pauser set and the result false; with an empty list the result is true.
bool AGameMode::ClearPause()
{
	// A pauser whose object is gone can no longer object.
	Pausers.RemoveAll([](const FCanUnpause& CanUnpause) { return !CanUnpause.IsBound() || CanUnpause.Execute(); });
	if (Pausers.Num() == 0)
	{
		GetWorldSettings()->Pauser = nullptr;
	}
	return Pausers.Num() == 0;
}
