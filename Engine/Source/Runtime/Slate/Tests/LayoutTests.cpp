/*
 * Checks where layout panels put their children, and how tint, visibility, clipping and z-order
 * reach the painted result. A test builds a widget tree from named brushes, puts it in the
 * viewport, runs a frame and compares the painted boxes with rectangles worked out for an 800 by
 * 600 viewport. The boxes are those of the last frame, so a changed padding, visibility or widget
 * lifetime needs another Frame before it can be checked.
 */
#include "SlateTestFixture.h"

namespace
{
class LayoutTest : public SlateTest
{
protected:
	// An image of the named brush at a fixed size.
	TSharedRef<SWidget> Sized(const TCHAR* Name, float Width, float Height)
	{
		// The overrides set only the desired size. A slot that fills still stretches the box,
		// which is why a 20 high child is expected to paint 600 high in a horizontal box.
		return SNew(SBox).WidthOverride(Width).HeightOverride(Height)[SNew(SImage).Image(Brush(Name))];
	}

	void Show(const TSharedRef<SWidget>& Content)
	{
		// Content adds up: an earlier widget stays in the viewport until it is removed. The frame
		// then lays out and paints, so boxes can be looked up as soon as this returns.
		App().AddViewportWidgetContent(Content);
		Frame();
	}

