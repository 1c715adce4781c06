#include "Styling/SlateColor.h"

#include "Styling/WidgetStyle.h"

const FLinearColor& FSlateColor::GetColor(const FWidgetStyle& InWidgetStyle) const
{
	switch (ColorUseRule)
	{
	case ESlateColorStylingMode::UseColor_Foreground:
		return InWidgetStyle.GetForegroundColor();
	case ESlateColorStylingMode::UseColor_Foreground_Subdued:
		return InWidgetStyle.GetSubduedForegroundColor();
	case ESlateColorStylingMode::UseColor_Specified_Link:
		return LinkedSpecifiedColor.IsValid() ? *LinkedSpecifiedColor : SpecifiedColor;
	default:
		return SpecifiedColor;
	}
}
