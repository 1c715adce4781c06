/*
 * Checks how the application routes mouse, key, gamepad and focus events through a widget tree.
 * Probes nested or placed side by side write to one shared log, so a test can compare both who got
 * an event and in which order. A probe's answer, fixed by a flag or computed by MakeReply, decides
 * whether the event travels on and whether focus or capture changes. Tests run a frame after
 * adding widgets and before sending events, and often empty the log so that set-up events don't
 * count.
 */
#include "SlateTestFixture.h"

namespace
{
// A widget that logs every event it gets as "<Name>.<Event>" and answers with the reply its test gives it.
class SProbe : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SProbe) : _Log(nullptr), _Handles(false), _Focusable(false) {}
	SLATE_ARGUMENT(FString, Name)
	SLATE_ARGUMENT(TArray<FString>*, Log)
	SLATE_ARGUMENT(bool, Handles)
	SLATE_ARGUMENT(bool, Focusable)
	SLATE_DEFAULT_SLOT(FArguments, Content)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs)
	{
		Name = InArgs._Name;
		Log = InArgs._Log;
		bHandles = InArgs._Handles;
		bFocusable = InArgs._Focusable;
		ChildSlot[InArgs._Content.Widget];
	}

	// Replaces the plain handled or unhandled reply.
	TFunction<FReply()> MakeReply;
	// Overwritten on both gain and loss of focus, so the cause can be read from the widget that
	// lost it as well.
	FKeyboardFocusEvent LastFocusEvent = FKeyboardFocusEvent(EKeyboardFocusCause::Cleared);

	bool SupportsKeyboardFocus() const override { return bFocusable; }
	FReply OnMouseButtonDown(const FGeometry&, const FPointerEvent&) override { return Answer(TEXT("MouseDown")); }
	FReply OnMouseButtonUp(const FGeometry&, const FPointerEvent&) override { return Answer(TEXT("MouseUp")); }
	FReply OnMouseMove(const FGeometry&, const FPointerEvent&) override { return Answer(TEXT("MouseMove")); }
	// Enter and leave have no reply, so they are logged without consulting MakeReply.
	void OnMouseEnter(const FGeometry&, const FPointerEvent&) override { Record(TEXT("Enter")); }
	void OnMouseLeave(const FPointerEvent&) override { Record(TEXT("Leave")); }
	FReply OnKeyDown(const FGeometry&, const FKeyboardEvent& Event) override
	{
		return Answer(TEXT("KeyDown ") + Event.GetKey().ToString());
	}
	FReply OnControllerButtonPressed(const FGeometry&, const FControllerEvent& Event) override
	{
		return Answer(TEXT("Pad ") + Event.GetEffectingButton().ToString());
	}
	FReply OnKeyboardFocusReceived(const FGeometry&, const FKeyboardFocusEvent& Event) override
	{
		LastFocusEvent = Event;
		return Answer(TEXT("FocusIn"));
	}
	void OnKeyboardFocusLost(const FKeyboardFocusEvent& Event) override
	{
		LastFocusEvent = Event;
		Record(TEXT("FocusOut"));
	}

private:
	void Record(const FString& Event)
	{
		if (Log != nullptr)
		{
			Log->Add(Name + TEXT(".") + Event);
		}
	}
	// Logs first, then answers; MakeReply, when set, wins over bHandles. It runs for every event
	// that has a reply, FocusIn included, so a reply that moves focus or captures also takes
	// effect when the probe gains focus.
	FReply Answer(const FString& Event)
	{
		Record(Event);
		if (MakeReply)
		{
			return MakeReply();
		}
		return bHandles ? FReply::Handled() : FReply::Unhandled();
	}

	FString Name;
	// Not owned: the array must outlive the probe. With null, nothing is logged.
	TArray<FString>* Log = nullptr;
	bool bHandles = false;
	bool bFocusable = false;
};