	static void ExpectBox(const TCHAR* Name, const FSlateRect& Expected)
	{
		const FSlateDrawElement* Element = FindBox(Name);
		// Guards the dereference below. A fatal assertion leaves only this helper, so the calling
		// test goes on to its next line.
		ASSERT_NE(Element, nullptr) << "no box of " << Name;
		EXPECT_EQ(FSlateRect(Element->Position, Element->Position + Element->Size), Expected) << "box of " << Name;
	}
};

TEST_F(LayoutTest, HorizontalBoxGivesContentSizedSlotsTheirSizeAndSharesTheRestByWeight)
{
	Show(SNew(SHorizontalBox) + SHorizontalBox::Slot().AutoWidth()[Sized(TEXT("Auto"), 100.0f, 20.0f)] +
	     SHorizontalBox::Slot().FillWidth(1.0f)[SNew(SImage).Image(Brush(TEXT("One")))] +
	     SHorizontalBox::Slot().FillWidth(3.0f)[SNew(SImage).Image(Brush(TEXT("Three")))]);
	ExpectBox(TEXT("Auto"), FSlateRect(0.0f, 0.0f, 100.0f, 600.0f));
	// The automatic slot takes 100 of 800, and the other 700 are shared 1 to 3: 700 / 4 = 175
	// gives 100 to 275 here, and 525 more reach 800.
	ExpectBox(TEXT("One"), FSlateRect(100.0f, 0.0f, 275.0f, 600.0f));
	ExpectBox(TEXT("Three"), FSlateRect(275.0f, 0.0f, 800.0f, 600.0f));
}

TEST_F(LayoutTest, VerticalBoxStacksCappedAutoAndFillSlotsWithTheirPadding)
{
	Show(SNew(SVerticalBox) + SVerticalBox::Slot().AutoHeight().Padding(10.0f, 5.0f).HAlign(HAlign_Left)[Sized(TEXT("Top"), 50.0f, 40.0f)] +
	     SVerticalBox::Slot().AutoHeight().MaxHeight(100.0f).Padding(
	         FMargin(0.0f, 0.0f, 0.0f, 20.0f))[Sized(TEXT("Capped"), 30.0f, 300.0f)] +
	     SVerticalBox::Slot().FillHeight(1.0f)[SNew(SImage).Image(Brush(TEXT("Rest")))]);
	ExpectBox(TEXT("Top"), FSlateRect(10.0f, 5.0f, 60.0f, 45.0f));
	// The first slot is 5 + 40 + 5 = 50 high, so this box starts at 50. Its 300 are capped to 100,
	// which ends it at 150, and the bottom padding of 20 lies outside the cap, so the last slot
	// starts at 170.
	ExpectBox(TEXT("Capped"), FSlateRect(0.0f, 50.0f, 800.0f, 150.0f));
	ExpectBox(TEXT("Rest"), FSlateRect(0.0f, 170.0f, 800.0f, 600.0f));
}

// The menu slides a panel by a negative right padding of its own width: the slot then takes no width, the next
// slot starts where it started, and the panel itself - still at full size - shows nothing outside its zero-width
// slot.
TEST_F(LayoutTest, ANegativePaddingOfTheWholeWidthTakesTheSlotsRoomAndClipsItsContent)
{
	// The padding lambda captures this variable by reference, so assigning to it is enough to move
	// the panel at the next frame.
	float RightPadding = -200.0f;
	TSharedRef<SWidget> Row =
	    SNew(SHorizontalBox) +
	    SHorizontalBox::Slot().AutoWidth().Padding(TAttribute<FMargin>::Create(TAttribute<FMargin>::FGetter::CreateLambda(
	        [&RightPadding]() { return FMargin(0.0f, 0.0f, RightPadding, 0.0f); })))[Sized(TEXT("Panel"), 200.0f, 30.0f)] +
	    SHorizontalBox::Slot().AutoWidth()[Sized(TEXT("Next"), 50.0f, 30.0f)];
	Show(SNew(SOverlay) + SOverlay::Slot().HAlign(HAlign_Left).VAlign(VAlign_Top)[Row]);

	// The panel's slot adds 200 - 200 = 0 to the width, leaving the 50 of the next slot.
	EXPECT_EQ(Row->GetDesiredSize(), FVector2D(50.0f, 30.0f));
	ExpectBox(TEXT("Next"), FSlateRect(0.0f, 0.0f, 50.0f, 30.0f));
	const FSlateDrawElement* Panel = FindBox(TEXT("Panel"));
	// Both outcomes count as hidden: no box painted, or a box whose clipping leaves nothing of it.
	EXPECT_TRUE(Panel == nullptr || VisibleRect(*Panel).IsEmpty());

	RightPadding = -50.0f;
	Frame();
	// Now the slot is 200 - 50 = 150 wide, and 150 + 50 = 200. The next slot starts at 150, and
	// the panel shows only its first 150 units.
	EXPECT_EQ(Row->GetDesiredSize(), FVector2D(200.0f, 30.0f));
	ExpectBox(TEXT("Next"), FSlateRect(150.0f, 0.0f, 200.0f, 30.0f));
	ASSERT_NE(FindBox(TEXT("Panel")), nullptr);
	EXPECT_EQ(VisibleRect(*FindBox(TEXT("Panel"))), FSlateRect(0.0f, 0.0f, 150.0f, 30.0f));
}

TEST_F(LayoutTest, OverlayAndBoxAlignTheirChildren)
{
	struct FCase
	{
		EHorizontalAlignment HAlign;
		EVerticalAlignment VAlign;
		FSlateRect Expected;
	};
	// Padding of 10 leaves 780 by 580 for a child of 100 by 50. Centred, it starts at 10 + (780 -
	// 100) / 2 = 350 and 10 + (580 - 50) / 2 = 275; at the right and bottom it starts at 790 - 100
	// = 690 and 590 - 50 = 540. The overlay and the box must agree on these.
	const FCase Cases[] = {
	    {HAlign_Left, VAlign_Top, FSlateRect(10.0f, 10.0f, 110.0f, 60.0f)},
	    {HAlign_Center, VAlign_Center, FSlateRect(350.0f, 275.0f, 450.0f, 325.0f)},
	    {HAlign_Right, VAlign_Bottom, FSlateRect(690.0f, 540.0f, 790.0f, 590.0f)},
	    {HAlign_Fill, VAlign_Fill, FSlateRect(10.0f, 10.0f, 790.0f, 590.0f)},
	};
	for (const FCase& Case : Cases)
	{
		TSharedRef<SOverlay> Overlay =
		    SNew(SOverlay) + SOverlay::Slot().HAlign(Case.HAlign).VAlign(Case.VAlign).Padding(10.0f)[Sized(TEXT("Child"), 100.0f, 50.0f)];
		Show(Overlay);
		ExpectBox(TEXT("Child"), Case.Expected);
		// The names repeat from case to case and FindBox returns the first match, so a widget left
		// behind would answer for the next case.
		App().RemoveViewportWidgetContent(Overlay);

		TSharedRef<SBox> Box = SNew(SBox).HAlign(Case.HAlign).VAlign(Case.VAlign).Padding(10.0f)[Sized(TEXT("Boxed"), 100.0f, 50.0f)];
		Show(Box);
		ExpectBox(TEXT("Boxed"), Case.Expected);
		App().RemoveViewportWidgetContent(Box);
	}
}

TEST_F(LayoutTest, BorderDesiredSizeScaleScalesItsDesiredSize)
{
	TSharedPtr<SBorder> Border;
	Show(SNew(SOverlay) + SOverlay::Slot()
	                          .HAlign(HAlign_Left)
	                          .VAlign(VAlign_Top)[SAssignNew(Border, SBorder)
	                                                  .BorderImage(Brush(TEXT("Border")))
	                                                  .Padding(2.0f)
	                                                  .DesiredSizeScale(FVector2D(0.5f, 0.25f))[Sized(TEXT("Content"), 100.0f, 40.0f)]]);
	// The padding counts before the scale: 100 + 2 + 2 = 104 and 40 + 2 + 2 = 44, times 0.5 and
	// 0.25, give 52 by 11. The content is then cut to what is left inside the padding, 2 to 50 and
	// 2 to 9.
	EXPECT_EQ(Border->GetDesiredSize(), FVector2D(52.0f, 11.0f));
	ExpectBox(TEXT("Border"), FSlateRect(0.0f, 0.0f, 52.0f, 11.0f));
	EXPECT_EQ(VisibleRect(*FindBox(TEXT("Content"))), FSlateRect(2.0f, 2.0f, 50.0f, 9.0f));
}

TEST_F(LayoutTest, BorderColorAndOpacityMultipliesEverythingInsideButNotItsOwnBrush)
{
	Show(SNew(SBorder)
	         .BorderImage(Brush(TEXT("Border")))
	         .ColorAndOpacity(FLinearColor(
	             1.0f, 0.5f, 1.0f,
	             0.5f))[SNew(SBorder)
	                        .BorderImage(Brush(TEXT("Inner")))
	                        .BorderBackgroundColor(FLinearColor(
	                            1.0f, 1.0f, 1.0f,
	                            0.5f))[SNew(SImage).Image(Brush(TEXT("Image"))).ColorAndOpacity(FLinearColor(0.5f, 1.0f, 1.0f, 1.0f))]]);
	EXPECT_EQ(FindBox(TEXT("Border"))->Tint, FLinearColor(1.0f, 1.0f, 1.0f, 1.0f));
	// The outer colour multiplies the inner border's own background: green 1 * 0.5 and alpha 0.5 *
	// 0.5 = 0.25. The image below keeps alpha 0.5, because the background colour of the border
	// around it does not pass down to it.
	EXPECT_EQ(FindBox(TEXT("Inner"))->Tint, FLinearColor(1.0f, 0.5f, 1.0f, 0.25f));
	EXPECT_EQ(FindBox(TEXT("Image"))->Tint, FLinearColor(0.5f, 0.5f, 1.0f, 0.5f));
}

TEST_F(LayoutTest, CollapsedTakesNoRoomHiddenTakesRoomButDrawsNothing)
{
	TSharedPtr<SWidget> First;
	Show(SNew(SHorizontalBox) +
	     SHorizontalBox::Slot().AutoWidth().Padding(
	         5.0f)[SAssignNew(First, SBox).WidthOverride(100.0f)[SNew(SImage).Image(Brush(TEXT("First")))]] +
	     SHorizontalBox::Slot().AutoWidth()[Sized(TEXT("Second"), 50.0f, 10.0f)]);
	// The slot before it takes 5 + 100 + 5 = 110, and hiding its widget must leave that unchanged.
	ExpectBox(TEXT("Second"), FSlateRect(110.0f, 0.0f, 160.0f, 600.0f));

	First->SetVisibility(EVisibility::Hidden);
	Frame();
	EXPECT_EQ(FindBox(TEXT("First")), nullptr);
	ExpectBox(TEXT("Second"), FSlateRect(110.0f, 0.0f, 160.0f, 600.0f));

	First->SetVisibility(EVisibility::Collapsed);
	Frame();
	EXPECT_EQ(FindBox(TEXT("First")), nullptr);
	// Collapsing drops the slot's padding along with its width, so the start is 0 and not 10.
	ExpectBox(TEXT("Second"), FSlateRect(0.0f, 0.0f, 50.0f, 600.0f));
}

class FLayoutModel : public TSharedFromThis<FLayoutModel>
{
public:
	FMargin GetPadding() const
	{
		++Reads;
		return FMargin(Left, 0.0f, 0.0f, 0.0f);
	}

