#pragma once

// One run of text (lines broken only at '\n'), measured with the font service.
// The text is a string or an FText, fixed or bound to a getter (read at every layout and paint). Font, colour and
// shadow come from the TextStyle (the core style's "NormalText" by default) unless given: a given Font,
// ColorAndOpacity, ShadowOffset or ShadowColorAndOpacity replaces the style's. The shadow is drawn, offset, before
// the text when its offset is not zero and its colour not transparent; it fades with the text's own opacity.
// Justification places the text inside a box wider than it.

#include "CoreMinimal.h"
#include "Styling/CoreStyle.h"
#include "Styling/ISlateStyle.h"
#include "Styling/SlateTypes.h"
#include "Types/SlateEnums.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SLeafWidget.h"

class SLATE_API STextBlock : public SLeafWidget
{
public:
	SLATE_BEGIN_ARGS(STextBlock)
	    : _TextStyle(&FCoreStyle::Get().GetWidgetStyle<FTextBlockStyle>(TEXT("NormalText"))), _Justification(ETextJustify::Left)
	{
	}
	SLATE_STYLE_ARGUMENT(FTextBlockStyle, TextStyle)
	SLATE_ATTRIBUTE(FSlateFontInfo, Font)
	SLATE_ATTRIBUTE(FSlateColor, ColorAndOpacity)
	SLATE_ATTRIBUTE(FVector2D, ShadowOffset)
	SLATE_ATTRIBUTE(FLinearColor, ShadowColorAndOpacity)
	SLATE_ATTRIBUTE(ETextJustify::Type, Justification)

	// Text as a string or as an FText; the last one given counts.
	TAttribute<FString> _Text;
	TAttribute<FText> _TextAsText;
	FArguments& Text(const TAttribute<FString>& InText)
	{
		_Text = InText;
		_TextAsText = TAttribute<FText>();
		return *this;
	}
	FArguments& Text(const TAttribute<FText>& InText)
	{
		_TextAsText = InText;
		_Text = TAttribute<FString>();
		return *this;
	}
	template <typename UserClass, typename... VarTypes>
	FArguments& Text(UserClass* InObject, std::type_identity_t<FString (UserClass::*)(VarTypes...) const> InMethod, VarTypes... Vars)
	{
		return Text(TAttribute<FString>(InObject, InMethod, Vars...));
	}
	template <typename UserClass, typename... VarTypes>
	FArguments& Text(UserClass* InObject, std::type_identity_t<FText (UserClass::*)(VarTypes...) const> InMethod, VarTypes... Vars)
	{
		return Text(TAttribute<FText>(InObject, InMethod, Vars...));
	}
	template <typename UserClass, typename... VarTypes>
	FArguments& Text(const TSharedRef<UserClass>& InObject, std::type_identity_t<FString (UserClass::*)(VarTypes...) const> InMethod,
	                 VarTypes... Vars)
	{
		return Text(TAttribute<FString>(InObject, InMethod, Vars...));
	}
	template <typename UserClass, typename... VarTypes>
	FArguments& Text(const TSharedRef<UserClass>& InObject, std::type_identity_t<FText (UserClass::*)(VarTypes...) const> InMethod,
	                 VarTypes... Vars)
	{
		return Text(TAttribute<FText>(InObject, InMethod, Vars...));
	}
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);

	// The text as of now (evaluates a bound getter).
	const FString& GetText() const;
	void SetText(const TAttribute<FString>& InText);
	void SetText(const TAttribute<FText>& InText);
	void SetFont(const TAttribute<FSlateFontInfo>& InFont) { Font = InFont; }
	void SetColorAndOpacity(const TAttribute<FSlateColor>& InColorAndOpacity) { ColorAndOpacity = InColorAndOpacity; }

	// What is drawn with, after the style fallbacks.
	FSlateFontInfo GetFont() const { return Font.IsSet() ? Font.Get() : TextStyle->Font; }
	FSlateColor GetColorAndOpacity() const { return ColorAndOpacity.IsSet() ? ColorAndOpacity.Get() : TextStyle->ColorAndOpacity; }
	FVector2D GetShadowOffset() const { return ShadowOffset.IsSet() ? ShadowOffset.Get() : TextStyle->ShadowOffset; }
	FLinearColor GetShadowColorAndOpacity() const
	{
		return ShadowColorAndOpacity.IsSet() ? ShadowColorAndOpacity.Get() : TextStyle->ShadowColorAndOpacity;
	}

	FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;

protected:
	int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyClippingRect,
	              FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle,
	              bool bParentEnabled) const override;

private:
	// The size of Text in Font, remeasured only when either changed.
	const FVector2D& MeasureText(const FString& InText, const FSlateFontInfo& InFont, float Scale) const;

	TAttribute<FString> BoundText;
	TAttribute<FText> BoundTextAsText;
	bool bTextIsFText = false;
	const FTextBlockStyle* TextStyle = nullptr;
	TAttribute<FSlateFontInfo> Font;
	TAttribute<FSlateColor> ColorAndOpacity;
	TAttribute<FVector2D> ShadowOffset;
	TAttribute<FLinearColor> ShadowColorAndOpacity;
	TAttribute<ETextJustify::Type> Justification;

	mutable FString MeasuredText;
	mutable FSlateFontInfo MeasuredFont;
	mutable float MeasuredScale = 0.0f;
	mutable FVector2D MeasuredSize = FVector2D(0.0f, 0.0f);
};
