#pragma once

// FSlateApplication: the one user-interface application of the process. Game thread only.
//
// Sections: lifetime / the viewport and its content / the frame / input / focus and capture / sounds.
//
// The application draws one surface (the game window) of GetViewportSize(). Its root is the game viewport widget
// (SViewport) holding an SOverlay of viewport content: widgets added with AddViewportWidgetContent lie over the
// game view by z-order. Input that no content widget handles reaches the viewport widget and its ISlateViewport.
//
// A frame (Tick): the clock advances by the delta time; every visible widget ticks (parents before children); the
// tree is laid out at the viewport size and painted into GetDrawElements(), which the renderer then draws.
//
// Input routing:
//   mouse      to the mouse captor when there is one, else hit testing: the topmost widget under the cursor that
//              takes hits, then its ancestors that take hits, until one handles the event. A press whose reply asks
//              for no focus change gives keyboard focus (cause Mouse) to the deepest widget under the cursor that
//              supports it.
//   keys       along the keyboard-focus path: the focused widget, then its ancestors, until one handles the event.
//   gamepad    along the path of the user's joystick captor when there is one, else as keys.
// The handling widget's reply is then applied: mouse and joystick captures and releases first, keyboard focus last.

#include "Application/SlateApplicationBase.h"
#include "CoreMinimal.h"
#include "Input/Events.h"
#include "Input/Reply.h"
#include "Layout/ArrangedWidget.h"
#include "Rendering/DrawElements.h"
#include "Rendering/SlateRenderer.h"
#include "Sound/ISlateSoundDevice.h"

class SWidget;
class SOverlay;
class SViewport;
struct FSlateSound;

class SLATE_API FSlateApplication : public FSlateApplicationBase
{
public:
	/* LIFETIME */

	// Makes the application (with a null renderer and a null sound device); it must not exist yet.
	static void Create();
	static bool IsInitialized() { return CurrentApplication != nullptr; }
	static FSlateApplication& Get()
	{
		check(CurrentApplication != nullptr);
		return *CurrentApplication;
	}
	// Destroys the application; widgets still held elsewhere live on, detached.
	static void Shutdown();

	~FSlateApplication() override;

	void InitializeRenderer(const TSharedRef<FSlateRenderer>& InRenderer) { Renderer = InRenderer; }
	void InitializeSound(const TSharedRef<ISlateSoundDevice>& InSoundDevice) { SoundDevice = InSoundDevice; }
	FSlateRenderer* GetRenderer() const override { return Renderer.Get(); }

	/* THE VIEWPORT AND ITS CONTENT */

	// In Slate units (pixels); 1920 x 1080 until set.
	void SetViewportSize(const FVector2D& InViewportSize) { ViewportSize = InViewportSize; }
	const FVector2D& GetViewportSize() const { return ViewportSize; }

	// Puts the widget over the game view: higher z-orders lie over lower ones, and among equal z-orders the later.
	void AddViewportWidgetContent(const TSharedRef<SWidget>& ViewportContent, int32 ZOrder = 0);
	void RemoveViewportWidgetContent(const TSharedRef<SWidget>& ViewportContent);
	// The root of the widget tree: the application's game viewport widget.
	TSharedRef<SViewport> GetRootViewport() const { return RootViewport; }

	// The widget SetFocusToGameViewport focuses; the root viewport until another is registered.
	void RegisterGameViewport(const TSharedRef<SWidget>& InGameViewport) { GameViewport = InGameViewport; }
	TSharedPtr<SWidget> GetGameViewport() const { return GameViewport.Pin(); }
	void SetFocusToGameViewport();

	/* THE FRAME */

	void Tick(float DeltaTime);
	// The elements painted by the last Tick, in drawing order.
	const FSlateWindowElementList& GetDrawElements() const { return DrawElements; }
	// The delta time of the last Tick, in seconds.
	float GetDeltaTime() const { return LastDeltaTime; }

	/* INPUT (each returns whether a widget handled the event) */

	bool ProcessKeyDownEvent(const FKeyboardEvent& InKeyboardEvent);
	bool ProcessKeyUpEvent(const FKeyboardEvent& InKeyboardEvent);
	bool ProcessKeyCharEvent(const FCharacterEvent& InCharacterEvent);
	bool ProcessMouseButtonDownEvent(const FPointerEvent& MouseEvent);
	bool ProcessMouseButtonUpEvent(const FPointerEvent& MouseEvent);
	bool ProcessMouseButtonDoubleClickEvent(const FPointerEvent& MouseEvent);
	bool ProcessMouseMoveEvent(const FPointerEvent& MouseEvent);
	bool ProcessMouseWheelEvent(const FPointerEvent& MouseEvent);
	bool ProcessControllerButtonPressedEvent(const FControllerEvent& ControllerEvent);
	bool ProcessControllerButtonReleasedEvent(const FControllerEvent& ControllerEvent);
	bool ProcessControllerAnalogValueChangedEvent(const FControllerEvent& ControllerEvent);
	// Where the last mouse event happened.
	const FVector2D& GetCursorPos() const { return CursorPos; }

