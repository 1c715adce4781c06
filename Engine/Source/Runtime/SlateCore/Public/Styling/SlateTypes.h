#pragma once

// The stock widget style records: a text block's look (FTextBlockStyle) and a table row's (FTableRowStyle).

#include "CoreMinimal.h"
#include "Styling/SlateBrush.h"
#include "Styling/SlateColor.h"
#include "Styling/SlateFontInfo.h"
#include "Styling/SlateWidgetStyle.h"
#include "UObject/ObjectBase.h"

#include "SlateTypes.generated.h"

// Font, colour and drop shadow of a text. No shadow is drawn while ShadowOffset is zero or the shadow colour is
// fully transparent.
USTRUCT()
struct SLATECORE_API FTextBlockStyle : public FSlateWidgetStyle
{
	GENERATED_USTRUCT_BODY()

public:
	// The default font, specified white, no shadow offset, black shadow colour.
	FTextBlockStyle();

	static const FName TypeName;
	const FName GetTypeName() const override { return TypeName; }
	// A function-local static, made on first use.
	static const FTextBlockStyle& GetDefault();

	FTextBlockStyle& SetFont(const FSlateFontInfo& InFont)
	{
		Font = InFont;
		return *this;
	}
	FTextBlockStyle& SetFont(const FName& InFontName, int32 InSize)
	{
		Font = FSlateFontInfo(InFontName, InSize);
		return *this;
	}
	FTextBlockStyle& SetFontName(const FName& InFontName)
	{
		Font.FontName = InFontName;
		return *this;
	}
	FTextBlockStyle& SetFontSize(int32 InSize)
	{
		Font.Size = InSize;
		return *this;
	}
	FTextBlockStyle& SetColorAndOpacity(const FSlateColor& InColorAndOpacity)
	{
		ColorAndOpacity = InColorAndOpacity;
		return *this;
	}
	FTextBlockStyle& SetShadowOffset(const FVector2D& InShadowOffset)
	{
		ShadowOffset = InShadowOffset;
		return *this;
	}
	FTextBlockStyle& SetShadowColorAndOpacity(const FLinearColor& InShadowColorAndOpacity)
	{
		ShadowColorAndOpacity = InShadowColorAndOpacity;
		return *this;
	}

	UPROPERTY(EditAnywhere, Category = Appearance)
	FSlateFontInfo Font;

	UPROPERTY(EditAnywhere, Category = Appearance)
	FSlateColor ColorAndOpacity;

	// In Slate units, right and down.
	UPROPERTY(EditAnywhere, Category = Appearance)
	FVector2D ShadowOffset;

	UPROPERTY(EditAnywhere, Category = Appearance)
	FLinearColor ShadowColorAndOpacity;
};

// The look of a list row: the brushes behind it in its states and the colours of text on it.
USTRUCT()
struct SLATECORE_API FTableRowStyle : public FSlateWidgetStyle
{
	GENERATED_USTRUCT_BODY()

public:
	// Default brushes, white text, white selected text.
	FTableRowStyle();

	static const FName TypeName;
	const FName GetTypeName() const override { return TypeName; }
	// Appends every brush, in declaration order.
	void GetResources(TArray<const FSlateBrush*>& OutBrushes) const override;
	static const FTableRowStyle& GetDefault();

	// Selected while the list has keyboard focus.
	UPROPERTY(EditAnywhere, Category = Appearance)
	FSlateBrush SelectorFocusedBrush;

	// Selected, focused list, under the mouse.
	UPROPERTY(EditAnywhere, Category = Appearance)
	FSlateBrush ActiveHoveredBrush;

	// Selected, focused list.
	UPROPERTY(EditAnywhere, Category = Appearance)
	FSlateBrush ActiveBrush;

	// Selected, list without focus, under the mouse.
	UPROPERTY(EditAnywhere, Category = Appearance)
	FSlateBrush InactiveHoveredBrush;

	// Selected, list without focus.
	UPROPERTY(EditAnywhere, Category = Appearance)
	FSlateBrush InactiveBrush;

	UPROPERTY(EditAnywhere, Category = Appearance)
	FSlateBrush EvenRowBackgroundHoveredBrush;

	UPROPERTY(EditAnywhere, Category = Appearance)
	FSlateBrush EvenRowBackgroundBrush;

	UPROPERTY(EditAnywhere, Category = Appearance)
	FSlateBrush OddRowBackgroundHoveredBrush;

	UPROPERTY(EditAnywhere, Category = Appearance)
	FSlateBrush OddRowBackgroundBrush;

	UPROPERTY(EditAnywhere, Category = Appearance)
	FSlateColor TextColor;

	UPROPERTY(EditAnywhere, Category = Appearance)
	FSlateColor SelectedTextColor;
};
