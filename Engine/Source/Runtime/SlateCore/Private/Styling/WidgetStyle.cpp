/*
 * Changes the foreground only when the attribute is set and holds a specified colour; otherwise
 * the current one stays.
 */
#include "Styling/WidgetStyle.h"

#include "Styling/SlateColor.h"

FWidgetStyle& FWidgetStyle::SetForegroundColor(const TAttribute<FSlateColor>& InForeground)
{
	if (InForeground.IsSet())
	{
		const FSlateColor& Foreground = InForeground.Get();
		if (Foreground.IsColorSpecified())
		{
			SetForegroundColor(Foreground.GetSpecifiedColor());
		}
	}
	return *this;
}
