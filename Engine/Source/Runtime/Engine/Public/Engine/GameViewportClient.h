#pragma once

// The game's view: the widgets laid over the world view, the console, the transition messages, and the road of the
// view's input to the local players' controllers. One per engine (UEngine::GameViewport), of the class named by the
// Engine configuration. Game thread only.
//
// The widgets and the input go through the user-interface application (FSlateApplication): its root viewport widget
// holds the widgets over the game view, and hands the viewport client every input event that no widget handled.
// A viewport client made before the application exists has no view: its widgets go nowhere and it gets no input.

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"
#include "InputCoreTypes.h"
#include "UObject/Object.h"

#include "GameViewportClient.generated.h"

class FGameViewportInput;
class SWidget;
class UCanvas;
class UConsole;

UCLASS(Within = Engine, transient, config = Engine)
class ENGINE_API UGameViewportClient : public UObject
{
	GENERATED_UCLASS_BODY()

	// The console of this viewport (made by the constructor).
	UPROPERTY()
	UConsole* ViewportConsole;

	// No transition message is shown: the game shows its own loading and pause screens.
	uint32 bSuppressTransitionMessage : 1;

	// Connects to the user-interface application's root viewport when the application exists.
	virtual void PostInitProperties() override;

	// Puts a widget over the game view: higher z-orders lie over lower ones. The view holds a reference to it until
	// it is removed.
	void AddViewportWidgetContent(TSharedRef<SWidget> ViewportContent, int32 ZOrder = 0);
	void RemoveViewportWidgetContent(TSharedRef<SWidget> ViewportContent);

	// One frame's drawing on the canvas: each local player's HUD.
	virtual void Draw(UCanvas* Canvas);
	// The message of the engine's current transition ("PAUSED" while the world is paused) unless suppressed; empty
	// otherwise. Drawn over the frame once the canvas draws text.
	virtual FString GetTransitionMessage() const;

	// A key or axis event of the view: goes to the local player whose ControllerId is given. Returns whether a
	// player took it.
	virtual bool InputKey(int32 ControllerId, FKey Key, EInputEvent Event, float AmountDepressed = 1.0f, bool bGamepad = false);
	virtual bool InputAxis(int32 ControllerId, FKey Key, float Delta, float DeltaTime, int32 NumSamples = 1, bool bGamepad = false);

private:
	// What the root viewport widget calls with the input it did not handle; it holds it weakly.
	TSharedPtr<FGameViewportInput> ViewportInput;
};
