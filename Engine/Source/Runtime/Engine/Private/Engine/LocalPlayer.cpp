/*
 * Joins a local player to a world by taking it through the game mode's PreLogin, Login and
 * PostLogin in that order. Failure at any step before PostLogin returns false.
 */
#include "Engine/LocalPlayer.h"

#include "Engine/World.h"
#include "GameFramework/GameMode.h"
#include "GameFramework/PlayerController.h"

DEFINE_LOG_CATEGORY_STATIC(LogPlayerManagement, Log, All);

ULocalPlayer::ULocalPlayer(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}

bool ULocalPlayer::SpawnPlayActor(const FString& URL, FString& OutError, UWorld* InWorld)
{
	// Must start empty, because an empty OutError after PreLogin is what counts as approval.
	OutError.Empty();
	AGameMode* GameMode = InWorld != nullptr ? InWorld->AuthorityGameMode : nullptr;
	if (GameMode == nullptr)
	{
		OutError = TEXT("The world has no game mode");
		UE_LOG(LogPlayerManagement, Warning, TEXT("%s cannot join: %s"), *GetName(), *OutError);
		return false;
	}
	const FURL PlayerURL(nullptr, *URL, TRAVEL_Absolute);
	FString Options;
	// Rebuilds the option string with a leading "?" for each entry, so "a" and "b=1" become
	// "?a?b=1".
	for (const FString& Option : PlayerURL.Op)
	{
		Options += TEXT("?");
		Options += Option;
	}
	GameMode->PreLogin(Options, FString(), TSharedPtr<FUniqueNetId>(), OutError);
	if (!OutError.IsEmpty())
	{
		UE_LOG(LogPlayerManagement, Warning, TEXT("%s cannot join: %s"), *GetName(), *OutError);
		return false;
	}
	APlayerController* NewController = GameMode->Login(this, PlayerURL.Portal, Options, TSharedPtr<FUniqueNetId>(), OutError);
	if (NewController == nullptr)
	{
		return false;
	}
	// The controller gets its player before PostLogin, so code run there can already use it.
	NewController->SetPlayer(this);
	GameMode->PostLogin(NewController);
	return true;
}
