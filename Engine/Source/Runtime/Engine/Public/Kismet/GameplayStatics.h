#pragma once

// Script functions about the world a context object lives in: deferred spawning, players, game mode and state,
// levels, pause and time. Each finds the world through UEngine::GetWorldFromContextObject; without a world (or
// an engine, where one is needed) it does nothing and returns null, false or 0.

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "Templates/SubclassOf.h"

#include "GameplayStatics.generated.h"

class AActor;
class AGameMode;
class AGameState;
class APlayerController;

UCLASS()
class ENGINE_API UGameplayStatics : public UBlueprintFunctionLibrary
{
	GENERATED_UCLASS_BODY()

	// Spawns an actor of ActorClass at SpawnTransform with deferred construction; finish it with FinishSpawningActor.
	// (Not reflected: the object system has no reflected FTransform.)
	static AActor* BeginDeferredActorSpawnFromClass(UObject* WorldContextObject, TSubclassOf<AActor> ActorClass,
	                                                const FTransform& SpawnTransform, bool bNoCollisionFail = false,
	                                                AActor* Owner = nullptr);

	// Completes a deferred spawn at SpawnTransform: construction, PostInitializeComponents, BeginPlay. Returns Actor.
	static AActor* FinishSpawningActor(AActor* Actor, const FTransform& SpawnTransform);

	// The PlayerIndex-th player controller of the world, in the world's list order.
	UFUNCTION(BlueprintPure, Category = Game, meta = (HidePin = "WorldContextObject", DefaultToSelf = "WorldContextObject"))
	static APlayerController* GetPlayerController(UObject* WorldContextObject, int32 PlayerIndex);

	// The world's game mode; null on clients.
	UFUNCTION(BlueprintPure, Category = Game, meta = (HidePin = "WorldContextObject", DefaultToSelf = "WorldContextObject"))
	static AGameMode* GetGameMode(UObject* WorldContextObject);

	UFUNCTION(BlueprintPure, Category = Game, meta = (HidePin = "WorldContextObject", DefaultToSelf = "WorldContextObject"))
	static AGameState* GetGameState(UObject* WorldContextObject);

	// Travels to LevelName (with Options after a "?") at the start of the next engine tick; relative travel keeps the
	// current options when bAbsolute is false.
	UFUNCTION(BlueprintCallable, Category = Game, meta = (HidePin = "WorldContextObject", DefaultToSelf = "WorldContextObject"))
	static void OpenLevel(UObject* WorldContextObject, FName LevelName, bool bAbsolute = true, FString Options = FString(TEXT("")));

	// Pauses or resumes through the first player controller (which asks the game mode); returns whether it worked.
	UFUNCTION(BlueprintCallable, Category = Game, meta = (HidePin = "WorldContextObject", DefaultToSelf = "WorldContextObject"))
	static bool SetGamePaused(UObject* WorldContextObject, bool bPaused);

	UFUNCTION(BlueprintPure, Category = Game, meta = (HidePin = "WorldContextObject", DefaultToSelf = "WorldContextObject"))
	static bool IsGamePaused(UObject* WorldContextObject);

	// Game time in seconds (stops while paused).
	UFUNCTION(BlueprintPure, Category = Utilities, meta = (HidePin = "WorldContextObject", DefaultToSelf = "WorldContextObject"))
	static float GetTimeSeconds(UObject* WorldContextObject);

	// Seconds since the world began, paused or not.
	UFUNCTION(BlueprintPure, Category = Utilities, meta = (HidePin = "WorldContextObject", DefaultToSelf = "WorldContextObject"))
	static float GetRealTimeSeconds(UObject* WorldContextObject);

	// The last frame's delta in seconds.
	UFUNCTION(BlueprintPure, Category = Utilities, meta = (HidePin = "WorldContextObject", DefaultToSelf = "WorldContextObject"))
	static float GetWorldDeltaSeconds(UObject* WorldContextObject);
};
