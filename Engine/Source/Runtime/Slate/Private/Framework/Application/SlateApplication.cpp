/*
 * Owns the root of the widget tree, runs its frames and carries input to widgets. A frame
 * measures, ticks, measures again and paints into the element list. Input builds a path from the
 * root to a widget, by position, capture or focus, and offers the event from the deepest widget
 * upwards until one handles it; that reply may then change capture and focus. Paths are worked out
 * anew from the current layout for each search. Focus, capture and hover are held as weak
 * pointers, so they may expire between events. Create must come before other uses of the
 * singleton.
 */
#include "Framework/Application/SlateApplication.h"

#include "SlateGlobals.h"
#include "Styling/SlateSound.h"
#include "Widgets/SOverlay.h"
#include "Widgets/SViewport.h"

namespace
{
// Replies that keep moving focus on (A gives it to B, B back to A ...) stop after this many moves.
constexpr int32 MaxFocusChangeDepth = 16;

// Guards the indexing of JoystickCaptors: -1 and MaxUsers are both rejected.
bool IsValidUser(int32 UserIndex)
{
	return UserIndex >= 0 && UserIndex < FSlateApplication::MaxUsers;
}
} // namespace

// Set by Create and cleared by Shutdown; null outside that span.
FSlateApplication* FSlateApplication::CurrentApplication = nullptr;

void FSlateApplication::Create()
{
	check(CurrentApplication == nullptr);
	CurrentApplication = new FSlateApplication();
}

// Deleting null does nothing, so calling this without an application is harmless. The pointer is
// cleared after the destructor has run.
void FSlateApplication::Shutdown()
{
	delete CurrentApplication;
	CurrentApplication = nullptr;
}

// Nests the overlay in the root viewport; content added later becomes slots of that overlay. The
// root also serves as the game viewport from the start, so there is something to focus.
FSlateApplication::FSlateApplication()
    : Renderer(MakeShared<FSlateRenderer>()), SoundDevice(MakeShared<FNullSlateSoundDevice>()), RootViewport(SNew(SViewport)),
      ViewportOverlay(SNew(SOverlay))
{
	RootViewport->SetContent(ViewportOverlay);
	GameViewport = RootViewport;
}

FSlateApplication::~FSlateApplication() = default;

void FSlateApplication::AddViewportWidgetContent(const TSharedRef<SWidget>& ViewportContent, int32 ZOrder)
{
	ViewportOverlay->AddSlot(ZOrder)[ViewportContent];
}

void FSlateApplication::RemoveViewportWidgetContent(const TSharedRef<SWidget>& ViewportContent)
{
	ViewportOverlay->RemoveSlot(ViewportContent);
}

// If the game viewport is gone, Pin gives null and SetKeyboardFocus clears the focus instead.
void FSlateApplication::SetFocusToGameViewport()
{
	SetKeyboardFocus(GameViewport.Pin(), EKeyboardFocusCause::SetDirectly);
}

// Built anew from ViewportSize on each call, so a changed size counts from the next search or
// frame on.
FArrangedWidget FSlateApplication::MakeRootArrangement() const
{
	return FArrangedWidget(RootViewport, FGeometry::MakeRoot(ViewportSize));
}

void FSlateApplication::Tick(float DeltaTime)
{
	LastDeltaTime = DeltaTime;
	// Time moves on before anything else, so ticking and painting see the same moment.
	CurrentTime += DeltaTime;

	// Arranging children relies on desired sizes, so they must be measured before the first walk
	// through the tree.
	RootViewport->SlatePrepass();
	TickWidgetsRecursively(MakeRootArrangement());

	// Ticks may have changed content or sizes. Without a second measurement, painting would
	// arrange widgets by sizes from before the tick.
	RootViewport->SlatePrepass();
	// Clears the previous frame's elements just before painting, so the finished list stays
	// readable until the next Tick.
	DrawElements.ResetElementBuffers();
	const FArrangedWidget Root = MakeRootArrangement();
	RootViewport->Paint(FPaintArgs(CurrentTime, DeltaTime), Root.Geometry, Root.ClippingRect, DrawElements, 0, FWidgetStyle(), true);
}

// A widget ticks before its children are arranged, so children it adds or moves in its own Tick
// are already taken into account. Those filtered out by the arrangement are not ticked, nor is
// anything below them.
void FSlateApplication::TickWidgetsRecursively(const FArrangedWidget& Widget)
{
	Widget.Widget->Tick(Widget.Geometry, CurrentTime, LastDeltaTime);
	FArrangedChildren Children(EVisibility::Visible);
	Widget.Widget->ArrangeChildren(Widget.Geometry, Children);
	for (const FArrangedWidget& Child : Children)
	{
		TickWidgetsRecursively(Child);
	}
}

