/*
 * Tests menu entries at two levels: the FVehicleMenuItem data that makes up a menu tree, and the
 * SVehicleMenuItem widget that shows one entry. The widget tests put an entry in the viewport, run
 * a frame and then inspect the painted elements, which they recognise by the tints of the
 * fixture's brushes. A change to an entry becomes visible in those elements only after another
 * Slate tick.
 */
#include "MenuWidgetTestFixture.h"
#include "UI/Menu/SVehicleMenuItem.h"
#include "UI/Menu/VehicleMenuItem.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/SNullWidget.h"

#include <cmath>

TEST(VehicleMenuItem, ATextEntryOwnsAnEmptySubMenuAndAWidgetEntryNone)
{
	const FVehicleMenuItem Text(FText::FromString(TEXT("PLAY SOLO")));
	EXPECT_EQ(Text.ItemKind, EVehicleMenuItemKind::Button);
	EXPECT_EQ(Text.Text.ToString(), TEXT("PLAY SOLO"));
	ASSERT_TRUE(Text.SubMenu.IsValid());
	EXPECT_EQ(Text.SubMenu->Num(), 0);
	EXPECT_FALSE(Text.ButtonWidget.IsValid());
	EXPECT_FALSE(Text.CustomWidget.IsValid());
	EXPECT_FALSE(Text.OnConfirm.IsBound());

	const FVehicleMenuItem Other(FText::FromString(TEXT("PLAY SOLO")));
	// Equal captions must not lead to a shared sub-menu: each entry allocates its own array.
	EXPECT_NE(Text.SubMenu, Other.SubMenu);

	const TSharedPtr<SWidget> Widget = SNullWidget::NullWidget;
	const FVehicleMenuItem Custom(Widget);
	EXPECT_EQ(Custom.ItemKind, EVehicleMenuItemKind::CustomWidget);
	EXPECT_TRUE(Custom.Text.ToString().IsEmpty());
	EXPECT_FALSE(Custom.SubMenu.IsValid());
	EXPECT_EQ(Custom.CustomWidget, Widget);
}

// Copying an entry copies the shared pointer to its sub-menu but not the array behind it. Children
// added through the copy therefore appear in the original, while its other fields are independent.
TEST(VehicleMenuItem, ACopySharesTheSubMenuSoAppendingToItAppendsToTheOriginal)
{
	TSharedPtr<TArray<FVehicleMenuItem>> Root;
	// Root is still null here; AddMenuItem creates the array on first use.
	FVehicleMenuItem& Original = SVehicleMenuWidget::AddMenuItem(Root, FText::FromString(TEXT("OPTIONS")));
	ASSERT_TRUE(Root.IsValid());
	FVehicleMenuItem Copy = Original;
	SVehicleMenuWidget::AddMenuItem(Copy.SubMenu, FText::FromString(TEXT("HIGH QUALITY")));
	ASSERT_EQ((*Root)[0].SubMenu->Num(), 1);
	EXPECT_EQ((*(*Root)[0].SubMenu)[0].Text.ToString(), TEXT("HIGH QUALITY"));

	int32 Runs = 0;
	// The delegate is a plain member, so binding it on the copy must leave the original unbound.
	Copy.OnConfirm = FOnMenuItemConfirmed::CreateLambda([&Runs]() { ++Runs; });
	EXPECT_FALSE((*Root)[0].OnConfirm.IsBound());

	TSharedPtr<TArray<FVehicleMenuItem>> Controls;
	FVehicleMenuItem& Custom = SVehicleMenuWidget::AddCustomWidgetMenuItem(Controls, SNullWidget::NullWidget);
	ASSERT_TRUE(Controls.IsValid());
	EXPECT_EQ(Controls->Num(), 1);
	EXPECT_EQ(Custom.ItemKind, EVehicleMenuItemKind::CustomWidget);
	EXPECT_FALSE(Custom.SubMenu.IsValid());
	EXPECT_FALSE(Custom.OnConfirm.IsBound());
}

