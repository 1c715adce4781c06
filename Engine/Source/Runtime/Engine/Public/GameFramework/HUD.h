#pragma once

// The heads-up display of one local player controller, spawned by APlayerController::ClientSetHUD with the game
// mode's HUDClass and owned by that controller.
//
// Every frame the game viewport hands it the frame's canvas and calls PostRender, which runs DrawHUD while bShowHUD.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "HUD.generated.h"

class APlayerController;
class UCanvas;

UCLASS(config = Game, transient, notplaceable)
class ENGINE_API AHUD : public AActor
{
	GENERATED_UCLASS_BODY()

	// The controller this HUD belongs to (its owner).
	UPROPERTY()
	APlayerController* PlayerOwner;

	UPROPERTY(BlueprintReadWrite, Category = HUD)
	uint32 bShowHUD : 1;

	// The canvas of the frame being drawn; null outside PostRender.
	UPROPERTY()
	UCanvas* Canvas;

	virtual void PostInitializeComponents() override;

	APlayerController* GetOwningPlayerController() const { return PlayerOwner; }
	// Draws one frame on InCanvas: DrawHUD while bShowHUD. The canvas is cleared again afterwards.
	virtual void PostRender(UCanvas* InCanvas);
	virtual void DrawHUD();

	// A canvas hit box of this HUD was clicked: raises the script event of that name.
	UFUNCTION(BlueprintImplementableEvent)
	virtual void ReceiveHitBoxClick(const FName BoxName);
};
