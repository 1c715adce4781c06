#pragma once

// Draws solid boxes, textured quads and laid-out text into an FImage on the CPU.
//
// Coordinates are pixels of the target, X to the right and Y down; a pixel is drawn when its centre lies inside
// the shape (Min inclusive, Max exclusive), as a GPU without multisampling would. Colours arrive as linear
// FLinearColor and are encoded to 8-bit sRGB before use; blending is source-over on premultiplied values, so a
// target with transparent pixels composes correctly too.

#include "CoreMinimal.h"
#include "Fonts/FontCache.h"
#include "Image.h"

class FSoftwareRasterizer
{
public:
	// Target must outlive the rasteriser. The clip rectangle starts as the whole target.
	explicit FSoftwareRasterizer(FImage& InTarget);

	// Sets every pixel, ignoring the clip rectangle.
	void Clear(const FColor& Color);

	// Drawing is cut to ClipRect (pixels) within the target; an invalid box means the whole target.
	void SetClipRect(const FBox2D& ClipRect);
	const FBox2D& GetClipRect() const { return ClipRect; }

	void DrawBox(const FVector2D& Position, const FVector2D& Size, const FLinearColor& Color);

	// Texture's UVMin..UVMax (0..1 is the whole texture) stretched over the quad, sampled bilinearly with edges
	// clamped, and multiplied by Tint. An empty texture draws nothing.
	void DrawImage(const FVector2D& Position, const FVector2D& Size, const FImage& Texture, const FLinearColor& Tint,
	               const FVector2D& UVMin = FVector2D(0.0f, 0.0f), const FVector2D& UVMax = FVector2D(1.0f, 1.0f));

	// Text with its top-left corner at Position, rounded to whole pixels so glyphs stay crisp; the coverage of
	// each glyph scales Color's alpha.
	void DrawText(const FVector2D& Position, const FShapedText& Text, const FLinearColor& Color);

	// One axis of a bilinear lookup: the two texels around a sample and the weight of the second.
	struct FTexelSpan
	{
		int32 First;
		int32 Second;
		float Weight;
	};

private:
	struct FPixelBounds
	{
		int32 MinX = 0;
		int32 MinY = 0;
		int32 MaxX = 0;
		int32 MaxY = 0;

		bool IsEmpty() const { return MinX >= MaxX || MinY >= MaxY; }
	};

	// The pixels whose centres lie in Min..Max, cut to the clip rectangle.
	FPixelBounds GetPixelBounds(const FVector2D& Min, const FVector2D& Max) const;

	FImage& Target;
	FBox2D ClipRect;
	FPixelBounds ClipBounds;
	// Per-column lookups of the image being drawn, kept to spare an allocation per image.
	TArray<FTexelSpan> ColumnSpans;
};