class MenuItemTest : public MenuTest
{
protected:
	// Puts one entry in the viewport and runs a frame, so its draw elements exist on return. By
	// default it has neither a dimming factor nor a click handler.
	TSharedRef<SVehicleMenuItem> AddEntry(TOptional<float> InactiveTextAlpha = TOptional<float>(), FOnClicked OnClicked = FOnClicked())
	{
		TSharedRef<SVehicleMenuItem> Entry = SNew(SVehicleMenuItem)
		                                         .OwnerHUD(TWeakObjectPtr<AHUD>(HUD))
		                                         .Text(FString(TEXT("PLAY SOLO")))
		                                         .InactiveTextAlpha(InactiveTextAlpha)
		                                         .OnClicked(OnClicked);
		// Held at its desired size, as the menu's panels hold it.
		Holder = SNew(SBox).HAlign(HAlign_Left).VAlign(VAlign_Top)[Entry];
		App().AddViewportWidgetContent(Holder.ToSharedRef());
		Frame();
		return Entry;
	}
	// The painted highlight's alpha, which is the pulse (nothing else tints it here).
	static float HighlightAlpha()
	{
		const TArray<const FSlateDrawElement*> Highlights = Boxes(HighlightTint());
		EXPECT_EQ(Highlights.Num(), 1);
		// A value no alpha can have is returned unless exactly one highlight was painted, so the
		// caller's comparison fails as well and the array is not indexed when empty.
		return Highlights.Num() == 1 ? Highlights[0]->Tint.A : -1.0f;
	}

	// Kept so that a test can take the entry out of the viewport again before adding another.
	TSharedPtr<SBox> Holder;
};

TEST_F(MenuItemTest, IsA374By23BoxWithTheCaptionFortyInFromTheLeft)
{
	AddEntry();
	const TArray<const FSlateDrawElement*> Backgrounds = Boxes(BackgroundTint());
	ASSERT_EQ(Backgrounds.Num(), 1);
	// 23 high at least: the caption's line may make the overlay taller.
	EXPECT_EQ(Backgrounds[0]->Size.X, 374.0f);
	EXPECT_GE(Backgrounds[0]->Size.Y, 23.0f);
	EXPECT_EQ(Backgrounds[0]->Tint, BackgroundTint());
	const FSlateDrawElement* Text = Caption(TEXT("PLAY SOLO"));
	ASSERT_NE(Text, nullptr);
	EXPECT_FLOAT_EQ(Text->Position.X - Backgrounds[0]->Position.X, 40.0f);
	EXPECT_EQ(Text->Font.Size, 20);
}

// The alpha is |sin(1.5 t)| * 0.3 + 0.7 with t the world's real time, so a selected entry swings
// between 0.7 and 1.0. An unselected one has alpha 0.
TEST_F(MenuItemTest, TheSelectedHighlightPulsesWithTheWorldsRealTime)
{
	TSharedRef<SVehicleMenuItem> Entry = AddEntry();
	EXPECT_EQ(HighlightAlpha(), 0.0f);

	Entry->SetMenuItemActive(true);
	// Only Slate is ticked. The entry is repainted while the world stays at the one frame that
	// AddEntry ran, so t is 1/60 and the alpha about 0.7075.
	App().Tick(FrameTime);
	ASSERT_EQ(World->GetRealTimeSeconds(), FrameTime);
	EXPECT_NEAR(HighlightAlpha(), std::fabs(std::sin(FrameTime * 1.5f)) * 0.3f + 0.7f, 1e-6f);

	// A second world is needed to see time 0, as the fixture's has already advanced. This entry is
	// never painted; its colour is asked for directly.
	UWorld* Fresh = UWorld::CreateWorld(TEXT("/Game/Maps/MenuTestFresh"));
	Fresh->AddToRoot();
	AHUD* FreshHUD = Fresh->SpawnActor<AHUD>();
	TSharedRef<SVehicleMenuItem> AtZero = SNew(SVehicleMenuItem).OwnerHUD(TWeakObjectPtr<AHUD>(FreshHUD)).Text(FString(TEXT("AT ZERO")));
	AtZero->SetMenuItemActive(true);
	EXPECT_FLOAT_EQ(AtZero->GetButtonBgColor().GetSpecifiedColor().A, 0.7f);

	// At t = pi / 3 the sine's argument is pi / 2, the peak of the pulse: 1 * 0.3 + 0.7 = 1.0.
	const float PiByThree = 3.14159265f / 3.0f;
	Fresh->Tick(LEVELTICK_All, PiByThree);
	EXPECT_NEAR(AtZero->GetButtonBgColor().GetSpecifiedColor().A, 1.0f, 1e-5f);
	EXPECT_EQ(AtZero->GetButtonBgColor().GetSpecifiedColor().R, 1.0f);
	EXPECT_EQ(AtZero->GetButtonBgColor().GetSpecifiedColor().G, 1.0f);
	EXPECT_EQ(AtZero->GetButtonBgColor().GetSpecifiedColor().B, 1.0f);

	AtZero->SetMenuItemActive(false);
	EXPECT_EQ(AtZero->GetButtonBgColor().GetSpecifiedColor().A, 0.0f);
	// The fixture cleans up only its own world, so this one is destroyed and unrooted here.
	Fresh->DestroyWorld();
	Fresh->RemoveFromRoot();

	Entry->SetMenuItemActive(false);
	Frame();
	EXPECT_EQ(HighlightAlpha(), 0.0f);
}

