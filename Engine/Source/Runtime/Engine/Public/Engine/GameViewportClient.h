#pragma once

// The game's view: the widgets laid over the world view, the console, the transition messages, and the road of
// the viewport's input to the local players' controllers. One per engine (UEngine::GameViewport), of the class named
// by the Engine configuration. Game thread only.

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"
#include "InputCoreTypes.h"
#include "UObject/Object.h"

#include "GameViewportClient.generated.h"

class SWidget;
class UCanvas;
class UConsole;
class ULocalPlayer;

UCLASS(Within = Engine, transient, config = Engine)
class ENGINE_API UGameViewportClient : public UObject
{
	GENERATED_UCLASS_BODY()

	// The console of this viewport (made by the constructor).
	UPROPERTY()
	UConsole* ViewportConsole;

	// No transition message is shown: the game shows its own loading and pause screens.
	uint32 bSuppressTransitionMessage : 1;

	// Widgets over the game view, drawn in rising ZOrder (equal orders in the order they were added). The viewport
	// holds a reference to each until it is removed.
	void AddViewportWidgetContent(TSharedRef<SWidget> ViewportContent, int32 ZOrder = 0);
	void RemoveViewportWidgetContent(TSharedRef<SWidget> ViewportContent);
	void RemoveAllViewportWidgets();
	// The current widgets, lowest ZOrder first.
	TArray<TSharedRef<SWidget>> GetViewportWidgets() const;

	// One frame's drawing on the canvas: each local player's HUD.
	virtual void Draw(UCanvas* Canvas);
	// The message of the engine's current transition ("PAUSED" while the world is paused) unless suppressed; empty
	// otherwise. Drawn over the frame once the canvas draws text.
	virtual FString GetTransitionMessage() const;

	// A key or axis event of the viewport: goes to the player whose ControllerId is given. Returns whether a player
	// took it.
	virtual bool InputKey(int32 ControllerId, FKey Key, EInputEvent Event, float AmountDepressed = 1.0f, bool bGamepad = false);
	virtual bool InputAxis(int32 ControllerId, FKey Key, float Delta, float DeltaTime, int32 NumSamples = 1, bool bGamepad = false);

private:
	struct FViewportWidget
	{
		TSharedRef<SWidget> Widget;
		int32 ZOrder;
	};
	TArray<FViewportWidget> ViewportWidgets;
};