namespace
{
// Depth-first search that adds each widget on the way down and takes it off again when its subtree
// lacks the target. On success Path runs from the root to the target; on failure it is left as it
// was found.
bool SearchPath(const FArrangedWidget& Current, const SWidget& Target, TArray<FArrangedWidget>& Path)
{
	Path.Add(Current);
	if (&Current.Widget.Get() == &Target)
	{
		return true;
	}
	FArrangedChildren Children(EVisibility::Visible);
	Current.Widget->ArrangeChildren(Current.Geometry, Children);
	for (FArrangedWidget& Child : Children)
	{
		// Narrows the child's clipping to what its parent shows: a parent spanning 0 to 100 and a
		// child spanning 80 to 150 leave 80 to 100.
		Child.ClippingRect = Current.ClippingRect.IntersectionWith(Child.ClippingRect);
		if (SearchPath(Child, Target, Path))
		{
			return true;
		}
	}
	Path.Pop();
	return false;
}

// Finds the topmost widget under the point. A point outside the clipping rectangle rules out the
// whole subtree, since children are clipped to their parents.
bool SearchHit(const FArrangedWidget& Current, const FVector2D& Point, TArray<FArrangedWidget>& Path)
{
	if (!Current.ClippingRect.ContainsPoint(Point))
	{
		return false;
	}
	const EVisibility Visibility = Current.Widget->GetVisibility();
	// The widget is added before its own hit visibility is known, because a child may be hit even
	// where the widget itself can't be. Paths can therefore hold such ancestors, and mouse routing
	// has to skip them.
	Path.Add(Current);
	if (Visibility.AreChildrenHitTestVisible())
	{
		FArrangedChildren Children(EVisibility::Visible);
		Current.Widget->ArrangeChildren(Current.Geometry, Children);
		// Goes from last to first, because later children are painted over earlier ones and should
		// be hit first.
		for (int32 ChildIndex = Children.Num() - 1; ChildIndex >= 0; --ChildIndex)
		{
			FArrangedWidget& Child = Children[ChildIndex];
			Child.ClippingRect = Current.ClippingRect.IntersectionWith(Child.ClippingRect);
			if (SearchHit(Child, Point, Path))
			{
				return true;
			}
		}
	}
	// No child was hit, so the widget itself counts if it can. If not, it is taken off the path
	// and the caller goes on to the sibling behind it.
	if (Visibility.IsHitTestVisible())
	{
		return true;
	}
	Path.Pop();
	return false;
}
} // namespace

// Returns false with an empty path when the target isn't in the arranged tree, for instance after
// its removal.
bool FSlateApplication::FindPathToWidget(const SWidget& Target, TArray<FArrangedWidget>& OutPath) const
{
	OutPath.Reset();
	return SearchPath(MakeRootArrangement(), Target, OutPath);
}

void FSlateApplication::HitTest(const FVector2D& Point, TArray<FArrangedWidget>& OutPath) const
{
	OutPath.Reset();
	SearchHit(MakeRootArrangement(), Point, OutPath);
}

// Offers the event from the end of the path towards the root and stops at the first handled reply.
// Only that reply is applied; whatever an unhandled one asks for is dropped. With bOnlyHitTestable
// set, widgets that can't be hit are passed over but their parents still get a turn.
template <typename HandlerType>
bool FSlateApplication::RouteBubbling(const TArray<FArrangedWidget>& Path, int32 UserIndex, bool bOnlyHitTestable, HandlerType Handler)
{
	for (int32 PathIndex = Path.Num() - 1; PathIndex >= 0; --PathIndex)
	{
		const FArrangedWidget& Arranged = Path[PathIndex];
		if (bOnlyHitTestable && !Arranged.Widget->GetVisibility().IsHitTestVisible())
		{
			continue;
		}
		const FReply Reply = Handler(Arranged.Widget.Get(), Arranged.Geometry);
		if (Reply.IsEventHandled())
		{
			ApplyReply(Reply, UserIndex);
			return true;
		}
	}
	return false;
}

