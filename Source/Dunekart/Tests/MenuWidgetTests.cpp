/*
 * Drives the vehicle menu through simulated frames, key presses and clicks, and judges it by what
 * it draws, which sounds it plays and which array CurrentMenu points to. A test gets a new tree
 * from SetUp, may extend it, shows it, sends input and then waits long enough for the slide it
 * looks at. Sounds->Played keeps growing until it is emptied, so tests clear it just before the
 * step whose sounds they compare. Loops that show one menu after another take the old one out of
 * the viewport first.
 */
#include "MenuWidgetTestFixture.h"
#include "UI/Menu/SVehicleMenuItem.h"
#include "Widgets/SCompoundWidget.h"

namespace
{
// A widget that takes keyboard focus, standing in for the key-binding screen.
class SFocusProbe : public SCompoundWidget
{
public:
	// SNew needs an argument struct and a matching Construct, even for a widget that takes no
	// arguments.
	SLATE_BEGIN_ARGS(SFocusProbe) {}
	SLATE_END_ARGS()

	void Construct(const FArguments&) {}
	// SWidget answers false by default, and Slate does not give the keyboard focus to a widget
	// that does not support it, so the focus test depends on this override.
	bool SupportsKeyboardFocus() const override { return true; }
};

// Where the left panel's entries stand once the menu is fully shown: offset 380, outer padding 20, inner 2.
constexpr float ShownEntryLeft = 402.0f;
} // namespace

class MenuWidgetTest : public MenuTest
{
protected:
	// The base set-up runs first. The tree is built anew for each test, so entries added or texts
	// changed by one test do not reach the next.
	void SetUp() override
	{
		MenuTest::SetUp();
		Root = MakeMainMenuTree();
	}

	// Shows the menu and waits until it and its preview are fully in.
	void ShowFully(bool bGameMenu)
	{
		ShowMenu(Root, bGameMenu);
		// In race the fade-in takes 0.5 s and the preview gets 0.3 s to slide in, which makes 0.8
		// s. The main menu waits 0.3 s before fading, hence 1.1 s.
		Wait(bGameMenu ? 0.8f : 1.1f);
		// Drops the sound of the opening, so that a test counts just the sounds its own input
		// causes.
		Sounds->Played.Empty();
	}

	// The left panel's entry backgrounds (the preview's stand right of them).
	static TArray<const FSlateDrawElement*> LeftEntries()
	{
		TArray<const FSlateDrawElement*> Left;
		for (const FSlateDrawElement* Box : Boxes(BackgroundTint()))
		{
			// A shown entry spans 402 to 402 + 374 = 776, so a box that starts at 776 or beyond
			// belongs to the preview. Entries still sliding in start further left, even at
			// negative positions, and are kept.
			if (Box->Position.X < ShownEntryLeft + 374.0f)
			{
				Left.Add(Box);
			}
		}
		return Left;
	}
	// Reads the fade from the first background box. With no box drawn the result is 0, so a menu
	// that has not appeared yet and a fully transparent one look the same to the caller.
	static float FadeAlpha()
	{
		const TArray<const FSlateDrawElement*> Entries = Boxes(BackgroundTint());
		return Entries.Num() > 0 ? Entries[0]->Tint.A : 0.0f;
	}
	TArray<FString> PlayedSounds() const { return Sounds->Played; }
	static TArray<FString> SoundList(std::initializer_list<const TCHAR*> Names)
	{
		TArray<FString> List;
		for (const TCHAR* Name : Names)
		{
			List.Add(Name);
		}
		return List;
	}

	// Entry 0 is PLAY SOLO, 1 MULTIPLAYER, 2 leads to the quality setting and 3 to a sub-menu with
	// YES. Checks against CurrentMenu compare pointers, so they ask for this very array and not
	// for an equal one.
	TSharedPtr<TArray<FVehicleMenuItem>> Root;
};

