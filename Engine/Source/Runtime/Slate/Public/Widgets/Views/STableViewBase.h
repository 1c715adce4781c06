#pragma once

// The item-type independent part of a list: rows of ItemHeight stacked from the top and scrolled so that the item
// navigated to stays in view, keyboard navigation (Up, Down, Page Up, Page Down, Home, End while the list has
// keyboard focus), the mouse wheel, and deferred regeneration of the rows (RequestListRefresh: at the next tick).
// SListView adds the items, the selection and the events.

#include "CoreMinimal.h"
#include "Widgets/SCompoundWidget.h"
#include "Widgets/Views/ITableRow.h"

class SListPanel;

class SLATE_API STableViewBase : public SCompoundWidget
{
public:
	// The rows are made anew at the next tick, from the items the list holds then.
	void RequestListRefresh() { bRefreshPending = true; }
	float GetItemHeight() const { return ItemHeight.Get(); }
	// In Slate units from the top of the first row.
	float GetScrollOffset() const { return ScrollOffset; }

	/* FOR THE ROWS */

	virtual bool Private_IsRowSelected(int32 RowIndex) const = 0;
	// A left click on the row; a click below the rows clears the selection.
	virtual void Private_OnRowClicked(int32 RowIndex) = 0;
	virtual void Private_OnRowDoubleClicked(int32 RowIndex) = 0;

	bool SupportsKeyboardFocus() const override { return true; }
	void Tick(const FGeometry& AllottedGeometry, const double InCurrentTime, const float InDeltaTime) override;
	FReply OnKeyDown(const FGeometry& MyGeometry, const FKeyboardEvent& InKeyboardEvent) override;
	FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	FReply OnMouseWheel(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;

protected:
	STableViewBase();

	void ConstructTableView(const TAttribute<float>& InItemHeight);
	// Replaces the rows shown, in list order.
	void SetRows(const TArray<TSharedRef<ITableRow>>& InRows);
	// Moves the scroll offset as little as possible to show the row at the index.
	void ScrollIntoView(int32 ItemIndex);

	virtual int32 GetNumItems() const = 0;
	// The index keyboard navigation starts from, or INDEX_NONE.
	virtual int32 GetNavigationIndex() const = 0;
	// Keyboard navigation reached the item at the index.
	virtual void OnNavigateTo(int32 ItemIndex) = 0;
	// A left click below the rows.
	virtual void OnClickBelowRows() = 0;
	virtual void RegenerateRows() = 0;

private:
	int32 GetRowsPerPage() const;
	void ClampScrollOffset();

	TAttribute<float> ItemHeight;
	TSharedPtr<SListPanel> Panel;
	float ScrollOffset = 0.0f;
	float ViewHeight = 0.0f;
	bool bRefreshPending = false;
};
