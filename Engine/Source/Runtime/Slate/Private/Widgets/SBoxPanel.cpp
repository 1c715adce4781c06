/*
 * Lays out children one after another along a single axis, leaving out collapsed ones.
 * ComputeDesiredSize adds up sizes along the axis and takes the largest across it; ArrangeChildren
 * then divides the space really granted, serving auto-sized slots and padding first and sharing
 * the rest among fill slots. The small axis helpers let the same sums serve both orientations. The
 * order of Children is the order on screen, and the horizontal and vertical boxes differ here only
 * in the slots they add.
 */
#include "Widgets/SBoxPanel.h"

#include "Layout/LayoutUtils.h"

namespace
{
float AlongAxis(const FVector2D& Vector, EOrientation Orientation)
{
	return Orientation == Orient_Horizontal ? Vector.X : Vector.Y;
}

float AcrossAxis(const FVector2D& Vector, EOrientation Orientation)
{
	return Orientation == Orient_Horizontal ? Vector.Y : Vector.X;
}

float PaddingAlong(const FMargin& Padding, EOrientation Orientation)
{
	return Orientation == Orient_Horizontal ? Padding.Left + Padding.Right : Padding.Top + Padding.Bottom;
}

float PaddingAcross(const FMargin& Padding, EOrientation Orientation)
{
	return Orientation == Orient_Horizontal ? Padding.Top + Padding.Bottom : Padding.Left + Padding.Right;
}

// The content's size along the axis for a content-sized slot, capped by the slot's maximum.
float ContentSize(const SBoxPanel::FSlot& Slot, EOrientation Orientation)
{
	const float Desired = AlongAxis(Slot.GetWidget()->GetDesiredSize(), Orientation);
	// A MaxSize of zero or less means no cap.
	return Slot.MaxSize > 0.0f ? FMath::Min(Desired, Slot.MaxSize) : Desired;
}
} // namespace

// Removes the first slot that holds this very widget and returns the index it had, or INDEX_NONE
// if there is none. Slots after it move down by one.
int32 SBoxPanel::RemoveSlot(const TSharedRef<SWidget>& SlotWidget)
{
	for (int32 SlotIndex = 0; SlotIndex < Children.Num(); ++SlotIndex)
	{
		if (Children[SlotIndex].GetWidget() == SlotWidget)
		{
			Children.RemoveAt(SlotIndex);
			return SlotIndex;
		}
	}
	return INDEX_NONE;
}

void SBoxPanel::ClearChildren()
{
	Children.Empty();
}

FVector2D SBoxPanel::ComputeDesiredSize(float) const
{
	float Along = 0.0f;
	float Across = 0.0f;
	for (int32 SlotIndex = 0; SlotIndex < Children.Num(); ++SlotIndex)
	{
		const FSlot& Slot = Children[SlotIndex];
		if (Slot.GetWidget()->GetVisibility() == EVisibility::Collapsed)
		{
			continue;
		}
		const FMargin Padding = Slot.SlotPadding.Get();
		// Fill slots count with their content size too, so the panel asks for enough room for
		// everything; FillCoefficient matters only when arranging.
		Along += ContentSize(Slot, Orientation) + PaddingAlong(Padding, Orientation);
		Across = FMath::Max(Across, AcrossAxis(Slot.GetWidget()->GetDesiredSize(), Orientation) + PaddingAcross(Padding, Orientation));
	}
	return Orientation == Orient_Horizontal ? FVector2D(Along, Across) : FVector2D(Across, Along);
}

