/*
 * Walks a window's element list and turns each element into calls on a rasteriser made for that
 * one pass over the target image. Every element sets its own clip rectangle first, then goes to
 * the text or the box path with a tint already adjusted for its draw effect. The box path picks a
 * plain fill, a stretched image or a nine-slice from the brush, and gets pixels from the resolver
 * or the texture cache.
 */
#include "SlateSoftwareRenderer.h"

#include "Fonts/FontMeasure.h"
#include "Misc/Paths.h"

namespace
{
// Splits one axis of a nine-slice: the destination edges and texture coordinates of the three spans.
struct FNineSliceAxis
{
	float Position[4];
	float UV[4];
};

FNineSliceAxis MakeNineSliceAxis(float Start, float Length, float ImageLength, float LowMargin, float HighMargin)
{
	float Low = FMath::Max(LowMargin * ImageLength, 0.0f);
	float High = FMath::Max(HighMargin * ImageLength, 0.0f);
	// Margins that do not fit are scaled down together, keeping their ratio: margins of 0.25 on a
	// 32 pixel image want 8 + 8, so a length of 10 shrinks both to 5 and the middle span to
	// nothing. The second test keeps the division away from zero when Length is negative and there
	// are no margins.
	if (Low + High > Length && Low + High > 0.0f)
	{
		const float Shrink = Length / (Low + High);
		Low *= Shrink;
		High *= Shrink;
	}
	// Only the positions shrink; the texture coordinates stay at the margins, so a squeezed corner
	// still shows its whole piece of the texture.
	return FNineSliceAxis{{Start, Start + Low, Start + Length - High, Start + Length}, {0.0f, LowMargin, 1.0f - HighMargin, 1.0f}};
}
} // namespace

FSlateSoftwareRenderer::FSlateSoftwareRenderer(const FString& ContentDir, FSlateFontCache& InFonts) : Fonts(InFonts), Textures(ContentDir)
{
}

FSlateSoftwareRenderer::FSlateSoftwareRenderer() : FSlateSoftwareRenderer(FPaths::GameContentDir()) {}

void FSlateSoftwareRenderer::DrawElements(const FSlateWindowElementList& Elements, FImage& Target)
{
	FSoftwareRasterizer Rasterizer(Target);
	for (const FSlateDrawElement& Element : Elements.GetDrawElements())
	{
		if (Element.ClippingRect.IsEmpty())
		{
			continue;
		}
		Rasterizer.SetClipRect(FBox2D(Element.ClippingRect.GetTopLeft(), Element.ClippingRect.GetBottomRight()));
		FLinearColor Tint = Element.Tint;
		if (Element.DrawEffects == ESlateDrawEffect::DisabledEffect)
		{
			Tint.A *= 0.5f;
		}
		if (Element.ElementType == FSlateDrawElement::ET_Text)
		{
			DrawText(Rasterizer, Element, Tint);
		}
		else
		{
			DrawBox(Rasterizer, Element, Tint);
		}
	}
}

const FImage* FSlateSoftwareRenderer::FindTexture(const FSlateBrush& Brush)
{
	if (Brush.GetResourceObject() && TextureObjectResolver)
	{
		// A null from the resolver is not final: the lookup goes on to the resource name.
		if (const FImage* Image = TextureObjectResolver(Brush.GetResourceObject()))
		{
			return Image;
		}
	}
	return Brush.GetResourceName().IsNone() ? nullptr : Textures.FindOrLoad(Brush.GetResourceName().ToString());
}

void FSlateSoftwareRenderer::DrawBox(FSoftwareRasterizer& Rasterizer, const FSlateDrawElement& Element, const FLinearColor& Tint)
{
	const FSlateBrush& Brush = Element.Brush;
	const ESlateBrushDrawType::Type DrawAs = Brush.GetDrawType();
	if (DrawAs == ESlateBrushDrawType::NoDrawType)
	{
		return;
	}
	if (!Brush.HasResource())
	{
		Rasterizer.DrawBox(Element.Position, Element.Size, Tint);
		return;
	}
	const FImage* Texture = FindTexture(Brush);
	if (!Texture)
	{
		// Returning here, rather than falling back to the fill above, keeps a missing picture from
		// showing as a solid box.
		return;
	}
	if (DrawAs == ESlateBrushDrawType::Image)
	{
		Rasterizer.DrawImage(Element.Position, Element.Size, *Texture, Tint);
		return;
	}
	const FMargin& Margin = Brush.GetMargin();
	const FVector2D ImageSize = Brush.GetImageSize() * Element.Scale;
	const FNineSliceAxis Columns = MakeNineSliceAxis(Element.Position.X, Element.Size.X, ImageSize.X, Margin.Left, Margin.Right);
	const FNineSliceAxis Rows = MakeNineSliceAxis(Element.Position.Y, Element.Size.Y, ImageSize.Y, Margin.Top, Margin.Bottom);
	for (int32 Row = 0; Row < 3; ++Row)
	{
		for (int32 Column = 0; Column < 3; ++Column)
		{
			if (DrawAs == ESlateBrushDrawType::Border && Row == 1 && Column == 1)
			{
				continue;
			}
			// Neighbouring cells read their common edge from the same Position entry, and the
			// rasteriser leaves Max out, so that translucent seams are not blended twice.
			const FVector2D Min(Columns.Position[Column], Rows.Position[Row]);
			const FVector2D Max(Columns.Position[Column + 1], Rows.Position[Row + 1]);
			Rasterizer.DrawImage(Min, Max - Min, *Texture, Tint, FVector2D(Columns.UV[Column], Rows.UV[Row]),
			                     FVector2D(Columns.UV[Column + 1], Rows.UV[Row + 1]));
		}
	}
}

void FSlateSoftwareRenderer::DrawText(FSoftwareRasterizer& Rasterizer, const FSlateDrawElement& Element, const FLinearColor& Tint)
{
	// Scale goes into the pixel size, so glyphs are shaped at their final size instead of being
	// stretched afterwards. Shaped carries the result to the next call and is overwritten by the
	// next text.
	Fonts.ShapeText(Element.Text, FSlateFontMeasure::GetFontNameOrPath(Element.Font),
	                FSlateFontMeasure::GetPixelSize(Element.Font, Element.Scale), Shaped);
	Rasterizer.DrawText(Element.Position, Shaped, Tint);
}