	float Left = 0.0f;
	// Counts the calls of the getter, and is mutable because the getter is const.
	mutable int32 Reads = 0;
};

TEST_F(LayoutTest, BoundAttributesAreReadAgainAtEveryFrame)
{
	const TSharedRef<FLayoutModel> Model = MakeShared<FLayoutModel>();
	Show(SNew(SVerticalBox) +
	     SVerticalBox::Slot().HAlign(HAlign_Left).Padding(&Model.Get(), &FLayoutModel::GetPadding)[Sized(TEXT("Moving"), 10.0f, 10.0f)]);
	// The slot has no height rule and takes the full 600, while the left alignment keeps the width
	// at 10.
	ExpectBox(TEXT("Moving"), FSlateRect(0.0f, 0.0f, 10.0f, 600.0f));
	const int32 ReadsAfterOneFrame = Model->Reads;
	EXPECT_GT(ReadsAfterOneFrame, 0);

	Model->Left = 120.0f;
	Frame();
	ExpectBox(TEXT("Moving"), FSlateRect(120.0f, 0.0f, 130.0f, 600.0f));
	// How often one frame reads the padding is left open; the second frame must only read it as
	// often as the first.
	EXPECT_EQ(Model->Reads, 2 * ReadsAfterOneFrame);
}

TEST_F(LayoutTest, WeakWidgetShowsItsContentOnlyWhileItLives)
{
	// This is the only strong reference the test keeps. The weak widget must not add one, or the
	// content would survive the Reset below.
	TSharedPtr<SWidget> Content = Sized(TEXT("Weak"), 10.0f, 10.0f);
	Show(SNew(SWeakWidget).PossiblyNullContent(Content));
	EXPECT_NE(FindBox(TEXT("Weak")), nullptr);
	Content.Reset();
	Frame();
	EXPECT_EQ(FindBox(TEXT("Weak")), nullptr);
}

TEST_F(LayoutTest, ViewportContentLiesByZOrder)
{
	// The highest order goes in first, so that insertion order alone cannot give the expected
	// result. The two at order 0 must keep the order they were added in.
	App().AddViewportWidgetContent(SNew(SImage).Image(Brush(TEXT("High"))), 5);
	App().AddViewportWidgetContent(SNew(SImage).Image(Brush(TEXT("Low"))), 0);
	App().AddViewportWidgetContent(SNew(SImage).Image(Brush(TEXT("LowLater"))), 0);
	Frame();
	const TArray<FSlateDrawElement>& Elements = App().GetDrawElements().GetDrawElements();
	ASSERT_EQ(Elements.Num(), 3);
	EXPECT_EQ(Elements[0].Brush.ResourceName, FName(TEXT("Low")));
	EXPECT_EQ(Elements[1].Brush.ResourceName, FName(TEXT("LowLater")));
	EXPECT_EQ(Elements[2].Brush.ResourceName, FName(TEXT("High")));
}
} // namespace