TEST_F(MenuWidgetTest, FadesInAfterThreeTenthsForTheMainMenuAndAtOnceInRace)
{
	struct FCase
	{
		bool bGameMenu;
		float Start;
	};
	for (const FCase Case : {FCase{false, 0.3f}, FCase{true, 0.0f}})
	{
		SCOPED_TRACE(Case.bGameMenu ? "in race" : "main menu");
		ShowMenu(Root, Case.bGameMenu);
		EXPECT_EQ(PlayedSounds(), SoundList({TEXT("MenuEnter")}));
		// The first frame starts the fade-in; growth, fade and slide then share one eased half-second curve.
		Frame();
		const double FadeStart = App().GetCurrentTime();
		int32 FramesSeen = 0;
		// Half a frame is taken off the end so that rounding in the summed frame times cannot add
		// an extra pass: the last frame checked is the one that lands on about Start + 0.5.
		while (App().GetCurrentTime() - FadeStart < Case.Start + 0.5f - 0.5f * FrameTime)
		{
			Frame();
			const float Elapsed = static_cast<float>(App().GetCurrentTime() - FadeStart);
			const TArray<const FSlateDrawElement*> Entries = LeftEntries();
			if (Elapsed <= Case.Start)
			{
				EXPECT_EQ(Entries.Num(), 0) << Elapsed;
				continue;
			}
			// Halfway through, at 0.25 s, the eased value is 0.5: the alpha is 0.5 and the first
			// entry stands at 0.5 * 1200 - 820 + 22 = -198. At 1 it reaches 1200 - 798 = 402,
			// which is ShownEntryLeft.
			const float Lerp = FCurveHandle::ApplyEasing((Elapsed - Case.Start) / 0.5f, ECurveEaseFunction::QuadInOut);
			// Early in the slide the panel is still left of the screen and may yield no box, so
			// such frames are passed over. The FramesSeen check after the loop makes sure that
			// enough frames were really compared.
			if (Entries.Num() > 0)
			{
				++FramesSeen;
				EXPECT_NEAR(Entries[0]->Tint.A, Lerp, 1e-3f) << Elapsed;
				EXPECT_NEAR(Entries[0]->Position.X, Lerp * 1200.0f - 820.0f + 22.0f, 0.5f) << Elapsed;
			}
		}
		EXPECT_GT(FramesSeen, 5);
		Frame();
		EXPECT_EQ(FadeAlpha(), 1.0f);
		ASSERT_EQ(LeftEntries().Num(), 4);
		EXPECT_FLOAT_EQ(LeftEntries()[0]->Position.X, ShownEntryLeft);
		EXPECT_FLOAT_EQ(VisibleWidth(*LeftEntries()[0]), 374.0f);

		// The next case shows a menu of its own; boxes or sounds left over from this one would be
		// counted there.
		App().RemoveViewportWidgetContent(Menu.ToSharedRef());
		Sounds->Played.Empty();
	}
}

TEST_F(MenuWidgetTest, ThePreviewSlidesInAfterTheFadeInWithDimmedCaptionsNeverHighlighted)
{
	ShowMenu(Root, true);
	Wait(0.5f);
	// The fade-in has only just ended after 0.5 s, so no preview caption may be drawn yet. At 0.6
	// s it is partly in, and at 0.75 s it has its full width.
	EXPECT_EQ(Caption(TEXT("MOUNTAINS")), nullptr);
	Wait(0.1f);
	const FSlateDrawElement* Sliding = Caption(TEXT("MOUNTAINS"));
	ASSERT_NE(Sliding, nullptr);
	EXPECT_GT(VisibleWidth(*Sliding), 0.0f);
	// The preview's box is taken to be the last background drawn, after those of the left panel.
	const float SlidingWidth = VisibleWidth(*Boxes(BackgroundTint()).Last());
	EXPECT_LT(SlidingWidth, 374.0f);
	Wait(0.15f);
	const FSlateDrawElement* Shown = Caption(TEXT("MOUNTAINS"));
	ASSERT_NE(Shown, nullptr);
	EXPECT_FLOAT_EQ(VisibleWidth(*Boxes(BackgroundTint()).Last()), 374.0f);
	EXPECT_NEAR(Shown->Tint.A, TextTint().A * 0.3f, 1e-5f);
	// The list holds a single lit highlight, the selected entry on the left; a highlight on a
	// preview entry would add to it.
	EXPECT_EQ(LitHighlights(), TArray<int32>({0}));
	ASSERT_NE(Caption(TEXT("PLAY SOLO")), nullptr);
	EXPECT_TRUE(Caption(TEXT("PLAY SOLO"))->Tint.Equals(SelectedTextTint(), 1e-6f));
	EXPECT_NEAR(Caption(TEXT("MULTIPLAYER"))->Tint.A, TextTint().A, 1e-6f);
}

