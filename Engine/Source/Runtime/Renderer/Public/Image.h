#pragma once

// An RGBA8 picture: render targets, textures and screenshots. Rows run top to bottom, each pixel is four bytes in
// R, G, B, A order, the colour channels sRGB-encoded and not premultiplied by alpha (as PNG files hold them).

#include "CoreMinimal.h"

struct FImage
{
	int32 Width = 0;
	int32 Height = 0;
	// Width * Height * 4 bytes.
	TArray<uint8> RGBA;

	FImage() = default;
	FImage(int32 InWidth, int32 InHeight, const FColor& Fill = FColor::Transparent) { Init(InWidth, InHeight, Fill); }

	// Resizes to InWidth x InHeight (negative sizes count as 0) with every pixel set to Fill.
	void Init(int32 InWidth, int32 InHeight, const FColor& Fill = FColor::Transparent);

	bool IsEmpty() const { return Width == 0 || Height == 0; }
	bool IsInside(int32 X, int32 Y) const { return X >= 0 && Y >= 0 && X < Width && Y < Height; }

	// The pixel at (X, Y), which must be inside the image.
	FColor GetPixel(int32 X, int32 Y) const;
	void SetPixel(int32 X, int32 Y, const FColor& Color);

	uint8* GetPixelData(int32 X, int32 Y) { return &RGBA[(Y * Width + X) * 4]; }
	const uint8* GetPixelData(int32 X, int32 Y) const { return &RGBA[(Y * Width + X) * 4]; }
};