TEST_F(MenuItemTest, CaptionColoursComeFromTheRowStyleDimmedByTheInactiveAlpha)
{
	struct FCase
	{
		TOptional<float> InactiveTextAlpha;
		bool bActive;
		FLinearColor Expected;
	};
	// The factor multiplies the style's own alpha, so 0.9 * 0.3 gives 0.27. A selected entry
	// ignores it.
	const FCase Cases[] = {
	    {TOptional<float>(), false, TextTint()},
	    {TOptional<float>(0.3f), false, TextTint().CopyWithNewOpacity(TextTint().A * 0.3f)},
	    {TOptional<float>(), true, SelectedTextTint()},
	    {TOptional<float>(0.3f), true, SelectedTextTint()},
	};
	for (const FCase& Case : Cases)
	{
		TSharedRef<SVehicleMenuItem> Entry = AddEntry(Case.InactiveTextAlpha);
		Entry->SetMenuItemActive(Case.bActive);
		Frame();
		const FSlateDrawElement* Text = Caption(TEXT("PLAY SOLO"));
		ASSERT_NE(Text, nullptr);
		EXPECT_TRUE(Text->Tint.Equals(Case.Expected, 1e-6f)) << Case.bActive;
		EXPECT_TRUE(Entry->GetButtonTextColor().IsColorSpecified());
		// Without this the entries of earlier cases would stay in the viewport and Caption could
		// find one of theirs.
		App().RemoveViewportWidgetContent(Holder.ToSharedRef());
	}
}

TEST_F(MenuItemTest, APressRunsOnClickedOnceAndAnEntryWithoutItStillConsumesPressesButNotMoves)
{
	int32 Clicks = 0;
	TSharedRef<SVehicleMenuItem> Entry = AddEntry(TOptional<float>(), FOnClicked::CreateLambda(
	                                                                      [&Clicks]()
	                                                                      {
		                                                                      ++Clicks;
		                                                                      return FReply::Handled();
	                                                                      }));
	const FVector2D Centre = CentreOf(*Boxes(BackgroundTint())[0]);

	// Either mouse button counts. Press and release are both consumed, but two such pairs give 2
	// clicks, so the release does not run the handler again.
	for (const FKey& Button : {EKeys::LeftMouseButton, EKeys::RightMouseButton})
	{
		TSet<FKey> Pressed;
		Pressed.Add(Button);
		EXPECT_TRUE(App().ProcessMouseButtonDownEvent(FPointerEvent(Centre, Centre, Pressed, Button, 0.0f, FModifierKeysState())));
		EXPECT_TRUE(App().ProcessMouseButtonUpEvent(FPointerEvent(Centre, Centre, TSet<FKey>(), Button, 0.0f, FModifierKeysState())));
	}
	EXPECT_EQ(Clicks, 2);

	App().RemoveViewportWidgetContent(Holder.ToSharedRef());
	// The new entry has no handler and takes the place of the old one, so Centre still hits it.
	// The count staying at 2 shows that the removed entry no longer receives clicks.
	AddEntry();
	EXPECT_TRUE(Click(Centre));
	EXPECT_EQ(Clicks, 2);
	EXPECT_FALSE(App().ProcessMouseMoveEvent(
	    FPointerEvent(Centre + FVector2D(3.0f, 0.0f), Centre, TSet<FKey>(), EKeys::Invalid, 0.0f, FModifierKeysState())));
}

TEST_F(MenuItemTest, WithoutTheItemStyleAssetTheEntryUsesTheDefaultRecord)
{
	// This must come before the entry is made, so that the entry is built from the default style.
	UseNoStyleAssets();
	AddEntry();
	EXPECT_EQ(Boxes(BackgroundTint()).Num(), 0);
	int32 WhiteBoxes = 0;
	for (const FSlateDrawElement& Element : App().GetDrawElements().GetDrawElements())
	{
		// The default brush is compared as a whole, because the fixture's tints are absent without
		// the style assets.
		if (Element.ElementType == FSlateDrawElement::ET_Box && Element.Brush == FVehicleMenuItemStyle::GetDefault().BackgroundBrush)
		{
			++WhiteBoxes;
		}
	}
	// Background and highlight share the default brush; the highlight is transparent but still painted.
	EXPECT_EQ(WhiteBoxes, 2);
	const FSlateDrawElement* Text = Caption(TEXT("PLAY SOLO"));
	ASSERT_NE(Text, nullptr);
	EXPECT_TRUE(Text->Tint.Equals(FTableRowStyle::GetDefault().TextColor.GetSpecifiedColor(), 1e-6f));
}
