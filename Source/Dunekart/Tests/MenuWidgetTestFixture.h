/*
 * Each test gets a fresh Slate application, style set and world from SetUp, and TearDown releases
 * them in an order that respects their dependencies. A typical test shows a widget, sends input
 * through the static helpers, advances with Frame or Wait, and then reads the painted result
 * through Boxes, Caption or LitHighlights. These readers see only what Slate last painted, so a
 * frame must run between a change and its check. Brushes are identified by exact tint, which ties
 * the style assets made here to the expectations in the tests.
 */
#pragma once

// The menus' test bed: a Slate application at 1280 x 720 stepped at 60 frames a second together with a small world
// (whose real time drives the highlight pulse) and its HUD, the game's style set over style assets made in memory
// (solid brushes told apart by their tint, sounds that are named objects), a sound device that records what
// played, and an engine with a game viewport and its console.

#include "CoreMinimal.h"
#include "Engine/Console.h"
#include "Engine/Engine.h"
#include "Engine/GameEngine.h"
#include "Engine/GameViewportClient.h"
#include "Engine/World.h"
#include "Framework/Application/SlateApplication.h"
#include "GameFramework/HUD.h"
#include "Sound/ISlateSoundDevice.h"
#include "Styling/SlateGameResources.h"
#include "Styling/SlateStyleAssetProvider.h"
#include "Styling/SlateStyleRegistry.h"
#include "UI/Menu/SVehicleMenuWidget.h"
#include "UI/Style/VehicleMenuItemWidgetStyle.h"
#include "UI/Style/VehicleMenuSoundsWidgetStyle.h"
#include "UI/Style/VehicleMenuWidgetStyle.h"
#include "UI/Style/VehicleStyle.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

// Records sounds instead of playing them. Played and UserIndices grow together, so the same index
// in both describes one sound.
class FRecordingSoundDevice : public ISlateSoundDevice
{
public:
	void PlaySound(const FSlateSound& Sound, int32 UserIndex) const override
	{
		// A sound without a resource object is silent and leaves no record.
		if (Sound.GetResourceObject() != nullptr)
		{
			Played.Add(Sound.GetResourceObject()->GetName());
			UserIndices.Add(UserIndex);
		}
	}
	// A real sound lasts a quarter of a second and an empty one no time, so code that waits for a
	// sound to end has a known delay.
	float GetSoundDuration(const FSlateSound& Sound) const override { return Sound.GetResourceObject() != nullptr ? 0.25f : 0.0f; }

	// Mutable because PlaySound is const in the interface but has to record here.
	mutable TArray<FString> Played;
	mutable TArray<int32> UserIndices;
};

class FTestStyleAssetProvider : public ISlateStyleAssetProvider
{
public:
	void GetStyleAssets(const FString& Directory, TArray<FSlateStyleAsset>& OutAssets) override
	{
		// Only this exact directory has assets. For another path OutAssets is left as it was, and
		// for this one the assets are appended to what it already holds.
		if (Directory == TEXT("/Game/UI/Styles"))
		{
			OutAssets.Append(Assets);
		}
	}

	TArray<FSlateStyleAsset> Assets;
};

class MenuTest : public testing::Test
{
protected:
	static constexpr float FrameTime = 1.0f / 60.0f;

	// The four tints must stay distinct, since a test tells one kind of element from another by
	// its tint alone.
	static const FLinearColor& BackgroundTint()
	{
		static const FLinearColor Tint(0.05f, 0.05f, 0.2f, 1.0f);
		return Tint;
	}
	static const FLinearColor& HighlightTint()
	{
		static const FLinearColor Tint(1.0f, 0.5f, 0.0f, 1.0f);
		return Tint;
	}
	static const FLinearColor& TextTint()
	{
		// The alpha is below 1 so that a dimming factor can be seen to multiply it and not replace
		// it.
		static const FLinearColor Tint(0.8f, 0.8f, 0.8f, 0.9f);
		return Tint;
	}
	static const FLinearColor& SelectedTextTint()
	{
		static const FLinearColor Tint(1.0f, 0.9f, 0.2f, 1.0f);
		return Tint;
	}

