#pragma once

// The rules of the game: exists only on the authority (standalone or server), one per world.
//
// The world creates it for the map (its class from the map or from configuration) and calls, in order:
// InitGame; PreInitializeComponents (spawns the game state); each local player's login (PreLogin, Login, PostLogin,
// through ULocalPlayer::SpawnPlayActor); StartPlay (begin play: the match waits to start and starts at once when
// ReadyToStartMatch); then Tick every frame. Classes used for players come from the class defaults, which a content
// subclass sets in its constructor, or from the game mode class's own section of the Game configuration
// ("[/Script/Dunekart.DunekartMode]").
//
// Match states: EnteringMap -> WaitingToStart -> InProgress -> WaitingPostMatch -> LeavingMap; Aborted on failure.

#include "CoreMinimal.h"
#include "GameFramework/Info.h"
#include "Templates/SubclassOf.h"

#include "GameMode.generated.h"

class AController;
class AGameState;
class AHUD;
class APawn;
class APlayerController;
class APlayerStart;
class UPlayer;

namespace MatchState
{
// Actors are still being loaded; nothing ticks yet.
extern ENGINE_API const FName EnteringMap;
// Play has begun but players have not been restarted into pawns yet.
extern ENGINE_API const FName WaitingToStart;
extern ENGINE_API const FName InProgress;
extern ENGINE_API const FName WaitingPostMatch;
// The map is being left (travel).
extern ENGINE_API const FName LeavingMap;
extern ENGINE_API const FName Aborted;
} // namespace MatchState

// An opaque identity of a player across the network; local players have none.
class ENGINE_API FUniqueNetId
{
public:
	explicit FUniqueNetId(const FString& InId) : Id(InId) {}
	const FString& ToString() const { return Id; }
	bool operator==(const FUniqueNetId& Other) const { return Id == Other.Id; }

private:
	FString Id;
};

// Decides whether a pauser may lift its pause; bound by the pauser.
DECLARE_DELEGATE_RetVal(bool, FCanUnpause);

UCLASS(config = Game, notplaceable)
class ENGINE_API AGameMode : public AInfo
{
	GENERATED_UCLASS_BODY()

	// The classes below come from the class defaults and, where the Game configuration names one in the game
	// mode class's section, from there.

	// Pawn spawned for each player that restarts.
	UPROPERTY(config, EditAnywhere, noclear, BlueprintReadOnly, Category = Classes)
	TSubclassOf<APawn> DefaultPawnClass;

	// HUD spawned for each local player controller.
	UPROPERTY(config, EditAnywhere, noclear, BlueprintReadOnly, Category = Classes)
	TSubclassOf<AHUD> HUDClass;

	UPROPERTY(config, EditAnywhere, noclear, BlueprintReadOnly, Category = Classes)
	TSubclassOf<APlayerController> PlayerControllerClass;

	UPROPERTY(config, EditAnywhere, noclear, BlueprintReadOnly, Category = Classes)
	TSubclassOf<AGameState> GameStateClass;

	// The game state spawned by PreInitializeComponents.
	UPROPERTY(Transient)
	AGameState* GameState;

	// Every player start of the level, in the order they were added.
	UPROPERTY(Transient)
	TArray<APlayerStart*> PlayerStarts;

	// Seconds a controller waits after its pawn is gone before it may restart (read from the class default object).
	UPROPERTY(config)
	float MinRespawnDelay;

	// The match does not start by itself; something must call StartMatch.
	UPROPERTY(config)
	uint32 bDelayedStart : 1;

	// Remote players may pause the game too (a standalone game can always be paused).
	UPROPERTY(config)
	uint32 bPauseable : 1;

	// Logged-in player controllers.
	UPROPERTY(Transient)
	int32 NumPlayers;

	virtual void InitGame(const FString& MapName, const FString& Options, FString& ErrorMessage);
	virtual void PreInitializeComponents() override;
	virtual void Tick(float DeltaSeconds) override;
	virtual void Destroyed() override;

