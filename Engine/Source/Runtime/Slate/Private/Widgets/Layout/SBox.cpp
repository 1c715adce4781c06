/*
 * Wraps one child and lets a set width or height replace the measured one, each axis on its own.
 */
#include "Widgets/Layout/SBox.h"

#include "Layout/LayoutUtils.h"

void SBox::Construct(const FArguments& InArgs)
{
	WidthOverride = InArgs._WidthOverride;
	HeightOverride = InArgs._HeightOverride;
	ChildSlot.HAlign(InArgs._HAlign).VAlign(InArgs._VAlign).Padding(InArgs._Padding)[InArgs._Content.Widget];
}

FVector2D SBox::ComputeDesiredSize(float) const
{
	const TSharedRef<SWidget>& Child = ChildSlot.GetWidget();
	// A collapsed child takes its padding with it.
	const FVector2D ContentSize = Child->GetVisibility() == EVisibility::Collapsed
	                                  ? FVector2D(0.0f, 0.0f)
	                                  : Child->GetDesiredSize() + ChildSlot.SlotPadding.Get().GetDesiredSize();
	const FOptionalSize Width = WidthOverride.Get();
	const FOptionalSize Height = HeightOverride.Get();
	// An override replaces content and padding together: a child 40 wide with 5 of padding on each
	// side measures 50, but a WidthOverride of 100 gives exactly 100.
	return FVector2D(Width.IsSet() ? Width.Get() : ContentSize.X, Height.IsSet() ? Height.Get() : ContentSize.Y);
}

void SBox::ArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	ArrangeSingleChild(AllottedGeometry, ArrangedChildren, ChildSlot);
}