// Release comes before capture, so a reply asking for both ends with the new captor. Focus comes
// last because it calls widgets, whose replies come back through here; what they capture must not
// be overwritten by this reply.
void FSlateApplication::ApplyReply(const FReply& Reply, int32 UserIndex)
{
	if (Reply.ShouldReleaseMouse())
	{
		MouseCaptor.Reset();
	}
	if (Reply.GetMouseCaptor().IsValid())
	{
		MouseCaptor = Reply.GetMouseCaptor();
	}
	if (Reply.ShouldReleaseJoystick() || Reply.GetJoystickCaptor().IsValid())
	{
		// Empty when the reply only releases, so the same assignment serves to capture and to
		// release.
		const TWeakPtr<SWidget> NewCaptor = Reply.GetJoystickCaptor();
		if (Reply.AffectsAllJoysticks())
		{
			for (TWeakPtr<SWidget>& Captor : JoystickCaptors)
			{
				Captor = NewCaptor;
			}
		}
		else if (IsValidUser(UserIndex))
		{
			JoystickCaptors[UserIndex] = NewCaptor;
		}
	}
	if (Reply.GetFocusRecipient().IsValid())
	{
		SetKeyboardFocus(Reply.GetFocusRecipient(), Reply.GetFocusCause());
	}
}

// Returns false when nothing has focus or the focused widget is no longer in the tree. Otherwise
// ancestors get their turn too, whether or not they can be hit by the mouse.
template <typename HandlerType>
bool FSlateApplication::RouteToFocused(int32 UserIndex, HandlerType Handler)
{
	TArray<FArrangedWidget> Path;
	const TSharedPtr<SWidget> Focused = FocusedWidget.Pin();
	if (!Focused.IsValid() || !FindPathToWidget(*Focused, Path))
	{
		return false;
	}
	return RouteBubbling(Path, UserIndex, false, Handler);
}

bool FSlateApplication::ProcessKeyDownEvent(const FKeyboardEvent& InKeyboardEvent)
{
	return RouteToFocused(InKeyboardEvent.GetUserIndex(), [&InKeyboardEvent](SWidget& Widget, const FGeometry& Geometry)
	                      { return Widget.OnKeyDown(Geometry, InKeyboardEvent); });
}

bool FSlateApplication::ProcessKeyUpEvent(const FKeyboardEvent& InKeyboardEvent)
{
	return RouteToFocused(InKeyboardEvent.GetUserIndex(), [&InKeyboardEvent](SWidget& Widget, const FGeometry& Geometry)
	                      { return Widget.OnKeyUp(Geometry, InKeyboardEvent); });
}

bool FSlateApplication::ProcessKeyCharEvent(const FCharacterEvent& InCharacterEvent)
{
	return RouteToFocused(InCharacterEvent.GetUserIndex(), [&InCharacterEvent](SWidget& Widget, const FGeometry& Geometry)
	                      { return Widget.OnKeyChar(Geometry, InCharacterEvent); });
}

bool FSlateApplication::RouteMouse(const FPointerEvent& MouseEvent, FReply (SWidget::*Handler)(const FGeometry&, const FPointerEvent&))
{
	CursorPos = MouseEvent.GetScreenSpacePosition();
	const auto Call = [&MouseEvent, Handler](SWidget& Widget, const FGeometry& Geometry)
	{ return (Widget.*Handler)(Geometry, MouseEvent); };
	TArray<FArrangedWidget> Path;
	const TSharedPtr<SWidget> Captor = MouseCaptor.Pin();
	// A captor that has left the tree is passed over, and the event goes by position instead.
	if (Captor.IsValid() && FindPathToWidget(*Captor, Path))
	{
		// The path was needed for the captor's geometry. Cutting it to the last entry gives the
		// event to the captor alone, with no bubbling to its parents.
		const FArrangedWidget Leaf = Path.Last();
		Path.Reset();
		Path.Add(Leaf);
		return RouteBubbling(Path, MouseEvent.GetUserIndex(), false, Call);
	}
	HitTest(CursorPos, Path);
	return RouteBubbling(Path, MouseEvent.GetUserIndex(), true, Call);
}

bool FSlateApplication::ProcessMouseButtonDownEvent(const FPointerEvent& MouseEvent)
{
	const TSharedPtr<SWidget> FocusBefore = FocusedWidget.Pin();
	const bool bHandled = RouteMouse(MouseEvent, &SWidget::OnMouseButtonDown);
	// If the handler or its reply moved the focus, that choice stands. Otherwise the deepest
	// focusable widget under the cursor gets it, even if the click was handled. The second hit
	// test is needed because the handler may have changed the tree.
	if (FocusedWidget.Pin() == FocusBefore)
	{
		TArray<FArrangedWidget> Path;
		HitTest(MouseEvent.GetScreenSpacePosition(), Path);
		for (int32 PathIndex = Path.Num() - 1; PathIndex >= 0; --PathIndex)
		{
			if (Path[PathIndex].Widget->SupportsKeyboardFocus())
			{
				SetKeyboardFocus(Path[PathIndex].Widget, EKeyboardFocusCause::Mouse);
				break;
			}
		}
	}
	return bHandled;
}

