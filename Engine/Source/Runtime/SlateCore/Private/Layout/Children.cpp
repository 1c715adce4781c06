#include "Layout/Children.h"

#include "Layout/BasicLayoutWidgetSlot.h"
#include "Layout/SlotBase.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/SWidget.h"

TSharedRef<SWidget> FNoChildren::GetChildAt(int32 Index)
{
	checkf(false, TEXT("A widget without children has no child %d"), Index);
	return SNullWidget::NullWidget;
}

TSharedRef<const SWidget> FNoChildren::GetChildAt(int32 Index) const
{
	checkf(false, TEXT("A widget without children has no child %d"), Index);
	return SNullWidget::NullWidget;
}

TSharedRef<SWidget> FSimpleSlot::GetChildAt(int32 Index)
{
	check(Index == 0);
	return GetWidget();
}

TSharedRef<const SWidget> FSimpleSlot::GetChildAt(int32 Index) const
{
	check(Index == 0);
	return GetWidget();
}

FSlotBase::FSlotBase() : Widget(SNullWidget::NullWidget) {}

TSharedRef<SWidget> FSlotBase::DetachWidget()
{
	TSharedRef<SWidget> Detached = Widget;
	Widget = SNullWidget::NullWidget;
	return Detached;
}
