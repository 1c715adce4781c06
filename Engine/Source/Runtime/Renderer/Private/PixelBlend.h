#pragma once

#include "CoreMinimal.h"

// X / 255 rounded to nearest, exact for 0..65535.
inline uint32 DivideBy255(uint32 X)
{
	X += 128;
	return (X + (X >> 8)) >> 8;
}

// A premultiplied source, components 0..255, composed over one straight-alpha RGBA pixel.
inline void BlendPremultiplied(uint8* Pixel, uint32 R, uint32 G, uint32 B, uint32 A)
{
	if (A == 0)
	{
		return;
	}
	const uint32 Remaining = 255 - A;
	const uint32 DestA = Pixel[3];
	if (DestA == 255)
	{
		Pixel[0] = static_cast<uint8>(R + DivideBy255(Pixel[0] * Remaining));
		Pixel[1] = static_cast<uint8>(G + DivideBy255(Pixel[1] * Remaining));
		Pixel[2] = static_cast<uint8>(B + DivideBy255(Pixel[2] * Remaining));
		return;
	}
	// Premultiply the destination, compose, and divide by the new alpha again.
	const uint32 DestWeight = DestA * Remaining;
	const uint32 OutA255 = A * 255 + DestWeight;
	if (OutA255 == 0)
	{
		return;
	}
	const uint32 Half = OutA255 / 2;
	Pixel[0] = static_cast<uint8>(FMath::Min<uint32>((R * 65025 + Pixel[0] * DestWeight + Half) / OutA255, 255));
	Pixel[1] = static_cast<uint8>(FMath::Min<uint32>((G * 65025 + Pixel[1] * DestWeight + Half) / OutA255, 255));
	Pixel[2] = static_cast<uint8>(FMath::Min<uint32>((B * 65025 + Pixel[2] * DestWeight + Half) / OutA255, 255));
	Pixel[3] = static_cast<uint8>(DivideBy255(OutA255));
}
