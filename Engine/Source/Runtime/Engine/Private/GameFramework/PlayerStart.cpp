/*
 * Registers a player start with the game mode once its components are initialised and takes it off
 * again on destruction. Both steps are skipped where the world has no game mode, as on clients.
 */
#include "GameFramework/PlayerStart.h"

#include "Components/SceneComponent.h"
#include "Engine/World.h"
#include "GameFramework/GameMode.h"

APlayerStart::APlayerStart(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP)
{
	RootComponent = PCIP.CreateDefaultSubobject<USceneComponent>(this, TEXT("SceneComp"));
}

void APlayerStart::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	if (AGameMode* GameMode = GetWorld()->AuthorityGameMode)
	{
		GameMode->AddPlayerStart(this);
	}
}

void APlayerStart::Destroyed()
{
	if (AGameMode* GameMode = GetWorld()->AuthorityGameMode)
	{
		GameMode->RemovePlayerStart(this);
	}
	Super::Destroyed();
}
