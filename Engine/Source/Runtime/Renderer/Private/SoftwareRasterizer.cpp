/*
 * Turns shapes into pixel ranges, cuts them to the clip bounds and blends the result into the
 * target. SetClipRect reduces the clip rectangle to whole-pixel bounds that never leave the
 * target, and each drawing method intersects its shape with them, so the inner loops write through
 * raw pointers without further range checks. Colours are encoded once per call, then premultiplied
 * because that is the form the blend takes. Images are filtered from four texels per pixel, while
 * glyphs copy their coverage one to one.
 */
#include "SoftwareRasterizer.h"

#include "PixelBlend.h"

namespace
{
// The first pixel whose centre is at or past Edge, kept within Limit's reach so huge coordinates cannot overflow.
int32 FirstPixelAtOrPast(float Edge, int32 Limit)
{
	// Serves both ends of a range: as a minimum it is the first pixel drawn, as a maximum the
	// first one left out. Edge 2.5 gives 2, since pixel 2 has its centre exactly there, and 2.6
	// gives 3.
	return FMath::CeilToInt(FMath::Clamp(Edge - 0.5f, -1.0f, static_cast<float>(Limit) + 1.0f));
}

struct FPremultipliedColor
{
	uint32 R;
	uint32 G;
	uint32 B;
	uint32 A;
};

FPremultipliedColor Premultiply(const FColor& Color, uint32 Coverage = 255)
{
	// Coverage scales the alpha first and the channels then use the scaled alpha, so they stay in
	// step: alpha 128 at coverage 128 gives about 64, and a red of 200 becomes about 50.
	const uint32 A = DivideBy255(Color.A * Coverage);
	return FPremultipliedColor{DivideBy255(Color.R * A), DivideBy255(Color.G * A), DivideBy255(Color.B * A), A};
}

FSoftwareRasterizer::FTexelSpan MakeTexelSpan(float TexelCoordinate, int32 TexelCount)
{
	// TexelCount must be at least 1. With 4 texels, 1.25 gives texels 1 and 2 with weight 0.25,
	// while -0.5 gives texel 0 twice, which repeats the edge. Rounding down rather than towards
	// zero keeps the weight within 0..1 for negative coordinates.
	const float Floor = FMath::FloorToFloat(TexelCoordinate);
	const int32 Index = static_cast<int32>(Floor);
	return FSoftwareRasterizer::FTexelSpan{FMath::Clamp(Index, 0, TexelCount - 1), FMath::Clamp(Index + 1, 0, TexelCount - 1),
	                                       TexelCoordinate - Floor};
}
} // namespace

FSoftwareRasterizer::FSoftwareRasterizer(FImage& InTarget) : Target(InTarget), ClipRect(ForceInit)
{
	// The box is invalid, which selects the whole target; without this call ClipBounds would stay
	// empty and nothing would be drawn.
	SetClipRect(FBox2D(ForceInit));
}

void FSoftwareRasterizer::Clear(const FColor& Color)
{
	Target.Init(Target.Width, Target.Height, Color);
}

void FSoftwareRasterizer::SetClipRect(const FBox2D& InClipRect)
{
	ClipRect = InClipRect;
	// The bounds are taken from the target's size at this moment, so a target that is resized
	// needs another call before drawing goes on.
	ClipBounds = FPixelBounds{0, 0, Target.Width, Target.Height};
	if (ClipRect.bIsValid)
	{
		ClipBounds.MinX = FMath::Max(ClipBounds.MinX, FirstPixelAtOrPast(ClipRect.Min.X, Target.Width));
		ClipBounds.MinY = FMath::Max(ClipBounds.MinY, FirstPixelAtOrPast(ClipRect.Min.Y, Target.Height));
		ClipBounds.MaxX = FMath::Min(ClipBounds.MaxX, FirstPixelAtOrPast(ClipRect.Max.X, Target.Width));
		ClipBounds.MaxY = FMath::Min(ClipBounds.MaxY, FirstPixelAtOrPast(ClipRect.Max.Y, Target.Height));
	}
}

