/*
 * Supplies the defaults for widget styles: no brushes reported, no type name.
 */
#include "Styling/SlateWidgetStyle.h"

void FSlateWidgetStyle::GetResources(TArray<const FSlateBrush*>&) const {}

const FName FSlateWidgetStyle::GetTypeName() const
{
	return NAME_None;
}