// What reaches the game through the viewport widget.
class FRecordingViewport : public ISlateViewport
{
public:
	// Handles what it gets, so a press that reaches the game counts as handled for the caller.
	FReply OnMouseButtonDown(const FGeometry&, const FPointerEvent&) override
	{
		Log.Add(TEXT("Game.MouseDown"));
		return FReply::Handled();
	}
	FReply OnKeyDown(const FGeometry&, const FKeyboardEvent& Event) override
	{
		Log.Add(TEXT("Game.KeyDown ") + Event.GetKey().ToString());
		return FReply::Handled();
	}

	TArray<FString> Log;
};

class InputTest : public SlateTest
{
protected:
	// The content is passed in ready made, so a tree is built from the innermost probe outwards.
	TSharedRef<SProbe> Probe(const TCHAR* Name, bool bHandles, bool bFocusable,
	                         const TSharedRef<SWidget>& Content = SNullWidget::NullWidget)
	{
		return SNew(SProbe).Name(Name).Log(&Log).Handles(bHandles).Focusable(bFocusable)[Content];
	}

	TArray<FString> Log;
};

TEST_F(InputTest, AMousePressGoesToTheDeepestWidgetAndBubblesUntilHandled)
{
	TSharedRef<SProbe> Inner = Probe(TEXT("Inner"), false, false);
	// The padding leaves a ring 10 wide that belongs to Middle but not to Inner, which the press
	// at (5, 5) hits.
	TSharedRef<SProbe> Middle = Probe(TEXT("Middle"), true, false, SNew(SBox).Padding(10.0f)[Inner]);
	App().AddViewportWidgetContent(Probe(TEXT("Outer"), true, false, Middle));
	Frame();

	EXPECT_TRUE(App().ProcessMouseButtonDownEvent(MouseAt(FVector2D(400.0f, 300.0f))));
	// Outer would handle the press too, but Middle does so first and the bubbling ends there.
	EXPECT_EQ(Log, (TArray<FString>{TEXT("Inner.MouseDown"), TEXT("Middle.MouseDown")}));

	Log.Reset();
	EXPECT_TRUE(App().ProcessMouseButtonDownEvent(MouseAt(FVector2D(5.0f, 5.0f))));
	EXPECT_EQ(Log, (TArray<FString>{TEXT("Middle.MouseDown")}));
}

TEST_F(InputTest, AnUnhandledPressReachesTheGameViewport)
{
	const TSharedRef<FRecordingViewport> Game = MakeShared<FRecordingViewport>();
	App().GetRootViewport()->SetViewportInterface(Game);
	App().AddViewportWidgetContent(Probe(TEXT("Menu"), false, false));
	Frame();
	EXPECT_TRUE(App().ProcessMouseButtonDownEvent(MouseAt(FVector2D(100.0f, 100.0f))));
	// Menu is asked first and declines; only then does the press go on to the game.
	EXPECT_EQ(Log, (TArray<FString>{TEXT("Menu.MouseDown")}));
	EXPECT_EQ(Game->Log, (TArray<FString>{TEXT("Game.MouseDown")}));
}

TEST_F(InputTest, HitTestVisibilityDecidesWhoTakesTheClick)
{
	struct FCase
	{
		EVisibility FrontVisibility;
		TArray<FString> Expected;
	};
	// Front and FrontChild both decline, yet Back gets nothing in the first two cases: a press
	// bubbles to parents, not to a sibling slot behind. SelfHitTestInvisible takes out Front
	// alone, while HitTestInvisible and Hidden take out its child as well, so the press falls to
	// Back.
	const FCase Cases[] = {
	    {EVisibility::Visible, {TEXT("FrontChild.MouseDown"), TEXT("Front.MouseDown")}},
	    {EVisibility::SelfHitTestInvisible, {TEXT("FrontChild.MouseDown")}},
	    {EVisibility::HitTestInvisible, {TEXT("Back.MouseDown")}},
	    {EVisibility::Hidden, {TEXT("Back.MouseDown")}},
	};
	for (const FCase& Case : Cases)
	{
		TSharedRef<SProbe> Front = Probe(TEXT("Front"), false, false, Probe(TEXT("FrontChild"), false, false));
		Front->SetVisibility(Case.FrontVisibility);
		TSharedRef<SOverlay> Stack = SNew(SOverlay) + SOverlay::Slot()[Probe(TEXT("Back"), true, false)] + SOverlay::Slot()[Front];
		App().AddViewportWidgetContent(Stack);
		Frame();
		Log.Reset();
		App().ProcessMouseButtonDownEvent(MouseAt(FVector2D(10.0f, 10.0f)));
		EXPECT_EQ(Log, Case.Expected) << "front " << *Case.FrontVisibility.ToString();
		// Without this the next case's stack would share the viewport with this one.
		App().RemoveViewportWidgetContent(Stack);
	}
}

