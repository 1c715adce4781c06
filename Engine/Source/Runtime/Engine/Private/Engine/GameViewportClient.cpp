/*
 * Routes user-interface input to the player it belongs to and lets each local player's HUD draw
 * onto the canvas. Events arrive at FGameViewportInput, which reduces them to key or axis calls on
 * the viewport client; the client finds the local player whose ControllerId equals the event's
 * user index and asks that player's controller. The controller's boolean answer travels back the
 * same way and becomes a handled or unhandled reply. The link from Slate is made once, in
 * PostInitProperties, and needs Slate to be initialized by then.
 */
#include "Engine/GameViewportClient.h"

#include "Engine/Console.h"
#include "Engine/Engine.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "Framework/Application/SlateApplication.h"
#include "GameFramework/HUD.h"
#include "GameFramework/PlayerController.h"
#include "Input/Events.h"
#include "Input/Reply.h"
#include "UObject/WeakObjectPtr.h"
#include "Widgets/ISlateViewport.h"
#include "Widgets/SViewport.h"

// Turns the view's user-interface events into player input of the viewport client.
class FGameViewportInput : public ISlateViewport
{
public:
	explicit FGameViewportInput(UGameViewportClient* InClient) : Client(InClient) {}

	FReply OnKeyDown(const FGeometry&, const FKeyboardEvent& Event) override
	{
		// A held key arrives as repeated down events; passing IE_Repeat lets the controller tell
		// them from the first press.
		return Key(Event.GetUserIndex(), Event.GetKey(), Event.IsRepeat() ? IE_Repeat : IE_Pressed, false);
	}
	FReply OnKeyUp(const FGeometry&, const FKeyboardEvent& Event) override
	{
		return Key(Event.GetUserIndex(), Event.GetKey(), IE_Released, false);
	}
	FReply OnMouseButtonDown(const FGeometry&, const FPointerEvent& Event) override
	{
		return Key(Event.GetUserIndex(), Event.GetEffectingButton(), IE_Pressed, false);
	}
	FReply OnMouseButtonUp(const FGeometry&, const FPointerEvent& Event) override
	{
		return Key(Event.GetUserIndex(), Event.GetEffectingButton(), IE_Released, false);
	}
	FReply OnMouseButtonDoubleClick(const FGeometry&, const FPointerEvent& Event) override
	{
		return Key(Event.GetUserIndex(), Event.GetEffectingButton(), IE_DoubleClick, false);
	}
	FReply OnMouseMove(const FGeometry&, const FPointerEvent& Event) override
	{
		// Screen Y grows downwards; the mouse's Y axis grows upwards.
		const FVector2D Delta = Event.GetCursorDelta();
		// Both axes are sent before the results are combined. Calling Axis inside the || would
		// skip the Y movement whenever X was taken. A cursor delta of (3, 5) is sent as MouseX 3
		// and MouseY -5.
		const bool bTakenX = Axis(Event.GetUserIndex(), EKeys::MouseX, Delta.X, false);
		const bool bTakenY = Axis(Event.GetUserIndex(), EKeys::MouseY, -Delta.Y, false);
		return bTakenX || bTakenY ? FReply::Handled() : FReply::Unhandled();
	}
	FReply OnMouseWheel(const FGeometry&, const FPointerEvent& Event) override
	{
		return Axis(Event.GetUserIndex(), EKeys::MouseWheelAxis, Event.GetWheelDelta(), false) ? FReply::Handled() : FReply::Unhandled();
	}
	FReply OnControllerButtonPressed(const FGeometry&, const FControllerEvent& Event) override
	{
		return Key(Event.GetUserIndex(), Event.GetEffectingButton(), Event.IsRepeat() ? IE_Repeat : IE_Pressed, true);
	}
	FReply OnControllerButtonReleased(const FGeometry&, const FControllerEvent& Event) override
	{
		return Key(Event.GetUserIndex(), Event.GetEffectingButton(), IE_Released, true);
	}
	FReply OnControllerAnalogValueChanged(const FGeometry&, const FControllerEvent& Event) override
	{
		return Axis(Event.GetUserIndex(), Event.GetEffectingButton(), Event.GetAnalogValue(), true) ? FReply::Handled()
		                                                                                            : FReply::Unhandled();
	}

private:
	// Common end of the button handlers. A release is sent with an amount of 0 and every other
	// event, repeats and double clicks included, with 1. Without a live client the event stays
	// unhandled.
	FReply Key(const int32 UserIndex, const FKey& InKey, const EInputEvent InputEvent, const bool bGamepad) const
	{
		UGameViewportClient* ViewportClient = Client.Get();
		const bool bTaken = ViewportClient != nullptr &&
		                    ViewportClient->InputKey(UserIndex, InKey, InputEvent, InputEvent == IE_Released ? 0.0f : 1.0f, bGamepad);
		return bTaken ? FReply::Handled() : FReply::Unhandled();
	}
	// Sends one sample per event with the application's frame time, or 0 when Slate is not
	// running. The result is false when the client is gone or no player took the value.
	bool Axis(const int32 UserIndex, const FKey& InKey, const float Value, const bool bGamepad) const
	{
		UGameViewportClient* ViewportClient = Client.Get();
		const float DeltaTime = FSlateApplication::IsInitialized() ? FSlateApplication::Get().GetDeltaTime() : 0.0f;
		return ViewportClient != nullptr && ViewportClient->InputAxis(UserIndex, InKey, Value, DeltaTime, 1, bGamepad);
	}

