/*
 * Drives a list view through selection, keyboard, mouse, scrolling and focus, and checks both the
 * callbacks it makes and the rows it paints. A small screen widget owns the items and the list,
 * and writes selection changes and double clicks as strings into one log, so their order can be
 * compared too. The fixture puts that screen in the viewport and reads the painted rows back as
 * brush name and text colour. New items and selection changes are painted only by the next Frame.
 */
#include "SlateTestFixture.h"
#include "Widgets/Views/SListView.h"
#include "Widgets/Views/STableRow.h"

namespace
{
struct FBinding
{
	FString Name;
};
typedef TSharedPtr<FBinding> FBindingPtr;

// A screen around a list, built the way the key-binding screen builds its own.
class SBindingScreen : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SBindingScreen) {}
	SLATE_ARGUMENT(const FTableRowStyle*, RowStyle)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs)
	{
		RowStyle = InArgs._RowStyle;
		// The list is given the address of Items, so the array is refilled in place and belongs to
		// the same widget as the list. A height of 100 with items of 20 shows five rows at a time,
		// which the paging and scrolling tests count on.
		ChildSlot.HAlign(HAlign_Fill)
		    .VAlign(VAlign_Fill)[SNew(SBox).WidthOverride(600.0f).HeightOverride(
		        100.0f)[SAssignNew(List, SListView<FBindingPtr>)
		                    .ListItemsSource(&Items)
		                    .ItemHeight(20)
		                    .SelectionMode(ESelectionMode::Single)
		                    .OnGenerateRow(this, &SBindingScreen::MakeRow)
		                    .OnSelectionChanged(this, &SBindingScreen::SelectionChanged)
		                    .OnMouseButtonDoubleClick(this, &SBindingScreen::DoubleClicked)]];
	}

	TSharedRef<ITableRow> MakeRow(FBindingPtr Item, const TSharedRef<STableViewBase>& OwnerTable)
	{
		// The text takes the foreground colour it inherits instead of one of its own, so the row
		// style decides it and the tests can tell a selected row by its text.
		return SNew(STableRow<FBindingPtr>, OwnerTable)
		    .Style(RowStyle)[SNew(STextBlock).Text(Item->Name).ColorAndOpacity(FSlateColor::UseForeground())];
	}
	void SelectionChanged(FBindingPtr Item, ESelectInfo::Type SelectInfo)
	{
		// A cleared selection arrives as a null item and is logged as "none". The format must stay
		// in step with Row and None in the fixture, which build the expected strings.
		Changes.Add(FString::Printf(TEXT("%s/%d"), Item.IsValid() ? *Item->Name : TEXT("none"), static_cast<int32>(SelectInfo)));
	}
	void DoubleClicked(FBindingPtr Item) { Changes.Add(TEXT("double ") + Item->Name); }

	// Replaces the items with new objects, even where the names repeat. The list is only asked to
	// refresh, so a Frame must follow before the new rows exist.
	void Fill(int32 Count)
	{
		Items.Reset();
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Items.Add(MakeShared<FBinding>(FBinding{FString::Printf(TEXT("Row%d"), Index)}));
		}
		List->RequestListRefresh();
	}

	TArray<FBindingPtr> Items;
	TSharedPtr<SListView<FBindingPtr>> List;
	TArray<FString> Changes;
	const FTableRowStyle* RowStyle = nullptr;
};

class ListViewTest : public SlateTest
{
protected:
	// The application comes first, since the widgets are added to it. Left and top alignment in
	// the overlay keeps the screen at 600 by 100; filling the viewport would change how many rows
	// fit.
	void SetUp() override
	{
		SlateTest::SetUp();
		RowStyle.ActiveBrush.ResourceName = TEXT("Active");
		RowStyle.InactiveBrush.ResourceName = TEXT("Inactive");
		RowStyle.EvenRowBackgroundBrush.ResourceName = TEXT("Even");
		RowStyle.OddRowBackgroundBrush.ResourceName = TEXT("Odd");
		RowStyle.TextColor = FLinearColor::Gray;
		RowStyle.SelectedTextColor = FLinearColor::Yellow;
		Screen = SNew(SBindingScreen).RowStyle(&RowStyle);
		App().AddViewportWidgetContent(SNew(SOverlay) + SOverlay::Slot().HAlign(HAlign_Left).VAlign(VAlign_Top)[Screen.ToSharedRef()]);
		Frame();
	}
	void TearDown() override
	{
		// The fixture gives up its reference while the application still exists; the base class
		// shuts that down next.
		Screen.Reset();
		SlateTest::TearDown();
	}

