/*
 * Supplies per-world defaults, replicates Pauser, and flips the world's begin-play and
 * match-started flags.
 */
#include "GameFramework/WorldSettings.h"

#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/DamageType.h"
#include "GameFramework/GameMode.h"
#include "Net/UnrealNetwork.h"

namespace
{
// Far below anything a map places.
constexpr float DefaultKillZ = -262143.0f;
} // namespace

AWorldSettings::AWorldSettings(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP)
{
	KillZ = DefaultKillZ;
	bEnableWorldBoundsChecks = true;
}

void AWorldSettings::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(AWorldSettings, Pauser);
}

void AWorldSettings::NotifyBeginPlay()
{
	UWorld* World = GetWorld();
	if (World == nullptr || World->bBegunPlay)
	{
		return;
	}
	// Set before the loop, so a second call returns early even when it comes from within a
	// BeginPlay.
	World->bBegunPlay = true;
	// Iterates over a copy because BeginPlay may spawn or destroy actors and so change the level's
	// own array.
	const TArray<AActor*> Actors = World->PersistentLevel->Actors;
	for (AActor* Actor : Actors)
	{
		if (Actor != nullptr && !Actor->IsPendingKill() && Actor->IsActorInitialized() && !Actor->HasActorBegunPlay())
		{
			Actor->BeginPlay();
		}
	}
}

void AWorldSettings::NotifyMatchStarted()
{
	if (UWorld* World = GetWorld())
	{
		World->bMatchStarted = true;
	}
}
