#include "Rendering/DrawElements.h"

namespace
{
FSlateDrawElement& AddPlacedElement(FSlateWindowElementList& ElementList, FSlateDrawElement::EElementType Type, int32 InLayer,
                                    const FPaintGeometry& PaintGeometry, const FSlateRect& InClippingRect,
                                    ESlateDrawEffect::Type InDrawEffects, const FLinearColor& InTint)
{
	FSlateDrawElement& Element = ElementList.AddElement();
	Element.ElementType = Type;
	Element.LayerId = InLayer;
	Element.Position = PaintGeometry.DrawPosition;
	Element.Size = PaintGeometry.DrawSize;
	Element.Scale = PaintGeometry.DrawScale;
	Element.ClippingRect = InClippingRect;
	Element.DrawEffects = InDrawEffects;
	Element.Tint = InTint;
	return Element;
}
} // namespace

void FSlateDrawElement::MakeBox(FSlateWindowElementList& ElementList, int32 InLayer, const FPaintGeometry& PaintGeometry,
                                const FSlateBrush* InBrush, const FSlateRect& InClippingRect, ESlateDrawEffect::Type InDrawEffects,
                                const FLinearColor& InTint)
{
	if (InBrush == nullptr || InBrush->DrawAs == ESlateBrushDrawType::NoDrawType || InClippingRect.IsEmpty())
	{
		return;
	}
	FSlateDrawElement& Element = AddPlacedElement(ElementList, ET_Box, InLayer, PaintGeometry, InClippingRect, InDrawEffects, InTint);
	Element.Brush = *InBrush;
}

void FSlateDrawElement::MakeText(FSlateWindowElementList& ElementList, int32 InLayer, const FPaintGeometry& PaintGeometry,
                                 const FString& InText, const FSlateFontInfo& InFontInfo, const FSlateRect& InClippingRect,
                                 ESlateDrawEffect::Type InDrawEffects, const FLinearColor& InColor)
{
	if (InText.IsEmpty() || InClippingRect.IsEmpty())
	{
		return;
	}
	FSlateDrawElement& Element = AddPlacedElement(ElementList, ET_Text, InLayer, PaintGeometry, InClippingRect, InDrawEffects, InColor);
	Element.Text = InText;
	Element.Font = InFontInfo;
}
