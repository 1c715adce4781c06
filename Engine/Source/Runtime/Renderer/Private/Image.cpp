/*
 * Fills images and reads or writes single pixels, stored as four bytes each in R, G, B, A order.
 */
#include "Image.h"

void FImage::Init(int32 InWidth, int32 InHeight, const FColor& Fill)
{
	// Negative sizes become 0, leaving an empty array and nothing for the loop to fill.
	Width = FMath::Max(InWidth, 0);
	Height = FMath::Max(InHeight, 0);
	RGBA.SetNum(Width * Height * 4);
	for (int32 Offset = 0; Offset < RGBA.Num(); Offset += 4)
	{
		RGBA[Offset] = Fill.R;
		RGBA[Offset + 1] = Fill.G;
		RGBA[Offset + 2] = Fill.B;
		RGBA[Offset + 3] = Fill.A;
	}
}

FColor FImage::GetPixel(int32 X, int32 Y) const
{
	check(IsInside(X, Y));
	const uint8* Pixel = GetPixelData(X, Y);
	return FColor(Pixel[0], Pixel[1], Pixel[2], Pixel[3]);
}

void FImage::SetPixel(int32 X, int32 Y, const FColor& Color)
{
	check(IsInside(X, Y));
	uint8* Pixel = GetPixelData(X, Y);
	Pixel[0] = Color.R;
	Pixel[1] = Color.G;
	Pixel[2] = Color.B;
	Pixel[3] = Color.A;
}