TEST_F(InputTest, KeysFollowTheFocusPathAndReportWhetherTheyWereHandled)
{
	TSharedRef<SProbe> Leaf = Probe(TEXT("Leaf"), false, true);
	TSharedRef<SProbe> Handler = Probe(TEXT("Handler"), true, false, Leaf);
	App().AddViewportWidgetContent(Probe(TEXT("Parent"), false, false, Handler));
	Frame();
	// Nothing has focus yet, so there is no path for the key to follow.
	EXPECT_FALSE(App().ProcessKeyDownEvent(Key(EKeys::Enter)));
	EXPECT_EQ(Log.Num(), 0);

	ASSERT_TRUE(App().SetKeyboardFocus(Leaf));
	EXPECT_TRUE(Leaf->HasKeyboardFocus());
	Log.Reset();
	EXPECT_TRUE(App().ProcessKeyDownEvent(Key(EKeys::Enter)));
	EXPECT_EQ(Log, (TArray<FString>{TEXT("Leaf.KeyDown Enter"), TEXT("Handler.KeyDown Enter")}));

	// Handler now declines, so the key climbs on to Parent, and with nobody handling it the call
	// returns false.
	Handler->MakeReply = []() { return FReply::Unhandled(); };
	Log.Reset();
	EXPECT_FALSE(App().ProcessKeyDownEvent(Key(EKeys::Escape)));
	EXPECT_EQ(Log, (TArray<FString>{TEXT("Leaf.KeyDown Escape"), TEXT("Handler.KeyDown Escape"), TEXT("Parent.KeyDown Escape")}));
}

TEST_F(InputTest, AReplyThatSetsFocusMovesItWithItsCause)
{
	TSharedRef<SProbe> First = Probe(TEXT("First"), true, true);
	TSharedRef<SProbe> Second = Probe(TEXT("Second"), false, true);
	App().AddViewportWidgetContent(SNew(SVerticalBox) + SVerticalBox::Slot()[First] + SVerticalBox::Slot()[Second]);
	Frame();
	ASSERT_TRUE(App().SetKeyboardFocus(First));
	// Set only after First has gained focus: FocusIn also runs MakeReply and would have passed the
	// focus to Second at once.
	First->MakeReply = [&Second]() { return FReply::Handled().SetKeyboardFocus(Second, EKeyboardFocusCause::Keyboard); };
	Log.Reset();

	EXPECT_TRUE(App().ProcessKeyDownEvent(Key(EKeys::Down)));
	// The reply is applied after the key handler returns, so the key comes first, then the loss,
	// then the gain. Both sides are told the cause given in the reply.
	EXPECT_EQ(Log, (TArray<FString>{TEXT("First.KeyDown Down"), TEXT("First.FocusOut"), TEXT("Second.FocusIn")}));
	EXPECT_TRUE(Second->HasKeyboardFocus());
	EXPECT_EQ(Second->LastFocusEvent.GetCause(), EKeyboardFocusCause::Keyboard);
	EXPECT_EQ(First->LastFocusEvent.GetCause(), EKeyboardFocusCause::Keyboard);
}

TEST_F(InputTest, FocusGoesToTheNearestWidgetThatTakesIt)
{
	TSharedRef<SProbe> Child = Probe(TEXT("Child"), false, false);
	TSharedRef<SProbe> Parent = Probe(TEXT("Parent"), false, true, Child);
	App().AddViewportWidgetContent(Parent);
	Frame();
	// Child can't take focus, so its parent gets it and the call still succeeds.
	EXPECT_TRUE(App().SetKeyboardFocus(Child));
	EXPECT_EQ(App().GetKeyboardFocusedWidget(), TSharedPtr<SWidget>(Parent));

	// Never added to the viewport, so focusing it fails and Parent keeps the focus.
	const TSharedRef<SProbe> Elsewhere = Probe(TEXT("Elsewhere"), false, true);
	EXPECT_FALSE(App().SetKeyboardFocus(Elsewhere));
	EXPECT_TRUE(Parent->HasKeyboardFocus());

	App().ClearKeyboardFocus();
	EXPECT_FALSE(App().GetKeyboardFocusedWidget().IsValid());
	EXPECT_EQ(Parent->LastFocusEvent.GetCause(), EKeyboardFocusCause::Cleared);
}