FSoftwareRasterizer::FPixelBounds FSoftwareRasterizer::GetPixelBounds(const FVector2D& Min, const FVector2D& Max) const
{
	FPixelBounds Bounds;
	// For shapes outside the clip the minimum can end up past the maximum, so callers test IsEmpty
	// before they ask for a pixel address.
	Bounds.MinX = FMath::Max(ClipBounds.MinX, FirstPixelAtOrPast(Min.X, Target.Width));
	Bounds.MinY = FMath::Max(ClipBounds.MinY, FirstPixelAtOrPast(Min.Y, Target.Height));
	Bounds.MaxX = FMath::Min(ClipBounds.MaxX, FirstPixelAtOrPast(Max.X, Target.Width));
	Bounds.MaxY = FMath::Min(ClipBounds.MaxY, FirstPixelAtOrPast(Max.Y, Target.Height));
	return Bounds;
}

void FSoftwareRasterizer::DrawBox(const FVector2D& Position, const FVector2D& Size, const FLinearColor& Color)
{
	const FPixelBounds Bounds = GetPixelBounds(Position, Position + Size);
	const FColor Encoded = Color.ToFColor(true);
	const FPremultipliedColor Source = Premultiply(Encoded);
	if (Bounds.IsEmpty() || Source.A == 0)
	{
		return;
	}
	for (int32 Y = Bounds.MinY; Y < Bounds.MaxY; ++Y)
	{
		uint8* Pixel = Target.GetPixelData(Bounds.MinX, Y);
		for (int32 X = Bounds.MinX; X < Bounds.MaxX; ++X, Pixel += 4)
		{
			// An opaque source hides what was there, so the encoded colour is stored directly and
			// the blend is skipped.
			if (Source.A == 255)
			{
				Pixel[0] = Encoded.R;
				Pixel[1] = Encoded.G;
				Pixel[2] = Encoded.B;
				Pixel[3] = 255;
			}
			else
			{
				BlendPremultiplied(Pixel, Source.R, Source.G, Source.B, Source.A);
			}
		}
	}
}

void FSoftwareRasterizer::DrawImage(const FVector2D& Position, const FVector2D& Size, const FImage& Texture, const FLinearColor& Tint,
                                    const FVector2D& UVMin, const FVector2D& UVMax)
{
	const FPixelBounds Bounds = GetPixelBounds(Position, Position + Size);
	const FColor EncodedTint = Tint.ToFColor(true);
	// The size test also protects the divisions by Size below, and the texture test ensures there
	// is a texel to clamp to.
	if (Bounds.IsEmpty() || Texture.IsEmpty() || EncodedTint.A == 0 || Size.X <= 0.0f || Size.Y <= 0.0f)
	{
		return;
	}
	const float TintR = EncodedTint.R / 255.0f;
	const float TintG = EncodedTint.G / 255.0f;
	const float TintB = EncodedTint.B / 255.0f;
	const float TintA = EncodedTint.A / 255.0f;
	// Texels per target pixel on each axis, and the texel coordinate of the first pixel centre.
	const float StepU = (UVMax.X - UVMin.X) * Texture.Width / Size.X;
	const float StepV = (UVMax.Y - UVMin.Y) * Texture.Height / Size.Y;
	// Measured from the first visible pixel, so clipping does not shift the picture. The last -0.5
	// is there because texel centres lie at halves: 4 texels over 8 pixels from position 0 step by
	// 0.5 and start at 0.5 * 0.5 - 0.5 = -0.25.
	const float StartU = UVMin.X * Texture.Width + (Bounds.MinX + 0.5f - Position.X) * StepU - 0.5f;
	const float StartV = UVMin.Y * Texture.Height + (Bounds.MinY + 0.5f - Position.Y) * StepV - 0.5f;
	// The horizontal lookup is the same for every row, so it is worked out once per image.
	ColumnSpans.Reset();
	for (int32 X = Bounds.MinX; X < Bounds.MaxX; ++X)
	{
		ColumnSpans.Add(MakeTexelSpan(StartU + (X - Bounds.MinX) * StepU, Texture.Width));
	}
	for (int32 Y = Bounds.MinY; Y < Bounds.MaxY; ++Y)
	{
		const FTexelSpan Row = MakeTexelSpan(StartV + (Y - Bounds.MinY) * StepV, Texture.Height);
		uint8* Pixel = Target.GetPixelData(Bounds.MinX, Y);
		for (const FTexelSpan& Column : ColumnSpans)
		{
			const uint8* Texels[4] = {Texture.GetPixelData(Column.First, Row.First), Texture.GetPixelData(Column.Second, Row.First),
			                          Texture.GetPixelData(Column.First, Row.Second), Texture.GetPixelData(Column.Second, Row.Second)};
			const float Weights[4] = {(1.0f - Column.Weight) * (1.0f - Row.Weight), Column.Weight * (1.0f - Row.Weight),
			                          (1.0f - Column.Weight) * Row.Weight, Column.Weight * Row.Weight};
			// Filter premultiplied texels, so transparent neighbours do not darken the edges.
			float R = 0.0f;
			float G = 0.0f;
			float B = 0.0f;
			float A = 0.0f;
			for (int32 Index = 0; Index < 4; ++Index)
			{
				// Alpha stays in 0..255 here, so the colour sums run up to 255 * 255, which is why
				// they are divided by 255 below and A is not.
				const float WeightedAlpha = Weights[Index] * Texels[Index][3];
				R += WeightedAlpha * Texels[Index][0];
				G += WeightedAlpha * Texels[Index][1];
				B += WeightedAlpha * Texels[Index][2];
				A += WeightedAlpha;
			}
			const uint32 OutA = static_cast<uint32>(FMath::Clamp(A * TintA + 0.5f, 0.0f, 255.0f));
			// A premultiplied channel may not exceed its alpha, so the minimum catches float
			// error. An opaque white texel under a white tint of alpha 128 gives 128 for both.
			const uint32 OutR = FMath::Min(static_cast<uint32>(R * TintR * TintA / 255.0f + 0.5f), OutA);
			const uint32 OutG = FMath::Min(static_cast<uint32>(G * TintG * TintA / 255.0f + 0.5f), OutA);
			const uint32 OutB = FMath::Min(static_cast<uint32>(B * TintB * TintA / 255.0f + 0.5f), OutA);
			BlendPremultiplied(Pixel, OutR, OutG, OutB, OutA);
			Pixel += 4;
		}
	}
}