bool FSlateApplication::ProcessMouseButtonUpEvent(const FPointerEvent& MouseEvent)
{
	return RouteMouse(MouseEvent, &SWidget::OnMouseButtonUp);
}

bool FSlateApplication::ProcessMouseButtonDoubleClickEvent(const FPointerEvent& MouseEvent)
{
	return RouteMouse(MouseEvent, &SWidget::OnMouseButtonDoubleClick);
}

bool FSlateApplication::ProcessMouseWheelEvent(const FPointerEvent& MouseEvent)
{
	return RouteMouse(MouseEvent, &SWidget::OnMouseWheel);
}

bool FSlateApplication::ProcessMouseMoveEvent(const FPointerEvent& MouseEvent)
{
	TArray<FArrangedWidget> HitPath;
	HitTest(MouseEvent.GetScreenSpacePosition(), HitPath);
	// Hover follows what lies under the cursor even while another widget holds the capture. It is
	// updated first, so a widget gets its enter event before its first move.
	UpdateHover(HitPath, MouseEvent);
	return RouteMouse(MouseEvent, &SWidget::OnMouseMove);
}

// Compares the old hover list with the new path. Going from A, B to A, C, B is told that the mouse
// left and C that it entered, while A hears nothing. Leave events go out before enter events.
void FSlateApplication::UpdateHover(const TArray<FArrangedWidget>& HitPath, const FPointerEvent& MouseEvent)
{
	TArray<TWeakPtr<SWidget>> NowHovered;
	for (const FArrangedWidget& Arranged : HitPath)
	{
		if (Arranged.Widget->GetVisibility().IsHitTestVisible())
		{
			NowHovered.Add(TWeakPtr<SWidget>(Arranged.Widget));
		}
	}
	// An expired entry pins to null and so can't match a live widget.
	const auto Contains = [](const TArray<TWeakPtr<SWidget>>& List, const SWidget* Widget)
	{ return List.ContainsByPredicate([Widget](const TWeakPtr<SWidget>& Entry) { return Entry.Pin().Get() == Widget; }); };
	for (const TWeakPtr<SWidget>& Entry : HoveredWidgets)
	{
		const TSharedPtr<SWidget> Widget = Entry.Pin();
		if (Widget.IsValid() && !Contains(NowHovered, Widget.Get()))
		{
			Widget->SetHovered(false);
			Widget->OnMouseLeave(MouseEvent);
		}
	}
	for (const FArrangedWidget& Arranged : HitPath)
	{
		if (Arranged.Widget->GetVisibility().IsHitTestVisible() && !Contains(HoveredWidgets, &Arranged.Widget.Get()))
		{
			Arranged.Widget->SetHovered(true);
			Arranged.Widget->OnMouseEnter(Arranged.Geometry, MouseEvent);
		}
	}
	// Replaced at the end, since both loops above compare against the old list.
	HoveredWidgets = NowHovered;
}

// A captor found in the tree comes first, then the focused widget. Unlike a mouse captor, a
// joystick captor passes unhandled events on to its parents. A user index out of range has no
// captor and goes straight to the focus.
bool FSlateApplication::RouteController(const FControllerEvent& ControllerEvent,
                                        FReply (SWidget::*Handler)(const FGeometry&, const FControllerEvent&))
{
	const auto Call = [&ControllerEvent, Handler](SWidget& Widget, const FGeometry& Geometry)
	{ return (Widget.*Handler)(Geometry, ControllerEvent); };
	const int32 UserIndex = ControllerEvent.GetUserIndex();
	TArray<FArrangedWidget> Path;
	const TSharedPtr<SWidget> Captor = GetJoystickCaptor(UserIndex);
	if (Captor.IsValid() && FindPathToWidget(*Captor, Path))
	{
		return RouteBubbling(Path, UserIndex, false, Call);
	}
	return RouteToFocused(UserIndex, Call);
}

bool FSlateApplication::ProcessControllerButtonPressedEvent(const FControllerEvent& ControllerEvent)
{
	return RouteController(ControllerEvent, &SWidget::OnControllerButtonPressed);
}

bool FSlateApplication::ProcessControllerButtonReleasedEvent(const FControllerEvent& ControllerEvent)
{
	return RouteController(ControllerEvent, &SWidget::OnControllerButtonReleased);
}

