/*
 * Measures and paints a string that comes from either an FString or an FText attribute. SetText
 * chooses the source and GetText reads it. Layout and painting both measure through MeasureText,
 * which works at the given scale and remembers its last result, and both divide by that scale to
 * get back to local units.
 */
#include "Widgets/Text/STextBlock.h"

#include "Fonts/FontMeasure.h"

void STextBlock::Construct(const FArguments& InArgs)
{
	// Kept as a pointer, so a style passed in has to outlive this widget.
	TextStyle = InArgs._TextStyle != nullptr ? InArgs._TextStyle : &FTextBlockStyle::GetDefault();
	// A set _TextAsText wins over _Text.
	if (InArgs._TextAsText.IsSet())
	{
		SetText(InArgs._TextAsText);
	}
	else
	{
		SetText(InArgs._Text);
	}
	Font = InArgs._Font;
	ColorAndOpacity = InArgs._ColorAndOpacity;
	ShadowOffset = InArgs._ShadowOffset;
	ShadowColorAndOpacity = InArgs._ShadowColorAndOpacity;
	Justification = InArgs._Justification;
}

const FString& STextBlock::GetText() const
{
	return bTextIsFText ? BoundTextAsText.Get().ToString() : BoundText.Get();
}

void STextBlock::SetText(const TAttribute<FString>& InText)
{
	BoundText = InText;
	// Resetting the other attribute lets go of its old binding, so one source is live at a time.
	BoundTextAsText = TAttribute<FText>();
	bTextIsFText = false;
}

void STextBlock::SetText(const TAttribute<FText>& InText)
{
	BoundTextAsText = InText;
	BoundText = TAttribute<FString>();
	bTextIsFText = true;
}

FVector2D STextBlock::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	// Text that measures 150 wide at scale 1.5 is reported as 100.
	return MeasureText(GetText(), GetFont(), LayoutScaleMultiplier) / LayoutScaleMultiplier;
}

const FVector2D& STextBlock::MeasureText(const FString& InText, const FSlateFontInfo& InFont, float Scale) const
{
	// A cache of one entry. Case counts because letters of different case can differ in width. The
	// returned reference points into the cache and the next miss overwrites it, so callers turn it
	// into a value at once.
	if (Scale != MeasuredScale || InFont != MeasuredFont || !InText.Equals(MeasuredText, ESearchCase::CaseSensitive))
	{
		MeasuredText = InText;
		MeasuredFont = InFont;
		MeasuredScale = Scale;
		MeasuredSize = FSlateFontMeasure::Get().Measure(InText, InFont, Scale);
	}
	return MeasuredSize;
}

int32 STextBlock::OnPaint(const FPaintArgs&, const FGeometry& AllottedGeometry, const FSlateRect& MyClippingRect,
                          FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle,
                          bool bParentEnabled) const
{
	const FString& Text = GetText();
	if (Text.IsEmpty())
	{
		return LayerId;
	}
	const FSlateFontInfo TextFont = GetFont();
	const FVector2D TextSize = MeasureText(Text, TextFont, AllottedGeometry.Scale) / AllottedGeometry.Scale;
	const float FreeWidth = AllottedGeometry.Size.X - TextSize.X;
	const ETextJustify::Type Justify = Justification.Get();
	// With 200 of width and text 120 wide, 80 is free: centred text starts at 40, right-aligned at
	// 80. Wider text makes this negative and sticks out to the left.
	const float OffsetX = Justify == ETextJustify::Center ? FreeWidth * 0.5f : Justify == ETextJustify::Right ? FreeWidth : 0.0f;
	const ESlateDrawEffect::Type DrawEffects = bParentEnabled ? ESlateDrawEffect::None : ESlateDrawEffect::DisabledEffect;

	const FLinearColor TextColor = GetColorAndOpacity().GetColor(InWidgetStyle) * InWidgetStyle.GetColorAndOpacityTint();
	const FVector2D Shadow = GetShadowOffset();
	// The parent tint's alpha is set to 1 here because TextColor.A already contains it; otherwise
	// the shadow would fade twice.
	FLinearColor ShadowColor = GetShadowColorAndOpacity() * InWidgetStyle.GetColorAndOpacityTint().CopyWithNewOpacity(1.0f);
	ShadowColor.A *= TextColor.A;
	if (ShadowColor.A > 0.0f && !Shadow.IsZero())
	{
		FSlateDrawElement::MakeText(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry(FVector2D(OffsetX, 0.0f) + Shadow, TextSize),
		                            Text, TextFont, MyClippingRect, DrawEffects, ShadowColor);
	}
	// The text goes one layer up even when no shadow was drawn, which keeps it above the shadow.
	FSlateDrawElement::MakeText(OutDrawElements, LayerId + 1, AllottedGeometry.ToPaintGeometry(FVector2D(OffsetX, 0.0f), TextSize), Text,
	                            TextFont, MyClippingRect, DrawEffects, TextColor);
	return LayerId + 1;
}
