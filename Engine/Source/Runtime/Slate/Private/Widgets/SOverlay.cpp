/*
 * Lays children over one another in the same area. AddSlot picks each new slot's place in Children
 * by its ZOrder, and ArrangeChildren emits them in that order. The overlay asks for the largest
 * padded child size on each axis, and children don't affect each other's placement.
 */
#include "Widgets/SOverlay.h"

#include "Layout/LayoutUtils.h"

void SOverlay::Construct(const FArguments& InArgs)
{
	for (FOverlaySlot* Slot : InArgs.Slots)
	{
		Children.Add(Slot);
	}
}

SOverlay::FOverlaySlot& SOverlay::AddSlot(int32 ZOrder)
{
	if (ZOrder == INDEX_NONE)
	{
		// INDEX_NONE asks for a place above the last slot: after ZOrders 0 and 5 the new one gets
		// 6, and an empty overlay starts at 0.
		ZOrder = Children.Num() > 0 ? Children[Children.Num() - 1].ZOrder + 1 : 0;
	}
	int32 InsertIndex = Children.Num();
	// Steps back past greater values only, so equal ZOrders keep the order in which they were
	// added. Adding 2 to 0, 2, 5 inserts at index 2, behind the existing 2.
	while (InsertIndex > 0 && Children[InsertIndex - 1].ZOrder > ZOrder)
	{
		--InsertIndex;
	}
	FOverlaySlot* Slot = new FOverlaySlot();
	Slot->ZOrder = ZOrder;
	Children.Insert(Slot, InsertIndex);
	return *Slot;
}

bool SOverlay::RemoveSlot(const TSharedRef<SWidget>& Widget)
{
	for (int32 SlotIndex = 0; SlotIndex < Children.Num(); ++SlotIndex)
	{
		if (Children[SlotIndex].GetWidget() == Widget)
		{
			Children.RemoveAt(SlotIndex);
			return true;
		}
	}
	return false;
}

void SOverlay::ClearChildren()
{
	Children.Empty();
}

FVector2D SOverlay::ComputeDesiredSize(float) const
{
	FVector2D MaxSize(0.0f, 0.0f);
	for (int32 SlotIndex = 0; SlotIndex < Children.Num(); ++SlotIndex)
	{
		const FOverlaySlot& Slot = Children[SlotIndex];
		// A child that is hidden but not collapsed still claims its room.
		if (Slot.GetWidget()->GetVisibility() != EVisibility::Collapsed)
		{
			MaxSize = MaxSize.ComponentMax(Slot.GetWidget()->GetDesiredSize() + Slot.SlotPadding.Get().GetDesiredSize());
		}
	}
	return MaxSize;
}

void SOverlay::ArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	for (int32 SlotIndex = 0; SlotIndex < Children.Num(); ++SlotIndex)
	{
		const FOverlaySlot& Slot = Children[SlotIndex];
		const EVisibility ChildVisibility = Slot.GetWidget()->GetVisibility();
		// Asking the list first spares the alignment work for children it would turn away.
		if (!ArrangedChildren.Accepts(ChildVisibility))
		{
			continue;
		}
		const FMargin Padding = Slot.SlotPadding.Get();
		const FVector2D& Desired = Slot.GetWidget()->GetDesiredSize();
		const FAlignmentArrangeResult X = AlignChildHorizontally(AllottedGeometry.Size.X, Desired.X, Padding, Slot.HAlignment);
		const FAlignmentArrangeResult Y = AlignChildVertically(AllottedGeometry.Size.Y, Desired.Y, Padding, Slot.VAlignment);
		ArrangedChildren.AddWidget(ChildVisibility,
		                           FArrangedWidget(Slot.GetWidget(),
		                                           AllottedGeometry.MakeChild(FVector2D(X.Offset, Y.Offset), FVector2D(X.Size, Y.Size)),
		                                           AllottedGeometry.GetClippingRect()));
	}
}

FChildren* SOverlay::GetChildren()
{
	return &Children;
}