void FSoftwareRasterizer::DrawText(const FVector2D& Position, const FShapedText& Text, const FLinearColor& Color)
{
	const FColor Encoded = Color.ToFColor(true);
	if (Encoded.A == 0)
	{
		return;
	}
	// The clamp keeps the conversion to int32, and the glyph offsets added to it, from overflowing
	// on extreme positions.
	const int32 OriginX = FMath::RoundToInt(FMath::Clamp(Position.X, -1.0e6f, 1.0e6f));
	const int32 OriginY = FMath::RoundToInt(FMath::Clamp(Position.Y, -1.0e6f, 1.0e6f));
	for (const FShapedGlyph& Shaped : Text.Glyphs)
	{
		const FSlateGlyph& Glyph = *Shaped.Glyph;
		const int32 Left = OriginX + Shaped.X;
		const int32 Top = OriginY + Shaped.Y;
		const int32 MinX = FMath::Max(ClipBounds.MinX, Left);
		const int32 MinY = FMath::Max(ClipBounds.MinY, Top);
		const int32 MaxX = FMath::Min(ClipBounds.MaxX, Left + Glyph.Width);
		const int32 MaxY = FMath::Min(ClipBounds.MaxY, Top + Glyph.Height);
		// Also skips glyphs without any area, before their coverage is indexed.
		if (MinX >= MaxX || MinY >= MaxY)
		{
			continue;
		}
		for (int32 Y = MinY; Y < MaxY; ++Y)
		{
			// Starts at the first visible byte of the glyph's row: with a width of 8, one row down
			// and two columns clipped on the left, that is 1 * 8 + 2 = 10.
			const uint8* Coverage = &Glyph.Coverage[(Y - Top) * Glyph.Width + (MinX - Left)];
			uint8* Pixel = Target.GetPixelData(MinX, Y);
			for (int32 X = MinX; X < MaxX; ++X, ++Coverage, Pixel += 4)
			{
				if (*Coverage != 0)
				{
					const FPremultipliedColor Source = Premultiply(Encoded, *Coverage);
					BlendPremultiplied(Pixel, Source.R, Source.G, Source.B, Source.A);
				}
			}
		}
	}
}