	// Begins play for the match: EnteringMap becomes WaitingToStart, and the match starts when ready.
	virtual void StartPlay();

	FName GetMatchState() const { return MatchState; }
	bool HasMatchStarted() const;
	bool IsMatchInProgress() const;
	virtual bool ReadyToStartMatch();
	virtual void StartMatch();
	virtual bool ReadyToEndMatch();
	virtual void EndMatch();
	virtual void AbortMatch();
	// The world is about to travel away from this map.
	virtual void StartToLeaveMap();

	// Whether a joining player is let in; a non-empty ErrorMessage refuses it.
	virtual void PreLogin(const FString& Options, const FString& Address, const TSharedPtr<FUniqueNetId>& UniqueId, FString& ErrorMessage);
	// Spawns and initialises the player's controller; null (and ErrorMessage) when it cannot.
	virtual APlayerController* Login(UPlayer* NewPlayer, const FString& Portal, const FString& Options,
	                                 const TSharedPtr<FUniqueNetId>& UniqueId, FString& ErrorMessage);
	// The controller is ready: gets its HUD and, when the match is in progress, a pawn.
	virtual void PostLogin(APlayerController* NewPlayer);
	virtual void Logout(AController* Exiting);
	// Chooses the controller's start spot. Returns an error message, empty on success.
	virtual FString InitNewPlayer(AController* NewPlayerController, const TSharedPtr<FUniqueNetId>& UniqueId, const FString& Options,
	                              const FString& Portal = TEXT(""));

	// A start with the given PlayerStartTag when IncomingName names one; else the controller's StartSpot when it has
	// one; else ChoosePlayerStart; else the world settings actor (the origin).
	virtual AActor* FindPlayerStart(AController* Player, const FString& IncomingName = TEXT(""));
	// The first start where the default pawn would not be inside blocking geometry (a pawn already there, a wall),
	// else the first start; null without starts.
	virtual AActor* ChoosePlayerStart(AController* Player);
	void AddPlayerStart(APlayerStart* NewPlayerStart);
	void RemovePlayerStart(APlayerStart* RemovedPlayerStart);

	virtual bool PlayerCanRestart(APlayerController* Player);
	// Gives the controller a pawn at its start and possesses it.
	virtual void RestartPlayer(AController* NewPlayer);
	// Spawns the default pawn class at the start spot, with its yaw only; null when the spawn fails, as it does where
	// the pawn would be inside blocking geometry: a start spot stands clear of the ground.
	virtual APawn* SpawnDefaultPawnFor(AController* NewPlayer, AActor* StartSpot);
	virtual TSubclassOf<APawn> GetDefaultPawnClassForController(AController* InController);

	virtual bool AllowPausing(APlayerController* PC = nullptr);
	// Pauses the world for PC when pausing is allowed; the pause lasts until every pauser's delegate allows ClearPause
	// to lift it (without a delegate: until PC is no longer the world's pauser).
	virtual bool SetPause(APlayerController* PC, FCanUnpause CanUnpauseDelegate = FCanUnpause());
	// Drops the pausers that allow it; returns whether the world is unpaused now.
	virtual bool ClearPause();

	AGameState* GetGameState() const { return GameState; }

protected:
	virtual void InitGameState();
	virtual APlayerController* SpawnPlayerController(const FVector& SpawnLocation, const FRotator& SpawnRotation);
	virtual void GenericPlayerInitialization(AController* C);

	void SetMatchState(FName NewState);
	virtual void OnMatchStateSet();
	virtual void HandleMatchIsWaitingToStart();
	virtual void HandleMatchHasStarted();
	virtual void HandleMatchHasEnded();
	virtual void HandleLeavingMap();
	virtual void HandleMatchAborted();

private:
	bool IsStartOccupied(const APlayerStart* Start) const;

	FName MatchState;
	TArray<FCanUnpause> Pausers;
};
