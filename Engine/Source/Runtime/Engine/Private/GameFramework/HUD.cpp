/*
 * Draws a player's overlay. PostRender lends the canvas to DrawHUD for one call, so Canvas is null
 * at other times.
 */
#include "GameFramework/HUD.h"

#include "GameFramework/PlayerController.h"

AHUD::AHUD(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP)
{
	bShowHUD = true;
}

void AHUD::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	PlayerOwner = Cast<APlayerController>(GetOwner());
}

void AHUD::PostRender(UCanvas* InCanvas)
{
	Canvas = InCanvas;
	if (bShowHUD && Canvas != nullptr)
	{
		DrawHUD();
	}
	Canvas = nullptr;
}

void AHUD::DrawHUD() {}