TEST_F(InputTest, APressFocusesTheDeepestFocusableWidgetUnderTheMouseUnlessItsReplyFocusesAnother)
{
	TSharedRef<SProbe> Target = Probe(TEXT("Target"), false, true);
	TSharedRef<SProbe> Button = Probe(TEXT("Button"), true, true);
	TSharedRef<SProbe> Panel =
	    Probe(TEXT("Panel"), false, true, SNew(SHorizontalBox) + SHorizontalBox::Slot()[Button] + SHorizontalBox::Slot()[Target]);
	App().AddViewportWidgetContent(Panel);
	Frame();

	// The press lands in the left slot, on Button. Panel is focusable too but lies further up, so
	// Button gets the focus, with Mouse as the cause.
	App().ProcessMouseButtonDownEvent(MouseAt(FVector2D(100.0f, 100.0f)));
	EXPECT_TRUE(Button->HasKeyboardFocus());
	EXPECT_EQ(Button->LastFocusEvent.GetCause(), EKeyboardFocusCause::Mouse);

	// Target's focus now comes from the reply, which wins over focusing the pressed widget; with
	// no cause named it is SetDirectly.
	Button->MakeReply = [&Target]() { return FReply::Handled().SetKeyboardFocus(Target); };
	App().ProcessMouseButtonDownEvent(MouseAt(FVector2D(100.0f, 100.0f)));
	EXPECT_TRUE(Target->HasKeyboardFocus());
	EXPECT_EQ(Target->LastFocusEvent.GetCause(), EKeyboardFocusCause::SetDirectly);
}

TEST_F(InputTest, TheJoystickCaptorGetsGamepadEventsBeforeTheFocusPath)
{
	TSharedRef<SProbe> Captor = Probe(TEXT("Captor"), true, true);
	TSharedRef<SProbe> Focused = Probe(TEXT("Focused"), true, true);
	// Captured by reference on purpose to keep: a copy of the shared reference inside the probe's
	// own MakeReply would keep the probe alive for ever.
	Captor->MakeReply = [&Captor]() { return FReply::Handled().CaptureJoystick(Captor); };
	App().AddViewportWidgetContent(SNew(SVerticalBox) + SVerticalBox::Slot()[Captor] + SVerticalBox::Slot()[Focused]);
	Frame();
	// Gaining focus runs MakeReply, and that reply captures the joystick. Moving focus to Focused
	// afterwards leaves the capture in place, as the assertion below checks.
	App().SetKeyboardFocus(Captor);
	App().SetKeyboardFocus(Focused);
	ASSERT_EQ(App().GetJoystickCaptor(0), TSharedPtr<SWidget>(Captor));
	Log.Reset();

	EXPECT_TRUE(App().ProcessControllerButtonPressedEvent(Button(EKeys::Gamepad_FaceButton_Bottom)));
	// The capture belongs to index 0, so the same button sent with 1 goes along the focus path to
	// Focused.
	EXPECT_TRUE(App().ProcessControllerButtonPressedEvent(Button(EKeys::Gamepad_FaceButton_Bottom, 1)));
	EXPECT_EQ(Log, (TArray<FString>{TEXT("Captor.Pad Gamepad_FaceButton_Bottom"), TEXT("Focused.Pad Gamepad_FaceButton_Bottom")}));

	// The press that brings the release still goes to Captor; the log is emptied after it, and the
	// next press reaches Focused.
	Captor->MakeReply = []() { return FReply::Handled().ReleaseJoystickCapture(); };
	App().ProcessControllerButtonPressedEvent(Button(EKeys::Gamepad_DPad_Up));
	Log.Reset();
	App().ProcessControllerButtonPressedEvent(Button(EKeys::Gamepad_DPad_Up));
	EXPECT_EQ(Log, (TArray<FString>{TEXT("Focused.Pad Gamepad_DPad_Up")}));
	EXPECT_FALSE(App().GetJoystickCaptor(0).IsValid());
}

