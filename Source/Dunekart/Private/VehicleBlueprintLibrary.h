#pragma once

// Functions for the level's scripts: finish the race, set or hide the race HUD's information text. Each finds the
// race game mode of the world of WorldContextObject and does nothing without one (no world, a client machine,
// another game mode).

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"

#include "VehicleBlueprintLibrary.generated.h"

class ADunekartMode;

UCLASS()
class UVehicleBlueprintLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_UCLASS_BODY()

	UFUNCTION(BlueprintCallable, Category = Game, meta = (HidePin = "WorldContextObject", DefaultToSelf = "WorldContextObject"))
	static void FinishRace(UObject* WorldContextObject);

	UFUNCTION(BlueprintCallable, Category = Game, meta = (HidePin = "WorldContextObject", DefaultToSelf = "WorldContextObject"))
	static void SetInfoText(UObject* WorldContextObject, FString InfoText);

	UFUNCTION(BlueprintCallable, Category = Game, meta = (HidePin = "WorldContextObject", DefaultToSelf = "WorldContextObject"))
	static void HideInfoText(UObject* WorldContextObject);
};

// The authority's race game mode of the context object's world, or null.
ADunekartMode* GetGameFromContextObject(UObject* WorldContextObject);