	static FString Row(int32 Index, ESelectInfo::Type SelectInfo)
	{
		return FString::Printf(TEXT("Row%d/%d"), Index, static_cast<int32>(SelectInfo));
	}
	static FString None(ESelectInfo::Type SelectInfo) { return FString::Printf(TEXT("none/%d"), static_cast<int32>(SelectInfo)); }

	// The rows' background brush names from the top, with the colour of each row's text.
	static TArray<FString> PaintedRows()
	{
		// A row is recognised as a box directly followed by a text, with a clipping rectangle that
		// is not empty. Stopping one short of the end keeps the look at the next element in range,
		// also when nothing was painted. A text of another colour gives " ?", which makes the
		// comparison fail visibly.
		TArray<FString> Result;
		const TArray<FSlateDrawElement>& Elements = App().GetDrawElements().GetDrawElements();
		for (int32 Index = 0; Index + 1 < Elements.Num(); ++Index)
		{
			if (Elements[Index].ElementType == FSlateDrawElement::ET_Box && Elements[Index + 1].ElementType == FSlateDrawElement::ET_Text &&
			    !Elements[Index].ClippingRect.IsEmpty())
			{
				const FLinearColor& Text = Elements[Index + 1].Tint;
				Result.Add(Elements[Index].Brush.ResourceName.ToString() + (Text == FLinearColor::Yellow ? TEXT(" yellow")
				                                                            : Text == FLinearColor::Gray ? TEXT(" gray")
				                                                                                         : TEXT(" ?")));
			}
		}
		return Result;
	}

	FTableRowStyle RowStyle;
	TSharedPtr<SBindingScreen> Screen;
};

TEST_F(ListViewTest, RowsAreMadeAtTheNextFrameAndStackedByItemHeight)
{
	Screen->Fill(3);
	EXPECT_EQ(PaintedRows().Num(), 0);
	Frame();
	EXPECT_EQ(PaintedRows(), (TArray<FString>{TEXT("Even gray"), TEXT("Odd gray"), TEXT("Even gray")}));
	const TArray<FSlateDrawElement>& Elements = App().GetDrawElements().GetDrawElements();
	// A row paints its background and then its text, so elements 0 and 1 are the first row and
	// element 2 is the background of the second.
	EXPECT_EQ(Elements[2].Position, FVector2D(0.0f, 20.0f));
	EXPECT_EQ(Elements[2].Size, FVector2D(600.0f, 20.0f));
}

TEST_F(ListViewTest, KeyboardNavigationReplacesTheSelectionAndStopsAtTheEnds)
{
	Screen->Fill(8);
	Frame();
	App().SetKeyboardFocus(Screen->List);
	// With nothing selected the first Down picks row 0, and the next picks 1. Up returns to 0, and
	// the second Up stays there: it is handled but logs nothing. End goes to 7, PageUp goes back
	// the five visible rows to 2, and Home goes to 0. Seven keys thus give six changes.
	const FKey Keys[] = {EKeys::Down, EKeys::Down, EKeys::Up, EKeys::Up, EKeys::End, EKeys::PageUp, EKeys::Home};
	for (const FKey& Pressed : Keys)
	{
		EXPECT_TRUE(App().ProcessKeyDownEvent(Key(Pressed))) << *Pressed.ToString();
	}
	EXPECT_FALSE(App().ProcessKeyDownEvent(Key(EKeys::Enter)));
	EXPECT_EQ(Screen->Changes,
	          (TArray<FString>{Row(0, ESelectInfo::OnNavigation), Row(1, ESelectInfo::OnNavigation), Row(0, ESelectInfo::OnNavigation),
	                           Row(7, ESelectInfo::OnNavigation), Row(2, ESelectInfo::OnNavigation), Row(0, ESelectInfo::OnNavigation)}));
	EXPECT_EQ(Screen->List->GetNumItemsSelected(), 1);
}