TEST_F(InputTest, TheMouseCaptorGetsMouseEventsWhereverTheMouseIs)
{
	TSharedRef<SProbe> Grabber = Probe(TEXT("Grabber"), true, false);
	Grabber->MakeReply = [&Grabber]() { return FReply::Handled().CaptureMouse(Grabber); };
	App().AddViewportWidgetContent(SNew(SHorizontalBox) + SHorizontalBox::Slot()[Grabber] +
	                               SHorizontalBox::Slot()[Probe(TEXT("Other"), true, false)]);
	Frame();
	App().ProcessMouseButtonDownEvent(MouseAt(FVector2D(100.0f, 100.0f)));
	ASSERT_TRUE(App().HasMouseCapture());

	// Swapped after the capture is made, so the coming button up ends it.
	Grabber->MakeReply = []() { return FReply::Handled().ReleaseMouseCapture(); };
	Log.Reset();
	// The mouse is over Other by now, but the captor still gets the button up. Its reply releases
	// the capture, and the press that follows goes to Other by position.
	App().ProcessMouseButtonUpEvent(MouseAt(FVector2D(700.0f, 100.0f)));
	App().ProcessMouseButtonDownEvent(MouseAt(FVector2D(700.0f, 100.0f)));
	EXPECT_EQ(Log, (TArray<FString>{TEXT("Grabber.MouseUp"), TEXT("Other.MouseDown")}));
}

TEST_F(InputTest, MovingTheMouseEntersAndLeavesWidgets)
{
	TSharedRef<SProbe> Left = Probe(TEXT("Left"), false, false);
	TSharedRef<SProbe> Right = Probe(TEXT("Right"), false, false);
	App().AddViewportWidgetContent(SNew(SHorizontalBox) + SHorizontalBox::Slot()[Left] + SHorizontalBox::Slot()[Right]);
	Frame();
	// The first move puts the mouse over Left, so that the second one has a widget to leave.
	App().ProcessMouseMoveEvent(MouseAt(FVector2D(100.0f, 100.0f)));
	EXPECT_TRUE(Left->IsHovered());
	Log.Reset();
	App().ProcessMouseMoveEvent(MouseAt(FVector2D(700.0f, 100.0f)));
	// Hover changes are sent before the move itself: Left is told it was left, Right that it was
	// entered, and only Right gets the move.
	EXPECT_EQ(Log, (TArray<FString>{TEXT("Left.Leave"), TEXT("Right.Enter"), TEXT("Right.MouseMove")}));
	EXPECT_FALSE(Left->IsHovered());
	EXPECT_TRUE(Right->IsHovered());
}

TEST_F(InputTest, SetFocusToGameViewportSendsKeysToTheGame)
{
	const TSharedRef<FRecordingViewport> Game = MakeShared<FRecordingViewport>();
	App().GetRootViewport()->SetViewportInterface(Game);
	TSharedRef<SProbe> Menu = Probe(TEXT("Menu"), true, true);
	App().AddViewportWidgetContent(Menu);
	Frame();
	App().SetKeyboardFocus(Menu);
	// Menu handles this key, so it stops there and the game does not see it.
	App().ProcessKeyDownEvent(Key(EKeys::Up));
	App().SetFocusToGameViewport();
	App().ProcessKeyDownEvent(Key(EKeys::Up));
	// The log was not emptied here, so it starts with the FocusIn from set-up. The second Up is
	// missing because Menu had lost the focus by then; the game's log holds it instead.
	EXPECT_EQ(Log, (TArray<FString>{TEXT("Menu.FocusIn"), TEXT("Menu.KeyDown Up"), TEXT("Menu.FocusOut")}));
	EXPECT_EQ(Game->Log, (TArray<FString>{TEXT("Game.KeyDown Up")}));
}
} // namespace
