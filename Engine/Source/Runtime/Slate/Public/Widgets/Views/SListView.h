#pragma once

// A list of items of ItemType (a pointer-like type: TSharedPtr<FSomething>) shown as rows that OnGenerateRow makes.
//
// Selection. Keyboard navigation and a left click on a row replace the selection with that item (reported with
// ESelectInfo::OnNavigation and ESelectInfo::OnMouseClick); a left click below the rows clears it (OnMouseClick);
// SetItemSelection selects or deselects one item without touching the others, in any selection mode, and
// SetSelection replaces the selection; ClearSelection empties it silently. Each change is reported through
// OnSelectionChanged with the first selected item (an empty item when none is selected) and its cause.
// UpdateSelectionSet drops selected items that have left the items source (reported with ESelectInfo::Direct).
// A left double click on a row reports its item through OnMouseButtonDoubleClick.
// The items source is not owned: it must outlive the list. Its rows are made again at the next tick after
// RequestListRefresh.

#include "CoreMinimal.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/Views/STableViewBase.h"
#include "Widgets/Views/TableViewTypes.h"

template <typename ItemType>
class SListView : public STableViewBase
{
public:
	typedef TBaseDelegate<TSharedRef<ITableRow>(ItemType, const TSharedRef<STableViewBase>&)> FOnGenerateRow;
	typedef TBaseDelegate<void(ItemType, ESelectInfo::Type)> FOnSelectionChanged;
	typedef TBaseDelegate<void(ItemType)> FOnMouseButtonDoubleClick;

	SLATE_BEGIN_ARGS(SListView) : _ListItemsSource(nullptr), _ItemHeight(16.0f), _SelectionMode(ESelectionMode::Multi) {}
	SLATE_ARGUMENT(const TArray<ItemType>*, ListItemsSource)
	SLATE_ATTRIBUTE(float, ItemHeight)
	SLATE_ARGUMENT(ESelectionMode::Type, SelectionMode)
	SLATE_EVENT(FOnGenerateRow, OnGenerateRow)
	SLATE_EVENT(FOnSelectionChanged, OnSelectionChanged)
	SLATE_EVENT(FOnMouseButtonDoubleClick, OnMouseButtonDoubleClick)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs)
	{
		ItemsSource = InArgs._ListItemsSource;
		SelectionMode = InArgs._SelectionMode;
		OnGenerateRow = InArgs._OnGenerateRow;
		OnSelectionChanged = InArgs._OnSelectionChanged;
		OnMouseButtonDoubleClick = InArgs._OnMouseButtonDoubleClick;
		ConstructTableView(InArgs._ItemHeight);
		RequestListRefresh();
	}

	void SetItemsSource(const TArray<ItemType>* InItemsSource)
	{
		ItemsSource = InItemsSource;
		RequestListRefresh();
	}

	void UpdateSelectionSet()
	{
		const int32 Dropped = SelectedItems.RemoveAll([this](const ItemType& Item) { return IndexOf(Item) == INDEX_NONE; });
		if (Dropped > 0)
		{
			SignalSelectionChanged(ESelectInfo::Direct);
		}
	}
	void ClearSelection() { SelectedItems.Reset(); }
	void SetItemSelection(const ItemType& Item, bool bSelected, ESelectInfo::Type SelectInfo = ESelectInfo::Direct)
	{
		if (bSelected)
		{
			SelectedItems.AddUnique(Item);
			SelectorItem = Item;
		}
		else
		{
			SelectedItems.Remove(Item);
		}
		SignalSelectionChanged(SelectInfo);
	}
	void SetSelection(const ItemType& Item, ESelectInfo::Type SelectInfo = ESelectInfo::Direct)
	{
		SelectedItems.Reset();
		SetItemSelection(Item, true, SelectInfo);
	}
	bool IsItemSelected(const ItemType& Item) const { return SelectedItems.Contains(Item); }
	const TArray<ItemType>& GetSelectedItems() const { return SelectedItems; }
	int32 GetNumItemsSelected() const { return SelectedItems.Num(); }
	void RequestScrollIntoView(const ItemType& Item)
	{
		const int32 Index = IndexOf(Item);
		if (Index != INDEX_NONE)
		{
			ScrollIntoView(Index);
		}
	}

	bool Private_IsRowSelected(int32 RowIndex) const override
	{
		return GeneratedItems.IsValidIndex(RowIndex) && IsItemSelected(GeneratedItems[RowIndex]);
	}
	void Private_OnRowClicked(int32 RowIndex) override
	{
		if (!GeneratedItems.IsValidIndex(RowIndex) || SelectionMode == ESelectionMode::None)
		{
			return;
		}
		const ItemType Item = GeneratedItems[RowIndex];
		if (SelectionMode == ESelectionMode::SingleToggle && IsItemSelected(Item))
		{
			SelectedItems.Reset();
			SignalSelectionChanged(ESelectInfo::OnMouseClick);
			return;
		}
		SetSelection(Item, ESelectInfo::OnMouseClick);
	}
	void Private_OnRowDoubleClicked(int32 RowIndex) override
	{
		if (GeneratedItems.IsValidIndex(RowIndex))
		{
			OnMouseButtonDoubleClick.ExecuteIfBound(GeneratedItems[RowIndex]);
		}
	}

protected:
	int32 GetNumItems() const override { return ItemsSource != nullptr ? ItemsSource->Num() : 0; }
	int32 GetNavigationIndex() const override { return IndexOf(SelectorItem); }
	void OnNavigateTo(int32 ItemIndex) override
	{
		if (SelectionMode != ESelectionMode::None)
		{
			SetSelection((*ItemsSource)[ItemIndex], ESelectInfo::OnNavigation);
		}
		else
		{
			SelectorItem = (*ItemsSource)[ItemIndex];
		}
	}
	void OnClickBelowRows() override
	{
		if (SelectedItems.Num() > 0)
		{
			SelectedItems.Reset();
			SignalSelectionChanged(ESelectInfo::OnMouseClick);
		}
	}
	void RegenerateRows() override
	{
		GeneratedItems.Reset();
		TArray<TSharedRef<ITableRow>> Rows;
		if (ItemsSource != nullptr && OnGenerateRow.IsBound())
		{
			const TSharedRef<STableViewBase> Owner = SharedThis(this);
			for (const ItemType& Item : *ItemsSource)
			{
				GeneratedItems.Add(Item);
				Rows.Add(OnGenerateRow.Execute(Item, Owner));
			}
		}
		SetRows(Rows);
		UpdateSelectionSet();
	}

private:
	int32 IndexOf(const ItemType& Item) const { return ItemsSource != nullptr ? ItemsSource->Find(Item) : INDEX_NONE; }
	void SignalSelectionChanged(ESelectInfo::Type SelectInfo)
	{
		OnSelectionChanged.ExecuteIfBound(SelectedItems.Num() > 0 ? SelectedItems[0] : ItemType(), SelectInfo);
	}

	const TArray<ItemType>* ItemsSource = nullptr;
	ESelectionMode::Type SelectionMode = ESelectionMode::Multi;
	FOnGenerateRow OnGenerateRow;
	FOnSelectionChanged OnSelectionChanged;
	FOnMouseButtonDoubleClick OnMouseButtonDoubleClick;
	TArray<ItemType> SelectedItems;
	ItemType SelectorItem = ItemType();
	// The items the rows were made from, row for row.
	TArray<ItemType> GeneratedItems;
};