TEST_F(MenuWidgetTest, NavigationStopsAtBothEndsSilentlyAndConsumesTheKey)
{
	struct FCase
	{
		FKey Up;
		FKey Down;
		bool bGamepad;
	};
	const FCase Cases[] = {
	    {EKeys::Up, EKeys::Down, false},
	    {EKeys::Gamepad_DPad_Up, EKeys::Gamepad_DPad_Down, true},
	    {EKeys::Gamepad_LeftStick_Up, EKeys::Gamepad_LeftStick_Down, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(*Case.Down.GetFName().ToString());
		ShowFully(true);
		// Gamepad keys go through PressButton and keyboard keys through PressKey, so one table
		// covers both input paths.
		auto Press = [&Case](const FKey& Key) { return Case.bGamepad ? PressButton(Key) : PressKey(Key); };

		// Entry 0 is selected at first, so Up has nowhere to go. The press must still count as
		// handled, and without a sound.
		EXPECT_TRUE(Press(Case.Up));
		EXPECT_EQ(PlayedSounds().Num(), 0);
		for (int32 Step = 1; Step <= 3; ++Step)
		{
			EXPECT_TRUE(Press(Case.Down));
			Frame();
			EXPECT_EQ(LitHighlights(), TArray<int32>({Step}));
		}
		EXPECT_EQ(PlayedSounds(), SoundList({TEXT("ItemChange"), TEXT("ItemChange"), TEXT("ItemChange")}));
		// With four entries the selection is now on the last, index 3. A further press neither
		// wraps round to 0 nor adds a fourth sound.
		EXPECT_TRUE(Press(Case.Down));
		Frame();
		EXPECT_EQ(LitHighlights(), TArray<int32>({3}));
		EXPECT_EQ(PlayedSounds().Num(), 3);
		EXPECT_EQ(Menu->CurrentMenu, Root);

		App().RemoveViewportWidgetContent(Menu.ToSharedRef());
	}
	// Without this check the loop below would pass on an empty list.
	EXPECT_TRUE(Sounds->UserIndices.Num() > 0);
	for (int32 UserIndex : Sounds->UserIndices)
	{
		EXPECT_EQ(UserIndex, 0);
	}
}

TEST_F(MenuWidgetTest, AClickSelectsAnEntryAndASecondClickConfirmsIt)
{
	ShowFully(false);
	// The left panel stays put while the selection changes, so the same point serves for both
	// clicks.
	const FVector2D Multiplayer = CentreOf(*LeftEntries()[1]);
	EXPECT_TRUE(Click(Multiplayer));
	Frame();
	EXPECT_EQ(LitHighlights(), TArray<int32>({1}));
	EXPECT_EQ(PlayedSounds(), SoundList({TEXT("ItemChange")}));
	EXPECT_EQ(Menu->CurrentMenu, Root);

	// The preview follows the selection: out, then in with the new sub-menu.
	Wait(0.45f);
	EXPECT_EQ(Caption(TEXT("MOUNTAINS")), nullptr);
	ASSERT_NE(Caption(TEXT("JOIN LOCALHOST")), nullptr);

	EXPECT_TRUE(Click(Multiplayer));
	EXPECT_EQ(PlayedSounds(), SoundList({TEXT("ItemChange"), TEXT("MenuEnter")}));
	// Gives the left panel time to slide out, swap its entries and slide in again; the two entries
	// counted below are those of MULTIPLAYER's sub-menu.
	Wait(0.45f);
	EXPECT_EQ(Menu->CurrentMenu, (*Root)[1].SubMenu);
	ASSERT_EQ(LeftEntries().Num(), 2);
	EXPECT_EQ(LitHighlights(), TArray<int32>({0}));
	EXPECT_NE(Caption(TEXT("HOST")), nullptr);
	EXPECT_EQ(Caption(TEXT("PLAY SOLO")), nullptr);
}

TEST_F(MenuWidgetTest, EnteringSlidesTheLeftPanelOutThenInWithTheSubMenu)
{
	ShowFully(true);
	PressKey(EKeys::Enter);
	EXPECT_EQ(PlayedSounds(), SoundList({TEXT("MenuEnter")}));
	Wait(0.1f);
	// Taken 0.1 s into the slide-out: the panel is partly covered but still shows the old entries.
	// The swap to the sub-menu falls between this point and 0.25 s, and the full width is back by
	// 0.45 s.
	const float Half = VisibleWidth(*LeftEntries()[0]);
	EXPECT_GT(Half, 0.0f);
	EXPECT_LT(Half, 374.0f);
	EXPECT_NE(Caption(TEXT("PLAY SOLO")), nullptr);
	Wait(0.15f);
	EXPECT_EQ(Menu->CurrentMenu, (*Root)[0].SubMenu);
	ASSERT_EQ(LeftEntries().Num(), 1);
	EXPECT_LT(VisibleWidth(*LeftEntries()[0]), 374.0f);
	Wait(0.2f);
	EXPECT_FLOAT_EQ(VisibleWidth(*LeftEntries()[0]), 374.0f);
	EXPECT_NE(Caption(TEXT("MOUNTAINS")), nullptr);
	EXPECT_EQ(LitHighlights(), TArray<int32>({0}));
}

TEST_F(MenuWidgetTest, GoingBackRestoresTheParentWithItsFirstEntrySelectedAndItsPreview)
{
	ShowFully(true);
	PressKey(EKeys::Down);
	PressKey(EKeys::Enter);
	Wait(0.5f);
	ASSERT_EQ(Menu->CurrentMenu, (*Root)[1].SubMenu);
	// Moves off the sub-menu's first entry. On the way back neither this selection nor entry 1,
	// through which the sub-menu was entered, may survive: the highlight must be on entry 0.
	PressKey(EKeys::Down);
	Sounds->Played.Empty();

	EXPECT_TRUE(PressKey(EKeys::Escape));
	EXPECT_EQ(PlayedSounds(), SoundList({TEXT("MenuExit")}));
	// Longer than the wait for entering, because the parent's preview has to slide in after the
	// left panel is back.
	Wait(0.9f);
	EXPECT_EQ(Menu->CurrentMenu, Root);
	EXPECT_EQ(LitHighlights(), TArray<int32>({0}));
	EXPECT_NE(Caption(TEXT("MOUNTAINS")), nullptr);
	EXPECT_EQ(Caption(TEXT("HOST")), nullptr);

	// Back at the root the history is empty: going back again toggles the game menu instead of popping.
	int32 Toggles = 0;
	Menu->OnToggleMenu = FOnToggleMenu::CreateLambda([&Toggles]() { ++Toggles; });
	Sounds->Played.Empty();
	PressKey(EKeys::Escape);
	Wait(0.5f);
	EXPECT_EQ(Menu->CurrentMenu, Root);
	EXPECT_EQ(Toggles, 1);
	EXPECT_EQ(PlayedSounds(), SoundList({TEXT("MenuExit")}));
}

TEST_F(MenuWidgetTest, SeveralLevelsDeepEachBackStepPopsOneMenu)
{
	// Deeper refers into the sub-menu's array, where it sits at index 1 behind MOUNTAINS. Adding
	// to that same array again could move its elements and leave the reference dangling; the next
	// call adds to a different array.
	FVehicleMenuItem& Deeper = SVehicleMenuWidget::AddMenuItem((*Root)[0].SubMenu, FText::FromString(TEXT("DEEPER")));
	SVehicleMenuWidget::AddMenuItem(Deeper.SubMenu, FText::FromString(TEXT("BOTTOM")));
	const TSharedPtr<TArray<FVehicleMenuItem>> Level1 = (*Root)[0].SubMenu;
	const TSharedPtr<TArray<FVehicleMenuItem>> Level2 = (*Level1)[1].SubMenu;
	ShowFully(true);

	PressKey(EKeys::Enter);
	Wait(0.5f);
	ASSERT_EQ(Menu->CurrentMenu, Level1);
	PressKey(EKeys::Down);
	PressKey(EKeys::Enter);
	Wait(0.9f);
	ASSERT_EQ(Menu->CurrentMenu, Level2);

	PressKey(EKeys::Escape);
	Wait(0.9f);
	EXPECT_EQ(Menu->CurrentMenu, Level1);
	PressKey(EKeys::Escape);
	Wait(0.9f);
	EXPECT_EQ(Menu->CurrentMenu, Root);
}

TEST_F(MenuWidgetTest, AtTheRootTheGameMenuTogglesAndTheMainMenuDoesNothing)
{
	struct FCase
	{
		bool bGameMenu;
		FKey Key;
		bool bGamepad;
		int32 Toggles;
		int32 Sounds;
	};
	// The last two columns are the expected toggles and sounds. In race the back keys toggle with
	// one sound and the special right button toggles silently, while the main menu reacts to none
	// of them.
	const FCase Cases[] = {
	    {true, EKeys::Escape, false, 1, 1},
	    {true, EKeys::Gamepad_FaceButton_Right, true, 1, 1},
	    {true, EKeys::Gamepad_Special_Left, true, 1, 1},
	    {true, EKeys::Gamepad_Special_Right, true, 1, 0},
	    {false, EKeys::Escape, false, 0, 0},
	    {false, EKeys::Gamepad_FaceButton_Right, true, 0, 0},
	    {false, EKeys::Gamepad_Special_Left, true, 0, 0},
	    {false, EKeys::Gamepad_Special_Right, true, 0, 0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(*(Case.Key.GetFName().ToString() + (Case.bGameMenu ? TEXT(" in race") : TEXT(" main menu"))));
		ShowFully(Case.bGameMenu);
		int32 Toggles = 0;
		if (Case.bGameMenu)
		{
			Menu->OnToggleMenu = FOnToggleMenu::CreateLambda([&Toggles]() { ++Toggles; });
		}
		// The press must count as handled even in the main menu, where nothing follows from it.
		EXPECT_TRUE(Case.bGamepad ? PressButton(Case.Key) : PressKey(Case.Key));
		Wait(0.5f);
		EXPECT_EQ(Toggles, Case.Toggles);
		EXPECT_EQ(PlayedSounds().Num(), Case.Sounds);
		EXPECT_EQ(Menu->CurrentMenu, Root);
		App().RemoveViewportWidgetContent(Menu.ToSharedRef());
	}
}

TEST_F(MenuWidgetTest, TheSpecialRightButtonTogglesAtAnyDepthWithoutASound)
{
	ShowFully(true);
	int32 Toggles = 0;
	Menu->OnToggleMenu = FOnToggleMenu::CreateLambda([&Toggles]() { ++Toggles; });
	PressKey(EKeys::Enter);
	Wait(0.5f);
	ASSERT_EQ(Menu->CurrentMenu, (*Root)[0].SubMenu);
	Sounds->Played.Empty();
	EXPECT_TRUE(PressButton(EKeys::Gamepad_Special_Right));
	EXPECT_EQ(Toggles, 1);
	EXPECT_EQ(PlayedSounds().Num(), 0);
	// Keys the menu has no use for are reported as unhandled, unlike the navigation keys it
	// consumes at the ends of the list.
	EXPECT_FALSE(PressButton(EKeys::Gamepad_FaceButton_Top));
	EXPECT_FALSE(PressKey(EKeys::SpaceBar));
}

TEST_F(MenuWidgetTest, ConfirmRunsABoundActionAtOnceAndOtherwiseNeedsSubMenuEntries)
{
	int32 Runs = 0;
	// CREDITS becomes entry 4, with neither an action nor sub-menu entries. The action goes to
	// entry 3, which has a sub-menu too, so confirming it also shows that the action runs instead
	// of entering.
	FVehicleMenuItem& Credits = SVehicleMenuWidget::AddMenuItem(Root, FText::FromString(TEXT("CREDITS")));
	(void)Credits;
	(*Root)[3].OnConfirm = FOnMenuItemConfirmed::CreateLambda([&Runs]() { ++Runs; });
	ShowMenu(Root, false);
	Frame(3);

	// During the fade-in: an action runs at once; a sub-menu is entered (with its sound) only once the menu is in.
	PressKey(EKeys::Enter);
	// The first MenuEnter comes from showing the menu and the second from the press, although
	// CurrentMenu is still Root at the next check.
	EXPECT_EQ(PlayedSounds(), SoundList({TEXT("MenuEnter"), TEXT("MenuEnter")}));
	// The main menu is fully in after 0.3 + 0.5 = 0.8 s. About 0.6 s in, the confirmed entry is
	// still pending; 0.4 s later the fade and the slide-out are over and the sub-menu is in place.
	Wait(0.6f);
	EXPECT_EQ(Menu->CurrentMenu, Root);
	Wait(0.4f);
	EXPECT_EQ(Menu->CurrentMenu, (*Root)[0].SubMenu);

	PressKey(EKeys::Escape);
	Wait(0.9f);
	ASSERT_EQ(Menu->CurrentMenu, Root);
	for (int32 Step = 0; Step < 3; ++Step)
	{
		PressKey(EKeys::Down);
	}
	PressKey(EKeys::Enter);
	EXPECT_EQ(Runs, 1);
	PressKey(EKeys::Down);
	Sounds->Played.Empty();
	PressKey(EKeys::Enter);
	Wait(0.5f);
	EXPECT_EQ(Menu->CurrentMenu, Root);
	EXPECT_EQ(PlayedSounds().Num(), 0);
	EXPECT_EQ(Runs, 1);
}

TEST_F(MenuWidgetTest, MovingToAnEntryWithoutSubMenuEntriesLeavesThePreviewSlidOut)
{
	SVehicleMenuWidget::AddMenuItem(Root, FText::FromString(TEXT("CREDITS")));
	ShowFully(true);
	for (int32 Step = 0; Step < 4; ++Step)
	{
		PressKey(EKeys::Down);
	}
	Wait(0.5f);
	EXPECT_EQ(Caption(TEXT("YES")), nullptr);
	// Five boxes are the left panel alone, including CREDITS. Going back up to entry 3 adds its
	// one preview entry, YES, which makes six.
	EXPECT_EQ(Boxes(BackgroundTint()).Num(), 5);
	PressKey(EKeys::Up);
	Wait(0.5f);
	EXPECT_NE(Caption(TEXT("YES")), nullptr);
	EXPECT_EQ(Boxes(BackgroundTint()).Num(), 6);
}

TEST_F(MenuWidgetTest, HidingDuringTheFadeInShrinksBackFromWhereItStoodAndReportsOnce)
{
	int32 Hidden = 0;
	ShowMenu(Root, true);
	Menu->OnMenuHidden = FOnMenuHidden::CreateLambda(
	    [this, &Hidden]()
	    {
		    ++Hidden;
		    App().RemoveViewportWidgetContent(Menu.ToSharedRef());
	    });
	Frame();
	// About 0.35 of 0.5 s is 0.7 of the way, which the easing turns into roughly 1 - 2 * 0.3 * 0.3
	// = 0.82, so the menu is clearly visible but not yet full.
	Wait(0.35f);
	const float Reached = FadeAlpha();
	ASSERT_GT(Reached, 0.0f);
	ASSERT_LT(Reached, 1.0f);

	Menu->HideMenu();
	Frame();
	const float Shrinking = FadeAlpha();
	EXPECT_LT(Shrinking, Reached);
	// A second request while the menu is already shrinking must neither restart the shrinking nor
	// cause a second report.
	Menu->HideMenu();
	Frame();
	EXPECT_LT(FadeAlpha(), Shrinking);
	EXPECT_EQ(Hidden, 0);

	// Running back the 0.35 s already played takes about as long again, so the report is not due
	// after 0.25 s but has come after 0.4 s.
	Wait(0.25f);
	EXPECT_EQ(Hidden, 0);
	Wait(0.15f);
	EXPECT_EQ(Hidden, 1);
	EXPECT_EQ(Boxes(BackgroundTint()).Num(), 0);
	Wait(0.5f);
	EXPECT_EQ(Hidden, 1);

	// Shown again later, it fades in from scratch.
	App().AddViewportWidgetContent(Menu.ToSharedRef());
	Menu->BuildAndShowMenu();
	Wait(0.55f);
	EXPECT_EQ(FadeAlpha(), 1.0f);
	Menu->HideMenu();
	Wait(0.55f);
	EXPECT_EQ(Hidden, 2);
}

TEST_F(MenuWidgetTest, APressOnTheBackgroundDuringTheFadeInShowsTheMenuAtOnce)
{
	ShowMenu(Root, false);
	Wait(0.4f);
	// The fade has run for 0.1 of its 0.5 s. FadeAlpha also gives 0 if the panel is still outside
	// the screen, which satisfies this as well.
	ASSERT_LT(FadeAlpha(), 1.0f);
	// The point lies right of the left panel, which ends at 776 when shown, so the press hits no
	// entry there.
	EXPECT_TRUE(Click(FVector2D(1200.0f, 40.0f)));
	Frame();
	EXPECT_EQ(FadeAlpha(), 1.0f);
	EXPECT_FLOAT_EQ(LeftEntries()[0]->Position.X, ShownEntryLeft);
	EXPECT_EQ(App().GetKeyboardFocusedWidget(), Menu);
}

TEST_F(MenuWidgetTest, ALoneCustomWidgetGetsTheFocusAndKeepsIt)
{
	TSharedRef<SFocusProbe> Probe = SNew(SFocusProbe);
	FVehicleMenuItem& Controls = SVehicleMenuWidget::AddMenuItem(Root, FText::FromString(TEXT("CONTROLS")));
	SVehicleMenuWidget::AddCustomWidgetMenuItem(Controls.SubMenu, Probe);
	ShowFully(true);
	for (int32 Step = 0; Step < 4; ++Step)
	{
		PressKey(EKeys::Down);
	}
	Wait(0.5f);
	Sounds->Played.Empty();
	PressKey(EKeys::Enter);
	Wait(0.5f);
	EXPECT_EQ(Menu->CurrentMenu, (*Root)[4].SubMenu);
	EXPECT_EQ(App().GetKeyboardFocusedWidget(), Probe);
	// A sub-menu made of one custom widget draws no entry backgrounds at all, neither on the left
	// nor as a preview.
	EXPECT_EQ(Boxes(BackgroundTint()).Num(), 0);
	EXPECT_EQ(Caption(TEXT("CONTROLS")), nullptr);

	// Focus given to the menu itself is passed on to the probe, so the custom widget cannot lose
	// it this way.
	App().SetKeyboardFocus(Menu, EKeyboardFocusCause::SetDirectly);
	EXPECT_EQ(App().GetKeyboardFocusedWidget(), Probe);
	EXPECT_TRUE(PressKey(EKeys::Up));
	EXPECT_TRUE(PressKey(EKeys::Down));
	Frame();
	EXPECT_EQ(PlayedSounds(), SoundList({TEXT("MenuEnter")}));
	// The menu holds the joystick capture while it shows ordinary entries, but not while a custom
	// widget has the focus.
	EXPECT_EQ(App().GetJoystickCaptor(0), nullptr);
}

TEST_F(MenuWidgetTest, AnOpenConsoleTakesTheFocusOnceAndLetsClicksThrough)
{
	ShowFully(true);
	ASSERT_EQ(App().GetKeyboardFocusedWidget(), Menu);
	EXPECT_EQ(App().GetJoystickCaptor(0), Menu);
	const FVector2D Second = CentreOf(*LeftEntries()[1]);

	for (const FName State : {NAME_Typing, NAME_Open})
	{
		SCOPED_TRACE(*State.ToString());
		Viewport->ViewportConsole->FakeGotoState(State);
		Frame();
		EXPECT_EQ(App().GetKeyboardFocusedWidget(), App().GetGameViewport());
		// Once: taking the focus back by hand while the console stays open is left alone.
		App().SetKeyboardFocus(Menu, EKeyboardFocusCause::SetDirectly);
		Frame();
		EXPECT_EQ(App().GetKeyboardFocusedWidget(), Menu);

		// Had the menu taken this click, entry 1 would be lit and ItemChange played.
		Click(Second);
		Frame();
		EXPECT_EQ(LitHighlights(), TArray<int32>({0}));
		EXPECT_EQ(PlayedSounds().Num(), 0);

		// The focus is moved off the menu before the console closes; otherwise its return could
		// not be told from a focus that had never left.
		App().SetKeyboardFocus(App().GetGameViewport(), EKeyboardFocusCause::SetDirectly);
		Viewport->ViewportConsole->FakeGotoState(NAME_None);
		Frame();
		EXPECT_EQ(App().GetKeyboardFocusedWidget(), Menu);
		// The return also happens once: after the frame that noticed the closing, a focus set
		// elsewhere stays there.
		App().SetKeyboardFocus(App().GetGameViewport(), EKeyboardFocusCause::SetDirectly);
		Frame();
		EXPECT_EQ(App().GetKeyboardFocusedWidget(), App().GetGameViewport());
		// Puts the focus back on the menu, which the next console state and the part after the
		// loop start from.
		App().SetKeyboardFocus(Menu, EKeyboardFocusCause::SetDirectly);
	}

	// Without a game viewport the console counts as closed.
	Viewport->ViewportConsole->FakeGotoState(NAME_Open);
	// The console is open again at this point, yet the menu must keep its focus and accept the
	// click.
	GEngine->GameViewport = nullptr;
	Frame();
	EXPECT_EQ(App().GetKeyboardFocusedWidget(), Menu);
	EXPECT_TRUE(Click(Second));
	EXPECT_EQ(PlayedSounds(), SoundList({TEXT("ItemChange")}));
}

TEST_F(MenuWidgetTest, ACaptionFollowsItsEntrysTextButThePreviewKeepsTheTextItWasBuiltWith)
{
	ShowFully(true);
	PressKey(EKeys::Down);
	PressKey(EKeys::Down);
	Wait(0.5f);
	ASSERT_NE(Caption(TEXT("HIGH QUALITY")), nullptr);
	// This refers to the live entry inside the sub-menu's array, so changing its text reaches the
	// menu without any rebuild call.
	FVehicleMenuItem& Quality = (*(*Root)[2].SubMenu)[0];
	Quality.Text = FText::FromString(TEXT("LOW QUALITY"));
	Frame();
	EXPECT_NE(Caption(TEXT("HIGH QUALITY")), nullptr);

	// Entering builds the left panel from the entry, which now reads LOW QUALITY. From here a
	// change of text shows after a single frame.
	PressKey(EKeys::Enter);
	Wait(0.5f);
	EXPECT_NE(Caption(TEXT("LOW QUALITY")), nullptr);
	Quality.Text = FText::FromString(TEXT("HIGH QUALITY"));
	Frame();
	EXPECT_NE(Caption(TEXT("HIGH QUALITY")), nullptr);
	EXPECT_EQ(Caption(TEXT("LOW QUALITY")), nullptr);
}

TEST_F(MenuWidgetTest, WithoutAMenuNothingIsShownOrPlayed)
{
	ShowMenu(nullptr, true);
	Wait(1.0f);
	EXPECT_EQ(Boxes(BackgroundTint()).Num(), 0);
	EXPECT_EQ(PlayedSounds().Num(), 0);
	// Even with no entries to move between or confirm, the keys count as handled, and they stay
	// silent.
	EXPECT_TRUE(PressKey(EKeys::Down));
	EXPECT_TRUE(PressKey(EKeys::Enter));
	EXPECT_EQ(PlayedSounds().Num(), 0);
}

TEST_F(MenuWidgetTest, WithoutStyleAssetsTheMenuStillWorksInSilence)
{
	// Comes before the menu is shown, so that opening, moving and entering all run without the
	// assets.
	UseNoStyleAssets();
	ShowFully(true);
	EXPECT_NE(Caption(TEXT("PLAY SOLO")), nullptr);
	PressKey(EKeys::Down);
	PressKey(EKeys::Enter);
	Wait(0.5f);
	EXPECT_EQ(Menu->CurrentMenu, (*Root)[1].SubMenu);
	EXPECT_EQ(PlayedSounds().Num(), 0);
}