void SBoxPanel::ArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	const float AllottedAlong = AlongAxis(AllottedGeometry.Size, Orientation);
	const float AllottedAcross = AcrossAxis(AllottedGeometry.Size, Orientation);

	// The first pass finds what is already spoken for and the sum of the coefficients, since no
	// fill slot's share is known until both are complete.
	float FixedTotal = 0.0f;
	float StretchTotal = 0.0f;
	for (int32 SlotIndex = 0; SlotIndex < Children.Num(); ++SlotIndex)
	{
		const FSlot& Slot = Children[SlotIndex];
		if (Slot.GetWidget()->GetVisibility() == EVisibility::Collapsed)
		{
			continue;
		}
		// Padding is fixed room for fill slots as well, so it comes off before the rest is shared
		// out.
		FixedTotal += PaddingAlong(Slot.SlotPadding.Get(), Orientation);
		if (Slot.bAutoSize)
		{
			FixedTotal += ContentSize(Slot, Orientation);
		}
		else
		{
			StretchTotal += Slot.FillCoefficient;
		}
	}
	// If fixed content outgrows the panel, this is 0 and not negative: fill slots get no size
	// while auto-sized ones keep theirs and run past the end.
	const float StretchRoom = FMath::Max(0.0f, AllottedAlong - FixedTotal);

	float PositionSoFar = 0.0f;
	for (int32 SlotIndex = 0; SlotIndex < Children.Num(); ++SlotIndex)
	{
		const FSlot& Slot = Children[SlotIndex];
		const TSharedRef<SWidget>& Widget = Slot.GetWidget();
		const EVisibility ChildVisibility = Widget->GetVisibility();
		// Has to skip the same slots as the first pass, or the shares would no longer match
		// StretchTotal.
		if (ChildVisibility == EVisibility::Collapsed)
		{
			continue;
		}
		const FMargin Padding = Slot.SlotPadding.Get();
		// With 300 allotted and 100 fixed, 200 is left, and coefficients 1 and 3 receive 50 and
		// 150. The test on StretchTotal avoids dividing by zero when the coefficients add up to
		// nothing.
		float ChildSize = Slot.bAutoSize ? ContentSize(Slot, Orientation)
		                                 : (StretchTotal > 0.0f ? StretchRoom * Slot.FillCoefficient / StretchTotal : 0.0f);
		if (!Slot.bAutoSize && Slot.MaxSize > 0.0f)
		{
			// Room given up to the cap isn't handed to other fill slots; later slots move closer
			// and the space stays empty at the end.
			ChildSize = FMath::Min(ChildSize, Slot.MaxSize);
		}
		// Negative margins could push the sum below zero; the floor keeps PositionSoFar from
		// running backwards.
		const float SlotSize = FMath::Max(0.0f, ChildSize + PaddingAlong(Padding, Orientation));
		const FVector2D& Desired = Widget->GetDesiredSize();

		FVector2D Offset;
		FVector2D Size;
		FSlateRect SlotRect;
		if (Orientation == Orient_Horizontal)
		{
			// The aligned offset counts from the slot's own start, so PositionSoFar is added to it
			// along the axis and not across it.
			const FAlignmentArrangeResult X =
			    AlignChildHorizontally(ChildSize + Padding.Left + Padding.Right, Desired.X, Padding, Slot.HAlignment);
			const FAlignmentArrangeResult Y = AlignChildVertically(AllottedAcross, Desired.Y, Padding, Slot.VAlignment);
			Offset = FVector2D(PositionSoFar + X.Offset, Y.Offset);
			Size = FVector2D(X.Size, Y.Size);
			// Covers the whole slot including padding, in absolute coordinates, whereas Offset and
			// Size describe just the aligned child in local ones.
			SlotRect = FSlateRect(AllottedGeometry.LocalToAbsolute(FVector2D(PositionSoFar, 0.0f)),
			                      AllottedGeometry.LocalToAbsolute(FVector2D(PositionSoFar + SlotSize, AllottedAcross)));
		}
		else
		{
			const FAlignmentArrangeResult X = AlignChildHorizontally(AllottedAcross, Desired.X, Padding, Slot.HAlignment);
			const FAlignmentArrangeResult Y =
			    AlignChildVertically(ChildSize + Padding.Top + Padding.Bottom, Desired.Y, Padding, Slot.VAlignment);
			Offset = FVector2D(X.Offset, PositionSoFar + Y.Offset);
			Size = FVector2D(X.Size, Y.Size);
			SlotRect = FSlateRect(AllottedGeometry.LocalToAbsolute(FVector2D(0.0f, PositionSoFar)),
			                      AllottedGeometry.LocalToAbsolute(FVector2D(AllottedAcross, PositionSoFar + SlotSize)));
		}
		ArrangedChildren.AddWidget(ChildVisibility, FArrangedWidget(Widget, AllottedGeometry.MakeChild(Offset, Size), SlotRect));
		PositionSoFar += SlotSize;
	}
}

FChildren* SBoxPanel::GetChildren()
{
	return &Children;
}

void SHorizontalBox::Construct(const FArguments& InArgs)
{
	for (FSlot* Slot : InArgs.Slots)
	{
		Children.Add(Slot);
	}
}

SHorizontalBox::FSlot& SHorizontalBox::AddSlot()
{
	// The slot joins Children before the caller has filled it in; the returned reference lets the
	// caller set its content and sizing in a chain.
	FSlot* Slot = new FSlot();
	Children.Add(Slot);
	return *Slot;
}

void SVerticalBox::Construct(const FArguments& InArgs)
{
	for (FSlot* Slot : InArgs.Slots)
	{
		Children.Add(Slot);
	}
}

SVerticalBox::FSlot& SVerticalBox::AddSlot()
{
	FSlot* Slot = new FSlot();
	Children.Add(Slot);
	return *Slot;
}
