#pragma once

// The colours a widget paints with, handed down the tree while painting: the tint every element is multiplied by
// (a parent's ColorAndOpacity multiplies it, which is how fading a border fades everything inside it) and the
// foreground colour that foreground-linked FSlateColors resolve to.

#include "CoreMinimal.h"
#include "Misc/Attribute.h"

struct FSlateColor;

class FWidgetStyle
{
public:
	FWidgetStyle()
	    : ColorAndOpacityTint(FLinearColor::White), ForegroundColor(FLinearColor::White),
	      SubduedForegroundColor(FLinearColor::White.CopyWithNewOpacity(SubdueAmount))
	{
	}

	FWidgetStyle& BlendColorAndOpacityTint(const FLinearColor& InTint)
	{
		ColorAndOpacityTint *= InTint;
		return *this;
	}
	FWidgetStyle& SetColorAndOpacityTint(const FLinearColor& InTint)
	{
		ColorAndOpacityTint = InTint;
		return *this;
	}
	// An unset attribute or a foreground-linked colour keeps the current foreground.
	FWidgetStyle& SetForegroundColor(const TAttribute<FSlateColor>& InForeground);
	FWidgetStyle& SetForegroundColor(const FLinearColor& InForeground)
	{
		ForegroundColor = InForeground;
		SubduedForegroundColor = InForeground.CopyWithNewOpacity(InForeground.A * SubdueAmount);
		return *this;
	}

	const FLinearColor& GetColorAndOpacityTint() const { return ColorAndOpacityTint; }
	const FLinearColor& GetForegroundColor() const { return ForegroundColor; }
	const FLinearColor& GetSubduedForegroundColor() const { return SubduedForegroundColor; }

	// The alpha factor of the subdued foreground.
	static constexpr float SubdueAmount = 0.6f;

private:
	FLinearColor ColorAndOpacityTint;
	FLinearColor ForegroundColor;
	FLinearColor SubduedForegroundColor;
};