	void SetUp() override
	{
		// Slate comes first because App() needs it for the viewport size and the sound device.
		FSlateApplication::Create();
		App().SetViewportSize(FVector2D(1280.0f, 720.0f));
		Sounds = MakeShared<FRecordingSoundDevice>();
		App().InitializeSound(Sounds.ToSharedRef());

		// The engine is created once and kept rooted for later tests; TearDown only detaches the
		// viewport from it.
		if (GEngine == nullptr)
		{
			GEngine = NewObject<UGameEngine>();
			GEngine->AddToRoot();
		}
		Viewport = NewObject<UGameViewportClient>(GEngine);
		// Objects held by plain pointers outside the reflection system are invisible to the
		// garbage collector, so they are rooted until TearDown.
		Viewport->AddToRoot();
		GEngine->GameViewport = Viewport;

		// The assets and the provider must exist before the style set is initialised, because that
		// is when it looks for them.
		MakeStyleAssets();
		FSlateGameResources::SetAssetProvider(Provider);
		FVehicleStyle::Initialize();

		World = UWorld::CreateWorld(TEXT("/Game/Maps/MenuTest"));
		World->AddToRoot();
		HUD = World->SpawnActor<AHUD>();
	}

	void TearDown() override
	{
		// The menu goes first, while the style set, the world and Slate that it uses still exist.
		Menu.Reset();
		FVehicleStyle::Shutdown();
		FSlateGameResources::SetAssetProvider(nullptr);
		World->DestroyWorld();
		World->RemoveFromRoot();
		GEngine->GameViewport = nullptr;
		Viewport->RemoveFromRoot();
		for (UObject* Object : Rooted)
		{
			Object->RemoveFromRoot();
		}
		FSlateApplication::Shutdown();
		// Runs last, when nothing made for this test is rooted any more. RF_NoFlags means no
		// object is kept for its flags alone.
		CollectGarbage(RF_NoFlags);
	}

	static FSlateApplication& App() { return FSlateApplication::Get(); }

	// One frame: the world, then Slate (input is given between frames).
	void Frame(int32 Count = 1)
	{
		for (int32 Index = 0; Index < Count; ++Index)
		{
			// The world goes first so that Slate paints the highlight with the time of this frame
			// and not the previous one.
			World->Tick(LEVELTICK_All, FrameTime);
			App().Tick(FrameTime);
		}
	}
	// Frames until Seconds have passed (rounded to whole frames).
	void Wait(float Seconds) { Frame(static_cast<int32>(Seconds / FrameTime + 0.5f)); }

	// The style set restarted without any style assets.
	void UseNoStyleAssets()
	{
		// The style set is shut down before the provider is removed and then initialised again, so
		// the second start finds no assets and falls back to the defaults.
		FVehicleStyle::Shutdown();
		FSlateGameResources::SetAssetProvider(nullptr);
		FVehicleStyle::Initialize();
	}

	// Makes the menu widget over the viewport; CurrentMenu is Root.
	void ShowMenu(const TSharedPtr<TArray<FVehicleMenuItem>>& Root, bool bGameMenu)
	{
		SAssignNew(Menu, SVehicleMenuWidget).OwnerHUD(TWeakObjectPtr<AHUD>(HUD)).IsGameMenu(bGameMenu);
		// The tree must be set before BuildAndShowMenu, which builds the panels from it.
		Menu->CurrentMenu = Root;
		App().AddViewportWidgetContent(Menu.ToSharedRef());
		Menu->BuildAndShowMenu();
	}

