#include "Engine/GameViewportClient.h"

#include "Engine/Console.h"
#include "Engine/Engine.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "GameFramework/HUD.h"
#include "GameFramework/PlayerController.h"

UGameViewportClient::UGameViewportClient(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP)
{
	ViewportConsole = PCIP.CreateDefaultSubobject<UConsole>(this, TEXT("ViewportConsole"));
}

void UGameViewportClient::AddViewportWidgetContent(TSharedRef<SWidget> ViewportContent, const int32 ZOrder)
{
	int32 InsertIndex = ViewportWidgets.Num();
	while (InsertIndex > 0 && ViewportWidgets[InsertIndex - 1].ZOrder > ZOrder)
	{
		--InsertIndex;
	}
	ViewportWidgets.Insert(FViewportWidget{ViewportContent, ZOrder}, InsertIndex);
}

void UGameViewportClient::RemoveViewportWidgetContent(TSharedRef<SWidget> ViewportContent)
{
	ViewportWidgets.RemoveAll([&ViewportContent](const FViewportWidget& Entry) { return Entry.Widget == ViewportContent; });
}

void UGameViewportClient::RemoveAllViewportWidgets()
{
	ViewportWidgets.Empty();
}

TArray<TSharedRef<SWidget>> UGameViewportClient::GetViewportWidgets() const
{
	TArray<TSharedRef<SWidget>> Widgets;
	for (const FViewportWidget& Entry : ViewportWidgets)
	{
		Widgets.Add(Entry.Widget);
	}
	return Widgets;
}

void UGameViewportClient::Draw(UCanvas* Canvas)
{
	for (ULocalPlayer* LocalPlayer : GetOuterUEngine()->GetLocalPlayers())
	{
		APlayerController* PlayerController = LocalPlayer != nullptr ? LocalPlayer->PlayerController : nullptr;
		if (PlayerController != nullptr && PlayerController->MyHUD != nullptr)
		{
			PlayerController->MyHUD->PostRender(Canvas);
		}
	}
}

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
	for (ULocalPlayer* LocalPlayer : GetOuterUEngine()->GetLocalPlayers())
	{
		if (LocalPlayer != nullptr && LocalPlayer->ControllerId == ControllerId && LocalPlayer->PlayerController != nullptr)
		{
			return LocalPlayer->PlayerController->InputAxis(Key, Delta, DeltaTime, NumSamples, bGamepad);
		}
	}
	return false;
}
