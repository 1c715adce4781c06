/*
 * Draws one brush as a tinted box and reports that brush's size as the desired size. Brush and
 * colour are attributes read afresh in each call, so a bound value is picked up without rebuilding
 * the widget.
 */
#include "Widgets/Images/SImage.h"

void SImage::Construct(const FArguments& InArgs)
{
	Image = InArgs._Image;
	ColorAndOpacity = InArgs._ColorAndOpacity;
	OnMouseButtonDownHandler = InArgs._OnMouseButtonDown;
}

FVector2D SImage::ComputeDesiredSize(float) const
{
	const FSlateBrush* Brush = Image.Get();
	// A null brush asks for no room, in line with OnPaint, which then adds no element.
	return Brush != nullptr ? Brush->ImageSize : FVector2D(0.0f, 0.0f);
}

FReply SImage::OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	return OnMouseButtonDownHandler.IsBound() ? OnMouseButtonDownHandler.Execute(MyGeometry, MouseEvent) : FReply::Unhandled();
}

int32 SImage::OnPaint(const FPaintArgs&, const FGeometry& AllottedGeometry, const FSlateRect& MyClippingRect,
                      FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	const FSlateBrush* Brush = Image.Get();
	if (Brush != nullptr)
	{
		// The factors multiply per channel, so zero alpha in one of them hides the box.
		const FLinearColor Tint =
		    Brush->GetTint(InWidgetStyle) * ColorAndOpacity.Get().GetColor(InWidgetStyle) * InWidgetStyle.GetColorAndOpacityTint();
		FSlateDrawElement::MakeBox(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry(), Brush, MyClippingRect,
		                           bParentEnabled ? ESlateDrawEffect::None : ESlateDrawEffect::DisabledEffect, Tint);
	}
	return LayerId;
}