	// The main menu's shape: four entries, each with a sub-menu.
	static TSharedPtr<TArray<FVehicleMenuItem>> MakeMainMenuTree()
	{
		TSharedPtr<TArray<FVehicleMenuItem>> Root;
		// The returned reference is used before the next entry is added to Root, because a TArray
		// may move its elements when it grows. Each later entry follows the same order.
		FVehicleMenuItem& Solo = SVehicleMenuWidget::AddMenuItem(Root, FText::FromString(TEXT("PLAY SOLO")));
		SVehicleMenuWidget::AddMenuItem(Solo.SubMenu, FText::FromString(TEXT("MOUNTAINS")));
		FVehicleMenuItem& Multi = SVehicleMenuWidget::AddMenuItem(Root, FText::FromString(TEXT("MULTIPLAYER")));
		SVehicleMenuWidget::AddMenuItem(Multi.SubMenu, FText::FromString(TEXT("HOST")));
		SVehicleMenuWidget::AddMenuItem(Multi.SubMenu, FText::FromString(TEXT("JOIN LOCALHOST")));
		FVehicleMenuItem& Options = SVehicleMenuWidget::AddMenuItem(Root, FText::FromString(TEXT("OPTIONS")));
		SVehicleMenuWidget::AddMenuItem(Options.SubMenu, FText::FromString(TEXT("HIGH QUALITY")));
		FVehicleMenuItem& Quit = SVehicleMenuWidget::AddMenuItem(Root, FText::FromString(TEXT("QUIT")));
		SVehicleMenuWidget::AddMenuItem(Quit.SubMenu, FText::FromString(TEXT("YES")));
		return Root;
	}

	/* WHAT THE LAST FRAME PAINTED */

	static TArray<const FSlateDrawElement*> Boxes(const FLinearColor& BrushTint)
	{
		TArray<const FSlateDrawElement*> Found;
		for (const FSlateDrawElement& Element : App().GetDrawElements().GetDrawElements())
		{
			// The brush's own tint is compared, not the element's painted tint, which carries the
			// pulse and would change from frame to frame.
			if (Element.ElementType == FSlateDrawElement::ET_Box && Element.Brush.TintColor.GetSpecifiedColor() == BrushTint)
			{
				// The result points at elements in the application's list and holds no copies of
				// them.
				Found.Add(&Element);
			}
		}
		return Found;
	}
	// The caption itself (not its shadow), or null.
	static const FSlateDrawElement* Caption(const TCHAR* Text)
	{
		// The search runs to the end and keeps the last match, since a caption's shadow has the
		// same text and is painted before it. Null means the text was not painted.
		const FSlateDrawElement* Found = nullptr;
		for (const FSlateDrawElement& Element : App().GetDrawElements().GetDrawElements())
		{
			if (Element.ElementType == FSlateDrawElement::ET_Text && Element.Text == Text)
			{
				Found = &Element;
			}
		}
		return Found;
	}
	// The part of an element left after clipping. Sliding panels can be painted in full size while
	// only a strip of them shows.
	static FSlateRect VisibleRect(const FSlateDrawElement& Element)
	{
		return FSlateRect(Element.Position, Element.Position + Element.Size).IntersectionWith(Element.ClippingRect);
	}
	static float VisibleWidth(const FSlateDrawElement& Element)
	{
		const FSlateRect Rect = VisibleRect(Element);
		// An element from 100 to 474 clipped at 300 is 200 wide. The lower bound turns an inverted
		// intersection into 0.
		return FMath::Max(0.0f, Rect.Right - Rect.Left);
	}
	// Indices (top to bottom among the painted highlights) of highlights that show.
	static TArray<int32> LitHighlights()
	{
		TArray<int32> Lit;
		const TArray<const FSlateDrawElement*> Highlights = Boxes(HighlightTint());
		for (int32 Index = 0; Index < Highlights.Num(); ++Index)
		{
			// Transparent highlights are painted too and still take up an index, so a result of 1
			// means the second highlight, even if the first does not show.
			if (Highlights[Index]->Tint.A > 0.0f)
			{
				Lit.Add(Index);
			}
		}
		return Lit;
	}

	/* INPUT */

