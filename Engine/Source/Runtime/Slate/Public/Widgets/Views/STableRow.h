#pragma once

// One row of a list: its content over a background brush of the row style chosen by the row's state - selected
// while the list has keyboard focus (ActiveBrush), selected without it (InactiveBrush), or the even or odd row
// background - each in its hovered variant under the mouse. Text that follows the foreground colour takes the
// style's SelectedTextColor on a selected row and TextColor otherwise. A left click selects the row's item, a left
// double click reports it (SListView).

#include "CoreMinimal.h"
#include "Styling/CoreStyle.h"
#include "Styling/ISlateStyle.h"
#include "Styling/SlateTypes.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SCompoundWidget.h"
#include "Widgets/Views/STableViewBase.h"

template <typename ItemType>
class STableRow : public SCompoundWidget, public ITableRow
{
public:
	SLATE_BEGIN_ARGS(STableRow) : _Style(&FCoreStyle::Get().GetWidgetStyle<FTableRowStyle>(TEXT("TableView.Row"))), _Padding(FMargin(0.0f))
	{
	}
	SLATE_STYLE_ARGUMENT(FTableRowStyle, Style)
	SLATE_ATTRIBUTE(FMargin, Padding)
	SLATE_DEFAULT_SLOT(FArguments, Content)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs, const TSharedRef<STableViewBase>& InOwnerTableView)
	{
		Style = InArgs._Style != nullptr ? InArgs._Style : &FTableRowStyle::GetDefault();
		OwnerTable = InOwnerTableView;
		ForegroundColor.Bind(this, &STableRow::GetRowForegroundColor);
		ChildSlot.Padding(InArgs._Padding)[InArgs._Content.Widget];
	}

	TSharedRef<SWidget> AsWidget() override { return SharedThis(this); }
	void SetIndexInList(int32 InIndexInList) override { IndexInList = InIndexInList; }
	int32 GetIndexInList() const override { return IndexInList; }

	bool IsSelected() const
	{
		const TSharedPtr<STableViewBase> Owner = OwnerTable.Pin();
		return Owner.IsValid() && Owner->Private_IsRowSelected(IndexInList);
	}

	FReply OnMouseButtonDown(const FGeometry&, const FPointerEvent& MouseEvent) override
	{
		const TSharedPtr<STableViewBase> Owner = OwnerTable.Pin();
		if (MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton || !Owner.IsValid())
		{
			return FReply::Unhandled();
		}
		Owner->Private_OnRowClicked(IndexInList);
		return FReply::Handled();
	}
	FReply OnMouseButtonDoubleClick(const FGeometry&, const FPointerEvent& MouseEvent) override
	{
		const TSharedPtr<STableViewBase> Owner = OwnerTable.Pin();
		if (MouseEvent.GetEffectingButton() != EKeys::LeftMouseButton || !Owner.IsValid())
		{
			return FReply::Unhandled();
		}
		Owner->Private_OnRowDoubleClicked(IndexInList);
		return FReply::Handled();
	}

protected:
	int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyClippingRect,
	              FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle,
	              bool bParentEnabled) const override
	{
		const FSlateBrush* Brush = GetBackgroundBrush();
		FSlateDrawElement::MakeBox(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry(), Brush, MyClippingRect,
		                           bParentEnabled ? ESlateDrawEffect::None : ESlateDrawEffect::DisabledEffect,
		                           Brush->GetTint(InWidgetStyle) * InWidgetStyle.GetColorAndOpacityTint());
		return SCompoundWidget::OnPaint(Args, AllottedGeometry, MyClippingRect, OutDrawElements, LayerId, InWidgetStyle, bParentEnabled);
	}

private:
	const FSlateBrush* GetBackgroundBrush() const
	{
		const bool bHovered = IsHovered();
		if (IsSelected())
		{
			const TSharedPtr<STableViewBase> Owner = OwnerTable.Pin();
			if (Owner.IsValid() && Owner->HasKeyboardFocus())
			{
				return bHovered ? &Style->ActiveHoveredBrush : &Style->ActiveBrush;
			}
			return bHovered ? &Style->InactiveHoveredBrush : &Style->InactiveBrush;
		}
		if (IndexInList % 2 == 0)
		{
			return bHovered ? &Style->EvenRowBackgroundHoveredBrush : &Style->EvenRowBackgroundBrush;
		}
		return bHovered ? &Style->OddRowBackgroundHoveredBrush : &Style->OddRowBackgroundBrush;
	}
	FSlateColor GetRowForegroundColor() const { return IsSelected() ? Style->SelectedTextColor : Style->TextColor; }

	const FTableRowStyle* Style = nullptr;
	TWeakPtr<STableViewBase> OwnerTable;
	int32 IndexInList = 0;
};