	/* FOCUS AND CAPTURE */

	// Focuses the widget or, when it does not support keyboard focus, its nearest ancestor that does. The old
	// widget gets OnKeyboardFocusLost and the new one OnKeyboardFocusReceived, whose reply is applied. Returns false
	// (and changes nothing) when no such widget is in the visible tree. A null widget clears the focus.
	bool SetKeyboardFocus(const TSharedPtr<SWidget>& OptionalWidgetToFocus,
	                      EKeyboardFocusCause::Type ReasonFocusIsChanging = EKeyboardFocusCause::SetDirectly);
	void ClearKeyboardFocus(EKeyboardFocusCause::Type ReasonFocusIsChanging = EKeyboardFocusCause::Cleared);
	TSharedPtr<SWidget> GetKeyboardFocusedWidget() const override { return FocusedWidget.Pin(); }
	bool HasKeyboardFocus(const TSharedPtr<const SWidget>& Widget) const;

	TSharedPtr<SWidget> GetMouseCaptor() const { return MouseCaptor.Pin(); }
	bool HasMouseCapture() const { return MouseCaptor.IsValid(); }
	void ReleaseMouseCapture() { MouseCaptor.Reset(); }
	// Users 0 to MaxUsers - 1.
	TSharedPtr<SWidget> GetJoystickCaptor(int32 UserIndex) const;
	void ReleaseJoystickCapture(int32 UserIndex);
	static constexpr int32 MaxUsers = 8;

	/* SOUNDS */

	void PlaySound(const FSlateSound& SoundToPlay, int32 UserIndex = 0) const;
	// In seconds.
	float GetSoundDuration(const FSlateSound& Sound) const;

private:
	FSlateApplication();

	FArrangedWidget MakeRootArrangement() const;
	// Root to target along the visible tree; false when the target is not in it.
	bool FindPathToWidget(const SWidget& Target, TArray<FArrangedWidget>& OutPath) const;
	// Root to the topmost widget under the point that takes hits; empty when none does.
	void HitTest(const FVector2D& Point, TArray<FArrangedWidget>& OutPath) const;
	void TickWidgetsRecursively(const FArrangedWidget& Widget);
	void UpdateHover(const TArray<FArrangedWidget>& HitPath, const FPointerEvent& MouseEvent);
	void ApplyReply(const FReply& Reply, int32 UserIndex);
	// Offers the event to the path's widgets from the leaf towards the root until one handles it, then applies that
	// reply. bOnlyHitTestable skips widgets that do not take mouse hits.
	template <typename HandlerType>
	bool RouteBubbling(const TArray<FArrangedWidget>& Path, int32 UserIndex, bool bOnlyHitTestable, HandlerType Handler);
	// Bubbles from the focused widget; false when nothing visible has focus.
	template <typename HandlerType>
	bool RouteToFocused(int32 UserIndex, HandlerType Handler);
	bool RouteMouse(const FPointerEvent& MouseEvent, FReply (SWidget::*Handler)(const FGeometry&, const FPointerEvent&));
	bool RouteController(const FControllerEvent& ControllerEvent, FReply (SWidget::*Handler)(const FGeometry&, const FControllerEvent&));

	static FSlateApplication* CurrentApplication;

	TSharedPtr<FSlateRenderer> Renderer;
	TSharedPtr<ISlateSoundDevice> SoundDevice;
	TSharedRef<SViewport> RootViewport;
	TSharedRef<SOverlay> ViewportOverlay;
	TWeakPtr<SWidget> GameViewport;
	FVector2D ViewportSize = FVector2D(1920.0f, 1080.0f);
	FSlateWindowElementList DrawElements;
	float LastDeltaTime = 0.0f;

	TWeakPtr<SWidget> FocusedWidget;
	TWeakPtr<SWidget> MouseCaptor;
	TWeakPtr<SWidget> JoystickCaptors[MaxUsers];
	TArray<TWeakPtr<SWidget>> HoveredWidgets;
	FVector2D CursorPos = FVector2D(0.0f, 0.0f);
	int32 FocusChangeDepth = 0;
};