TEST_F(ListViewTest, NavigationScrollsTheItemIntoViewAndClipsTheRest)
{
	Screen->Fill(8);
	Frame();
	App().SetKeyboardFocus(Screen->List);
	App().ProcessKeyDownEvent(Key(EKeys::End));
	Frame();
	// Eight rows of 20 are 160 high, and 160 - 100 = 60 brings the last one to the bottom edge.
	// Rows 3 to 7 remain visible, so the first painted is an odd one.
	EXPECT_EQ(Screen->List->GetScrollOffset(), 60.0f);
	EXPECT_EQ(PaintedRows(),
	          (TArray<FString>{TEXT("Odd gray"), TEXT("Even gray"), TEXT("Odd gray"), TEXT("Even gray"), TEXT("Active yellow")}));
}

TEST_F(ListViewTest, ClicksSelectARowClearBelowTheRowsAndDoubleClicksReportTheItem)
{
	Screen->Fill(3);
	Frame();
	// Row 1 covers 20 to 40 and row 2 covers 40 to 60, so 25 and 45 hit them. The clicks at 90 and
	// 95 fall below the three rows: the first clears the selection, and the second finds nothing
	// to clear and logs nothing.
	App().ProcessMouseButtonDownEvent(MouseAt(FVector2D(10.0f, 25.0f)));
	App().ProcessMouseButtonDoubleClickEvent(MouseAt(FVector2D(10.0f, 25.0f)));
	App().ProcessMouseButtonDownEvent(MouseAt(FVector2D(10.0f, 45.0f)));
	App().ProcessMouseButtonDownEvent(MouseAt(FVector2D(10.0f, 90.0f)));
	App().ProcessMouseButtonDownEvent(MouseAt(FVector2D(10.0f, 95.0f)));
	EXPECT_EQ(Screen->Changes, (TArray<FString>{Row(1, ESelectInfo::OnMouseClick), TEXT("double Row1"), Row(2, ESelectInfo::OnMouseClick),
	                                            None(ESelectInfo::OnMouseClick)}));
	EXPECT_TRUE(Screen->List->HasKeyboardFocus());
}

TEST_F(ListViewTest, SetItemSelectionTouchesOnlyItsItemAndARefreshDropsItemsThatLeft)
{
	Screen->Fill(3);
	Frame();
	SListView<FBindingPtr>& List = *Screen->List;
	List.SetItemSelection(Screen->Items[2], true, ESelectInfo::OnNavigation);
	// Adds row 0 without dropping row 2. The log still names row 2 for this change, with the new
	// select info.
	List.SetItemSelection(Screen->Items[0], true, ESelectInfo::Direct);
	EXPECT_EQ(List.GetNumItemsSelected(), 2);
	List.ClearSelection();
	EXPECT_EQ(List.GetNumItemsSelected(), 0);
	List.SetItemSelection(Screen->Items[1], true, ESelectInfo::OnNavigation);

	Screen->Fill(2);
	// Called directly, without a frame. The new items include another "Row1", but it is a
	// different object, so the selected one counts as gone and the selection is reported as none.
	// The ClearSelection above leaves no entry in the log.
	List.UpdateSelectionSet();
	EXPECT_EQ(List.GetNumItemsSelected(), 0);
	EXPECT_EQ(Screen->Changes, (TArray<FString>{Row(2, ESelectInfo::OnNavigation), Row(2, ESelectInfo::Direct),
	                                            Row(1, ESelectInfo::OnNavigation), None(ESelectInfo::Direct)}));
}

TEST_F(ListViewTest, SelectedRowsShowTheActiveBrushOnlyWhileTheListHasFocus)
{
	Screen->Fill(2);
	Frame();
	Screen->List->SetSelection(Screen->Items[1]);
	Frame();
	// Without focus only the brush differs; the text of the selected row is yellow either way.
	EXPECT_EQ(PaintedRows(), (TArray<FString>{TEXT("Even gray"), TEXT("Inactive yellow")}));
	App().SetKeyboardFocus(Screen->List);
	Frame();
	EXPECT_EQ(PaintedRows(), (TArray<FString>{TEXT("Even gray"), TEXT("Active yellow")}));
}
} // namespace
