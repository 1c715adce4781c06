/*
 * Offers static gameplay helpers that first resolve a world from the caller's context object and
 * then forward to that world, its players or the engine. Without a world they return null, false
 * or zero, or do nothing. Spawning takes two calls: BeginDeferredActorSpawnFromClass creates the
 * actor and FinishSpawningActor completes it.
 */
#include "Kismet/GameplayStatics.h"

#include "Engine/Engine.h"
#include "Engine/World.h"
#include "GameFramework/GameMode.h"
#include "GameFramework/GameState.h"
#include "GameFramework/PlayerController.h"

namespace
{
// The engine check matters early in startup, before GEngine exists; callers see the same null as
// for a context without a world.
UWorld* WorldOf(const UObject* WorldContextObject)
{
	return GEngine != nullptr ? GEngine->GetWorldFromContextObject(WorldContextObject) : nullptr;
}
} // namespace

UGameplayStatics::UGameplayStatics(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}

AActor* UGameplayStatics::BeginDeferredActorSpawnFromClass(UObject* WorldContextObject, TSubclassOf<AActor> ActorClass,
                                                           const FTransform& SpawnTransform, bool bNoCollisionFail, AActor* Owner)
{
	UWorld* World = WorldOf(WorldContextObject);
	if (World == nullptr)
	{
		return nullptr;
	}
	FActorSpawnParameters SpawnParameters;
	SpawnParameters.Owner = Owner;
	SpawnParameters.bNoCollisionFail = bNoCollisionFail;
	// Holds construction back so the caller can set properties on the returned actor before
	// FinishSpawningActor.
	SpawnParameters.bDeferConstruction = true;
	// Location and rotation are passed on here; the scale of SpawnTransform is not.
	const FVector Location = SpawnTransform.GetLocation();
	const FRotator Rotation = SpawnTransform.Rotator();
	return World->SpawnActor(ActorClass, &Location, &Rotation, SpawnParameters);
}

AActor* UGameplayStatics::FinishSpawningActor(AActor* Actor, const FTransform& SpawnTransform)
{
	if (Actor != nullptr)
	{
		Actor->FinishSpawning(SpawnTransform);
	}
	return Actor;
}

APlayerController* UGameplayStatics::GetPlayerController(UObject* WorldContextObject, int32 PlayerIndex)
{
	UWorld* World = WorldOf(WorldContextObject);
	if (World == nullptr)
	{
		return nullptr;
	}
	// Counts non-null controllers, so empty entries do not shift the index. A negative index, or
	// one past the last controller, finds no match and gives null.
	int32 Index = 0;
	for (FConstPlayerControllerIterator It = World->GetPlayerControllerIterator(); It; ++It)
	{
		if (APlayerController* PlayerController = *It)
		{
			if (Index == PlayerIndex)
			{
				return PlayerController;
			}
			++Index;
		}
	}
	return nullptr;
}

AGameMode* UGameplayStatics::GetGameMode(UObject* WorldContextObject)
{
	UWorld* World = WorldOf(WorldContextObject);
	// Null on clients too, since the game mode exists on the server alone.
	return World != nullptr ? World->GetAuthGameMode() : nullptr;
}

AGameState* UGameplayStatics::GetGameState(UObject* WorldContextObject)
{
	UWorld* World = WorldOf(WorldContextObject);
	return World != nullptr ? World->GameState : nullptr;
}

void UGameplayStatics::OpenLevel(UObject* WorldContextObject, FName LevelName, bool bAbsolute, FString Options)
{
	UWorld* World = WorldOf(WorldContextObject);
	if (World == nullptr)
	{
		return;
	}
	// Level "Arena" with options "listen" gives "Arena?listen"; empty options add no question
	// mark.
	FString Command = LevelName.ToString();
	if (!Options.IsEmpty())
	{
		Command += TEXT("?");
		Command += Options;
	}
	// GEngine needs no check here, because WorldOf returns a world just when the engine exists.
	GEngine->SetClientTravel(World, *Command, bAbsolute ? TRAVEL_Absolute : TRAVEL_Relative);
}

bool UGameplayStatics::SetGamePaused(UObject* WorldContextObject, bool bPaused)
{
	// The pause goes through the first player's controller, so without one the request fails and
	// false is returned.
	APlayerController* PlayerController = GetPlayerController(WorldContextObject, 0);
	return PlayerController != nullptr && PlayerController->SetPause(bPaused);
}

bool UGameplayStatics::IsGamePaused(UObject* WorldContextObject)
{
	UWorld* World = WorldOf(WorldContextObject);
	return World != nullptr && World->IsPaused();
}

float UGameplayStatics::GetTimeSeconds(UObject* WorldContextObject)
{
	UWorld* World = WorldOf(WorldContextObject);
	return World != nullptr ? World->GetTimeSeconds() : 0.0f;
}

float UGameplayStatics::GetRealTimeSeconds(UObject* WorldContextObject)
{
	UWorld* World = WorldOf(WorldContextObject);
	return World != nullptr ? World->GetRealTimeSeconds() : 0.0f;
}

float UGameplayStatics::GetWorldDeltaSeconds(UObject* WorldContextObject)
{
	UWorld* World = WorldOf(WorldContextObject);
	return World != nullptr ? World->GetDeltaSeconds() : 0.0f;
}