	static bool PressKey(const FKey& Key) { return App().ProcessKeyDownEvent(FKeyboardEvent(Key, FModifierKeysState())); }
	static bool PressButton(const FKey& Key) { return App().ProcessControllerButtonPressedEvent(FControllerEvent(Key, 0, 0.0f, false)); }
	// Sends a full press and release at one point. The pressed set holds the button for the press
	// and is empty for the release, as with a real mouse. The result tells only whether the press
	// was handled.
	static bool Click(const FVector2D& Position)
	{
		TSet<FKey> Pressed;
		Pressed.Add(EKeys::LeftMouseButton);
		const FPointerEvent Event(Position, Position, Pressed, EKeys::LeftMouseButton, 0.0f, FModifierKeysState());
		const bool bHandled = App().ProcessMouseButtonDownEvent(Event);
		App().ProcessMouseButtonUpEvent(
		    FPointerEvent(Position, Position, TSet<FKey>(), EKeys::LeftMouseButton, 0.0f, FModifierKeysState()));
		return bHandled;
	}
	static FVector2D CentreOf(const FSlateDrawElement& Element) { return Element.Position + Element.Size * 0.5f; }

	// The application shares this device, so tests read the recorded sounds from here.
	TSharedPtr<FRecordingSoundDevice> Sounds;
	TSharedPtr<FTestStyleAssetProvider> Provider;
	UGameViewportClient* Viewport = nullptr;
	UWorld* World = nullptr;
	// Owned by World and destroyed with it, so it is not rooted separately.
	AHUD* HUD = nullptr;
	TSharedPtr<SVehicleMenuWidget> Menu;

private:
	UObject* MakeSound(const TCHAR* Name)
	{
		// Any named object can serve as a sound, because the recording device reads nothing but
		// the name. That name is what a test later finds in Played.
		UObject* Sound = NewObject<UVehicleMenuSoundsWidgetStyle>(GetTransientPackage(), nullptr, FName(Name));
		Keep(Sound);
		return Sound;
	}
	// Roots an object and remembers it, so that TearDown can release it. Without the list it would
	// stay in memory for the rest of the run.
	void Keep(UObject* Object)
	{
		Object->AddToRoot();
		Rooted.Add(Object);
	}

	void MakeStyleAssets()
	{
		UVehicleMenuWidgetStyle* MenuAsset = NewObject<UVehicleMenuWidgetStyle>();
		MenuAsset->MenuStyle.MenuEnterSound.SetResourceObject(MakeSound(TEXT("MenuEnter")));
		MenuAsset->MenuStyle.MenuExitSound.SetResourceObject(MakeSound(TEXT("MenuExit")));
		// The provider's asset list is not visible to the garbage collector, so each asset is
		// rooted as well.
		Keep(MenuAsset);

		UVehicleMenuItemWidgetStyle* ItemAsset = NewObject<UVehicleMenuItemWidgetStyle>();
		ItemAsset->MenuItemStyle.BackgroundBrush.TintColor = FSlateColor(BackgroundTint());
		ItemAsset->MenuItemStyle.HighlightBrush.TintColor = FSlateColor(HighlightTint());
		// The entry's caption colours come from the table row style, not from a colour of the menu
		// item itself.
		ItemAsset->MenuItemStyle.ControlsListTableRowStyle.TextColor = FSlateColor(TextTint());
		ItemAsset->MenuItemStyle.ControlsListTableRowStyle.SelectedTextColor = FSlateColor(SelectedTextTint());
		Keep(ItemAsset);

		UVehicleMenuSoundsWidgetStyle* SoundsAsset = NewObject<UVehicleMenuSoundsWidgetStyle>();
		SoundsAsset->SoundsStyle.MenuItemChangeSound.SetResourceObject(MakeSound(TEXT("ItemChange")));
		SoundsAsset->SoundsStyle.StartGameSound.SetResourceObject(MakeSound(TEXT("StartGame")));
		Keep(SoundsAsset);

		Provider = MakeShared<FTestStyleAssetProvider>();
		// The paths lie under the directory the provider answers for.
		Provider->Assets.Add({TEXT("/Game/UI/Styles/DefaultVehicleMenuStyle"), MenuAsset});
		Provider->Assets.Add({TEXT("/Game/UI/Styles/DefaultVehicleMenuItemStyle"), ItemAsset});
		Provider->Assets.Add({TEXT("/Game/UI/Styles/DefaultVehicleMenuSoundsStyle"), SoundsAsset});
	}

	TArray<UObject*> Rooted;
};