	// Weak, because the viewport may hold this object longer than the client lives; late events
	// then end unhandled instead of reaching a destroyed client.
	TWeakObjectPtr<UGameViewportClient> Client;
};

UGameViewportClient::UGameViewportClient(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP)
{
	ViewportConsole = PCIP.CreateDefaultSubobject<UConsole>(this, TEXT("ViewportConsole"));
}

void UGameViewportClient::PostInitProperties()
{
	Super::PostInitProperties();
	// Templates such as the class default object run this too and must not take over the root
	// viewport. Without Slate there is no viewport to attach to.
	if (!IsTemplate() && FSlateApplication::IsInitialized())
	{
		ViewportInput = MakeShared<FGameViewportInput>(this);
		FSlateApplication::Get().GetRootViewport()->SetViewportInterface(ViewportInput);
	}
}

// Without Slate, adding and removing content are silent no-ops, so callers need no check of their
// own.
void UGameViewportClient::AddViewportWidgetContent(TSharedRef<SWidget> ViewportContent, const int32 ZOrder)
{
	if (FSlateApplication::IsInitialized())
	{
		FSlateApplication::Get().AddViewportWidgetContent(ViewportContent, ZOrder);
	}
}

void UGameViewportClient::RemoveViewportWidgetContent(TSharedRef<SWidget> ViewportContent)
{
	if (FSlateApplication::IsInitialized())
	{
		FSlateApplication::Get().RemoveViewportWidgetContent(ViewportContent);
	}
}

void UGameViewportClient::Draw(UCanvas* Canvas)
{
	for (ULocalPlayer* LocalPlayer : GetOuterUEngine()->GetLocalPlayers())
	{
		APlayerController* PlayerController = LocalPlayer != nullptr ? LocalPlayer->PlayerController : nullptr;
		// A player may have no controller yet, or a controller without a HUD; such players are
		// skipped and the rest still draw.
		if (PlayerController != nullptr && PlayerController->MyHUD != nullptr)
		{
			PlayerController->MyHUD->PostRender(Canvas);
		}
	}
}

// An empty string means there is nothing to show, which is the case when messages are suppressed,
// there is no game world, or the world is not paused.
FString UGameViewportClient::GetTransitionMessage() const
{
	const UWorld* World = GetOuterUEngine()->GetGameWorld();
	if (bSuppressTransitionMessage || World == nullptr || !World->IsPaused())
	{
		return FString();
	}
	return TEXT("PAUSED");
}

bool UGameViewportClient::InputKey(const int32 ControllerId, const FKey Key, const EInputEvent Event, const float AmountDepressed,
                                   const bool bGamepad)
{
	for (ULocalPlayer* LocalPlayer : GetOuterUEngine()->GetLocalPlayers())
	{
		// The first player with this id and a controller decides alone, even if it declines the
		// key. A matching player without a controller is passed over and the search goes on.
		if (LocalPlayer != nullptr && LocalPlayer->ControllerId == ControllerId && LocalPlayer->PlayerController != nullptr)
		{
			return LocalPlayer->PlayerController->InputKey(Key, Event, AmountDepressed, bGamepad);
		}
	}
	return false;
}

bool UGameViewportClient::InputAxis(const int32 ControllerId, const FKey Key, const float Delta, const float DeltaTime,
                                    const int32 NumSamples, const bool bGamepad)
{
	// Same player lookup as in InputKey, so keys and axes of one user reach the same controller.
	for (ULocalPlayer* LocalPlayer : GetOuterUEngine()->GetLocalPlayers())
	{
		if (LocalPlayer != nullptr && LocalPlayer->ControllerId == ControllerId && LocalPlayer->PlayerController != nullptr)
		{
			return LocalPlayer->PlayerController->InputAxis(Key, Delta, DeltaTime, NumSamples, bGamepad);
		}
	}
	return false;
}