bool FSlateApplication::ProcessControllerAnalogValueChangedEvent(const FControllerEvent& ControllerEvent)
{
	return RouteController(ControllerEvent, &SWidget::OnControllerAnalogValueChanged);
}

// A null widget clears the focus and counts as success. False means the target isn't in the tree,
// nothing on its path takes focus, or the limit on nested changes was reached; the current focus
// then stays.
bool FSlateApplication::SetKeyboardFocus(const TSharedPtr<SWidget>& OptionalWidgetToFocus, EKeyboardFocusCause::Type ReasonFocusIsChanging)
{
	if (!OptionalWidgetToFocus.IsValid())
	{
		ClearKeyboardFocus(ReasonFocusIsChanging);
		return true;
	}
	TArray<FArrangedWidget> Path;
	if (!FindPathToWidget(*OptionalWidgetToFocus, Path))
	{
		return false;
	}
	// Climbs to the nearest ancestor that takes focus, so asking for a caption inside a button can
	// focus the button.
	while (Path.Num() > 0 && !Path.Last().Widget->SupportsKeyboardFocus())
	{
		Path.Pop();
	}
	if (Path.Num() == 0)
	{
		return false;
	}
	const FArrangedWidget NewFocus = Path.Last();
	const TSharedPtr<SWidget> OldFocus = FocusedWidget.Pin();
	// No events when the focus stays put, which also ends a chain in which a widget's reply asks
	// for focus on itself.
	if (OldFocus.Get() == &NewFocus.Widget.Get())
	{
		return true;
	}
	if (FocusChangeDepth >= MaxFocusChangeDepth)
	{
		UE_LOG(LogSlate, Warning, TEXT("Keyboard focus keeps moving on; leaving it on %s"),
		       OldFocus.IsValid() ? *OldFocus->GetTypeAsString() : TEXT("nothing"));
		return false;
	}
	++FocusChangeDepth;
	// Set before either widget is told, so a handler asking HasKeyboardFocus gets the new state.
	FocusedWidget = NewFocus.Widget;
	const FKeyboardFocusEvent FocusEvent(ReasonFocusIsChanging);
	if (OldFocus.IsValid())
	{
		OldFocus->OnKeyboardFocusLost(FocusEvent);
	}
	// The reply may ask for focus elsewhere and lead back into this method, which is what
	// FocusChangeDepth counts. Joystick capture in such a reply goes to user 0 unless it covers
	// all joysticks.
	ApplyReply(NewFocus.Widget->OnKeyboardFocusReceived(NewFocus.Geometry, FocusEvent), 0);
	--FocusChangeDepth;
	return true;
}

void FSlateApplication::ClearKeyboardFocus(EKeyboardFocusCause::Type ReasonFocusIsChanging)
{
	const TSharedPtr<SWidget> OldFocus = FocusedWidget.Pin();
	// Cleared before the old widget is told, so its handler sees no focus, and a focus it sets
	// itself is not wiped afterwards.
	FocusedWidget.Reset();
	if (OldFocus.IsValid())
	{
		OldFocus->OnKeyboardFocusLost(FKeyboardFocusEvent(ReasonFocusIsChanging));
	}
}

bool FSlateApplication::HasKeyboardFocus(const TSharedPtr<const SWidget>& Widget) const
{
	// Without the validity test, a null widget would equal an empty focus and count as focused.
	return Widget.IsValid() && FocusedWidget.Pin().Get() == Widget.Get();
}

TSharedPtr<SWidget> FSlateApplication::GetJoystickCaptor(int32 UserIndex) const
{
	// Null for a user out of range as well as for a captor that no longer exists, so callers need
	// just one test.
	return IsValidUser(UserIndex) ? JoystickCaptors[UserIndex].Pin() : TSharedPtr<SWidget>();
}

// Releases this user's capture alone; an index out of range is ignored.
void FSlateApplication::ReleaseJoystickCapture(int32 UserIndex)
{
	if (IsValidUser(UserIndex))
	{
		JoystickCaptors[UserIndex].Reset();
	}
}

// The constructor sets SoundDevice to an FNullSlateSoundDevice, so there is a device to call from
// the start.
void FSlateApplication::PlaySound(const FSlateSound& SoundToPlay, int32 UserIndex) const
{
	SoundDevice->PlaySound(SoundToPlay, UserIndex);
}

float FSlateApplication::GetSoundDuration(const FSlateSound& Sound) const
{
	return SoundDevice->GetSoundDuration(Sound);
}
