#pragma once

// The draw data Slate produces each frame and a renderer consumes: a plain list of boxes and texts in absolute
// window coordinates (Slate units; one unit is one pixel at scale 1).
//
// Draw the elements in list order, which is already back to front (parents before children, later overlay slots
// after earlier ones). LayerId is the widget layer the element was painted on; it never decreases along one branch
// of the tree but is not sorted across siblings, so it is information, not a drawing order.
//
// Every element carries its clipping rectangle: nothing of it may show outside. Colours are linear, not
// premultiplied, and already include every tint and opacity of the widgets above.
//
// Box:  fill Position..Position + Size with Brush: nothing for ESlateBrushDrawType::NoDrawType, otherwise the
//       brush's image (ResourceObject, or the texture named by ResourceName) stretched (Image) or nine-sliced (Box,
//       Border without centre; Margin are fractions of the image), multiplied by Tint. A brush without a resource
//       fills with Tint alone. The element holds a copy of the brush; Tint already includes the brush's own tint
//       colour, so Brush.TintColor is not applied again.
// Text: Text (UTF-8, '\n' starts a line) in Font at Font.Size * Scale points, its layout box's top-left corner at
//       Position (the first baseline is the font's ascender below it), coloured Tint. A drop shadow arrives as a
//       text element of its own, before the text.

#include "CoreMinimal.h"
#include "Layout/PaintGeometry.h"
#include "Layout/SlateRect.h"
#include "Styling/SlateBrush.h"
#include "Styling/SlateFontInfo.h"

class FSlateWindowElementList;

namespace ESlateDrawEffect
{
enum Type
{
	None,
	// Drawn by a disabled widget: a renderer may desaturate or dim it.
	DisabledEffect,
};
}

class SLATECORE_API FSlateDrawElement
{
public:
	enum EElementType
	{
		ET_Box,
		ET_Text,
	};

	static void MakeBox(FSlateWindowElementList& ElementList, int32 InLayer, const FPaintGeometry& PaintGeometry,
	                    const FSlateBrush* InBrush, const FSlateRect& InClippingRect,
	                    ESlateDrawEffect::Type InDrawEffects = ESlateDrawEffect::None, const FLinearColor& InTint = FLinearColor::White);
	static void MakeText(FSlateWindowElementList& ElementList, int32 InLayer, const FPaintGeometry& PaintGeometry, const FString& InText,
	                     const FSlateFontInfo& InFontInfo, const FSlateRect& InClippingRect,
	                     ESlateDrawEffect::Type InDrawEffects = ESlateDrawEffect::None, const FLinearColor& InColor = FLinearColor::White);

	EElementType ElementType = ET_Box;
	int32 LayerId = 0;
	FVector2D Position = FVector2D(0.0f, 0.0f);
	FVector2D Size = FVector2D(0.0f, 0.0f);
	float Scale = 1.0f;
	FSlateRect ClippingRect;
	ESlateDrawEffect::Type DrawEffects = ESlateDrawEffect::None;
	FLinearColor Tint = FLinearColor::White;
	// ET_Box only.
	FSlateBrush Brush;
	// ET_Text only.
	FString Text;
	FSlateFontInfo Font;
};

// The elements of one window (our one surface) for one frame.
class SLATECORE_API FSlateWindowElementList
{
public:
	FSlateWindowElementList() = default;

	// A new default element at the end of the list.
	FSlateDrawElement& AddElement() { return Elements[Elements.AddDefaulted()]; }
	const TArray<FSlateDrawElement>& GetDrawElements() const { return Elements; }
	// Keeps the storage for the next frame.
	void ResetElementBuffers() { Elements.Reset(); }

private:
	TArray<FSlateDrawElement> Elements;
};
