/*
 * Handles scrolling and keyboard navigation for a list of equally high rows. Input handlers change
 * only ScrollOffset and the navigation target; Tick records the view height, rebuilds rows if
 * asked and hands the offset to the panel. ConstructTableView creates that panel, so it has to run
 * before SetRows or Tick.
 */
#include "Widgets/Views/STableViewBase.h"

#include "SListPanel.h"
#include "Widgets/DeclarativeSyntaxSupport.h"

STableViewBase::STableViewBase() : ItemHeight(16.0f) {}

void STableViewBase::ConstructTableView(const TAttribute<float>& InItemHeight)
{
	ItemHeight = InItemHeight;
	Panel = MakeShared<SListPanel>();
	ChildSlot[Panel.ToSharedRef()];
}

void STableViewBase::SetRows(const TArray<TSharedRef<ITableRow>>& InRows)
{
	TArray<TSharedRef<SWidget>> Widgets;
	for (int32 RowIndex = 0; RowIndex < InRows.Num(); ++RowIndex)
	{
		InRows[RowIndex]->SetIndexInList(RowIndex);
		Widgets.Add(InRows[RowIndex]->AsWidget());
	}
	Panel->SetRows(Widgets);
	ClampScrollOffset();
}

void STableViewBase::Tick(const FGeometry& AllottedGeometry, const double, const float)
{
	ViewHeight = AllottedGeometry.Size.Y;
	if (bRefreshPending)
	{
		// Cleared before the call, so a refresh requested while rows are being rebuilt survives
		// until the next tick.
		bRefreshPending = false;
		RegenerateRows();
	}
	// Height or item count may have changed, so the offset is clamped before the panel gets it.
	ClampScrollOffset();
	Panel->SetLayout(GetItemHeight(), ScrollOffset);
}

FReply STableViewBase::OnKeyDown(const FGeometry&, const FKeyboardEvent& InKeyboardEvent)
{
	const int32 NumItems = GetNumItems();
	const int32 Current = GetNavigationIndex();
	const FKey& Key = InKeyboardEvent.GetKey();
	int32 Target = INDEX_NONE;
	if (Key == EKeys::Up)
	{
		Target = Current - 1;
	}
	else if (Key == EKeys::Down)
	{
		Target = Current + 1;
	}
	else if (Key == EKeys::PageUp)
	{
		Target = Current - GetRowsPerPage();
	}
	else if (Key == EKeys::PageDown)
	{
		Target = Current + GetRowsPerPage();
	}
	else if (Key == EKeys::Home)
	{
		Target = 0;
	}
	else if (Key == EKeys::End)
	{
		Target = NumItems - 1;
	}
	else
	{
		return FReply::Unhandled();
	}
	if (NumItems > 0)
	{
		// Overshoot lands on the first or last item: among 10 items, Page Down from 8 with 5 rows
		// a page gives 13, clamped to 9.
		Target = FMath::Clamp(Target, 0, NumItems - 1);
		if (Target != Current)
		{
			OnNavigateTo(Target);
			ScrollIntoView(Target);
		}
	}
	// Navigation keys are consumed even when the list is empty or already at its end.
	return FReply::Handled();
}

FReply STableViewBase::OnMouseButtonDown(const FGeometry&, const FPointerEvent& MouseEvent)
{
	if (MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton)
	{
		return FReply::Unhandled();
	}
	OnClickBelowRows();
	return FReply::Handled();
}

FReply STableViewBase::OnMouseWheel(const FGeometry&, const FPointerEvent& MouseEvent)
{
	ScrollOffset -= MouseEvent.GetWheelDelta() * GetItemHeight();
	ClampScrollOffset();
	return FReply::Handled();
}

void STableViewBase::ScrollIntoView(int32 ItemIndex)
{
	const float Top = ItemIndex * GetItemHeight();
	const float Bottom = Top + GetItemHeight();
	if (Top < ScrollOffset)
	{
		ScrollOffset = Top;
	}
	else if (Bottom > ScrollOffset + ViewHeight)
	{
		// Scrolls just far enough: at height 16, item 10 ends at 176, so a view of 100 moves from
		// offset 0 to 76.
		ScrollOffset = Bottom - ViewHeight;
	}
	ClampScrollOffset();
}

int32 STableViewBase::GetRowsPerPage() const
{
	// The inner minimum prevents division by zero; the outer one lets page keys move even in a
	// very short view.
	return FMath::Max(1, FMath::FloorToInt(ViewHeight / FMath::Max(1.0f, GetItemHeight())));
}

void STableViewBase::ClampScrollOffset()
{
	const float ContentHeight = GetItemHeight() * GetNumItems();
	// Content shorter than the view gives an upper limit of 0, which pins the list to the top.
	ScrollOffset = FMath::Clamp(ScrollOffset, 0.0f, FMath::Max(0.0f, ContentHeight - ViewHeight));
}
