#include "Layout/LayoutUtils.h"

#include "Layout/ArrangedChildren.h"
#include "Layout/BasicLayoutWidgetSlot.h"
#include "Widgets/SWidget.h"

FAlignmentArrangeResult AlignChild(float AllottedSize, float ChildDesiredSize, float PaddingStart, float PaddingEnd,
                                   EAxisAlignment Alignment)
{
	const float Available = FMath::Max(0.0f, AllottedSize - PaddingStart - PaddingEnd);
	if (Alignment == EAxisAlignment::Fill)
	{
		return FAlignmentArrangeResult(PaddingStart, Available);
	}
	const float ChildSize = FMath::Max(0.0f, FMath::Min(ChildDesiredSize, Available));
	switch (Alignment)
	{
	case EAxisAlignment::Start:
		return FAlignmentArrangeResult(PaddingStart, ChildSize);
	case EAxisAlignment::Center:
		return FAlignmentArrangeResult(PaddingStart + (Available - ChildSize) * 0.5f, ChildSize);
	default:
		return FAlignmentArrangeResult(AllottedSize - PaddingEnd - ChildSize, ChildSize);
	}
}

void ArrangeSingleChild(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren, const FSimpleSlot& ChildSlot)
{
	const TSharedRef<SWidget>& Child = ChildSlot.GetWidget();
	const EVisibility ChildVisibility = Child->GetVisibility();
	if (!ArrangedChildren.Accepts(ChildVisibility))
	{
		return;
	}
	const FMargin Padding = ChildSlot.SlotPadding.Get();
	const FVector2D& Desired = Child->GetDesiredSize();
	const FAlignmentArrangeResult X = AlignChildHorizontally(AllottedGeometry.Size.X, Desired.X, Padding, ChildSlot.HAlignment);
	const FAlignmentArrangeResult Y = AlignChildVertically(AllottedGeometry.Size.Y, Desired.Y, Padding, ChildSlot.VAlignment);
	ArrangedChildren.AddWidget(ChildVisibility,
	                           FArrangedWidget(Child, AllottedGeometry.MakeChild(FVector2D(X.Offset, Y.Offset), FVector2D(X.Size, Y.Size)),
	                                           AllottedGeometry.GetClippingRect()));
}
