#pragma once

// A colour a style or widget asks for: either a colour of its own ("specified", possibly linked to a shared colour
// that can change later) or the foreground colour of wherever it is painted.

#include "CoreMinimal.h"
#include "Templates/EnumAsByte.h"
#include "UObject/ObjectBase.h"

#include "SlateColor.generated.h"

class FWidgetStyle;

UENUM()
namespace ESlateColorStylingMode
{
enum Type
{
	// The colour itself.
	UseColor_Specified,
	// The shared colour it is linked to.
	UseColor_Specified_Link,
	// The widget style's foreground colour.
	UseColor_Foreground,
	// The widget style's foreground colour, subdued.
	UseColor_Foreground_Subdued,
};
}

USTRUCT()
struct SLATECORE_API FSlateColor
{
	GENERATED_USTRUCT_BODY()

public:
	// Specified white.
	FSlateColor() : SpecifiedColor(FLinearColor::White), ColorUseRule(ESlateColorStylingMode::UseColor_Specified) {}
	FSlateColor(const FLinearColor& InColor) : SpecifiedColor(InColor), ColorUseRule(ESlateColorStylingMode::UseColor_Specified) {}
	// Follows the shared colour: changes to it show at the next paint.
	FSlateColor(const TSharedRef<FLinearColor>& InColor)
	    : SpecifiedColor(FLinearColor::White), ColorUseRule(ESlateColorStylingMode::UseColor_Specified_Link), LinkedSpecifiedColor(InColor)
	{
	}

	static FSlateColor UseForeground() { return FSlateColor(ESlateColorStylingMode::UseColor_Foreground); }
	static FSlateColor UseSubduedForeground() { return FSlateColor(ESlateColorStylingMode::UseColor_Foreground_Subdued); }

	// The colour to paint with under InWidgetStyle.
	const FLinearColor& GetColor(const FWidgetStyle& InWidgetStyle) const;
	// The linked colour when one is set, else the colour itself (whatever the rule).
	FLinearColor GetSpecifiedColor() const { return LinkedSpecifiedColor.IsValid() ? *LinkedSpecifiedColor : SpecifiedColor; }
	bool IsColorSpecified() const
	{
		return ColorUseRule == ESlateColorStylingMode::UseColor_Specified ||
		       ColorUseRule == ESlateColorStylingMode::UseColor_Specified_Link;
	}

	bool operator==(const FSlateColor& Other) const
	{
		return ColorUseRule == Other.ColorUseRule && GetSpecifiedColor() == Other.GetSpecifiedColor();
	}
	bool operator!=(const FSlateColor& Other) const { return !(*this == Other); }

	UPROPERTY(EditAnywhere, Category = Color)
	FLinearColor SpecifiedColor;

	UPROPERTY(EditAnywhere, Category = Color)
	TEnumAsByte<ESlateColorStylingMode::Type> ColorUseRule;

private:
	explicit FSlateColor(ESlateColorStylingMode::Type InColorUseRule) : SpecifiedColor(FLinearColor::White), ColorUseRule(InColorUseRule) {}

	TSharedPtr<FLinearColor> LinkedSpecifiedColor;
};
