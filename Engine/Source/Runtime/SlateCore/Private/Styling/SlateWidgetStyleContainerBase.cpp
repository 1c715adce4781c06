/*
 * Base for objects that carry a widget style; by itself it has none, so GetStyle returns null.
 */
#include "Styling/SlateWidgetStyleContainerBase.h"

USlateWidgetStyleContainerBase::USlateWidgetStyleContainerBase(const FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}

const FSlateWidgetStyle* USlateWidgetStyleContainerBase::GetStyle() const
{
	return nullptr;
}
