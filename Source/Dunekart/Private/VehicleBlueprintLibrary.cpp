/*
 * Forwards script calls to the race game mode: each function resolves the mode from its context
 * object at call time, keeps no state and skips the call when the lookup gives null.
 */
#include "VehicleBlueprintLibrary.h"

#include "DunekartMode.h"
#include "Engine/Engine.h"
#include "Engine/World.h"

UVehicleBlueprintLibrary::UVehicleBlueprintLibrary(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}

ADunekartMode* GetGameFromContextObject(UObject* WorldContextObject)
{
	UWorld* const World = GEngine != nullptr ? GEngine->GetWorldFromContextObject(WorldContextObject) : nullptr;
	// Clients have no authority game mode, and Cast turns both null and a mode of another class
	// into null, so callers need just one test.
	return World != nullptr ? Cast<ADunekartMode>(World->AuthorityGameMode) : nullptr;
}

void UVehicleBlueprintLibrary::FinishRace(UObject* WorldContextObject)
{
	if (ADunekartMode* RaceMode = GetGameFromContextObject(WorldContextObject))
	{
		RaceMode->FinishRace();
	}
}

void UVehicleBlueprintLibrary::SetInfoText(UObject* WorldContextObject, FString InfoText)
{
	if (ADunekartMode* RaceMode = GetGameFromContextObject(WorldContextObject))
	{
		RaceMode->SetGameInfoText(InfoText);
	}
}

void UVehicleBlueprintLibrary::HideInfoText(UObject* WorldContextObject)
{
	if (ADunekartMode* RaceMode = GetGameFromContextObject(WorldContextObject))
	{
		RaceMode->SetGameInfoText(FString());
	}
}
