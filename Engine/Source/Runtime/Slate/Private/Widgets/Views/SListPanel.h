#pragma once

// The rows of a list: each ItemHeight high and as wide as the list, stacked from the top, moved up by the list's
// scroll offset. Rows outside the list are clipped away.

#include "CoreMinimal.h"
#include "Widgets/SPanel.h"

class SListPanel : public SPanel
{
public:
	SListPanel() = default;

	void SetRows(const TArray<TSharedRef<SWidget>>& InRows) { Rows.Widgets = InRows; }
	void SetLayout(float InItemHeight, float InScrollOffset)
	{
		ItemHeight = InItemHeight;
		ScrollOffset = InScrollOffset;
	}

	FVector2D ComputeDesiredSize(float) const override
	{
		float Width = 0.0f;
		for (const TSharedRef<SWidget>& Row : Rows.Widgets)
		{
			Width = FMath::Max(Width, Row->GetDesiredSize().X);
		}
		return FVector2D(Width, ItemHeight * Rows.Widgets.Num());
	}

	void ArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override
	{
		for (int32 RowIndex = 0; RowIndex < Rows.Widgets.Num(); ++RowIndex)
		{
			const FVector2D Offset(0.0f, RowIndex * ItemHeight - ScrollOffset);
			ArrangedChildren.AddWidget(FArrangedWidget(Rows.Widgets[RowIndex],
			                                           AllottedGeometry.MakeChild(Offset, FVector2D(AllottedGeometry.Size.X, ItemHeight)),
			                                           AllottedGeometry.GetClippingRect()));
		}
	}

	FChildren* GetChildren() override { return &Rows; }

private:
	class FRowChildren : public FChildren
	{
	public:
		int32 Num() const override { return Widgets.Num(); }
		TSharedRef<SWidget> GetChildAt(int32 Index) override { return Widgets[Index]; }
		TSharedRef<const SWidget> GetChildAt(int32 Index) const override { return Widgets[Index]; }

		TArray<TSharedRef<SWidget>> Widgets;
	};

	FRowChildren Rows;
	float ItemHeight = 16.0f;
	float ScrollOffset = 0.0f;
};
