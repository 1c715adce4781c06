#pragma once

// Colours.
// FLinearColor: linear-space RGBA floats, 1 is full intensity (values above 1 are allowed until converted).
// FColor: 8-bit RGBA stored B, G, R, A in memory (so DWColor reads 0xAARRGGBB), normally sRGB-encoded.
// Converting an FColor to an FLinearColor decodes sRGB; ReinterpretAsLinear only scales by 1/255.

#include "HAL/Platform.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"

struct FLinearColor
{
	float R;
	float G;
	float B;
	float A;

	static const FLinearColor White;
	static const FLinearColor Gray;
	static const FLinearColor Black;
	static const FLinearColor Transparent;
	static const FLinearColor Red;
	static const FLinearColor Green;
	static const FLinearColor Blue;
	static const FLinearColor Yellow;

	// Leaves the components uninitialised, like the engine.
	FLinearColor() = default;
	constexpr explicit FLinearColor(EForceInit) : R(0.0f), G(0.0f), B(0.0f), A(0.0f) {}
	constexpr FLinearColor(float InR, float InG, float InB, float InA = 1.0f) : R(InR), G(InG), B(InB), A(InA) {}
	// Decodes the sRGB colour channels; alpha is scaled linearly.
	FLinearColor(const FColor& Color);

	// The same as the converting constructor.
	static FLinearColor FromSRGBColor(const FColor& Color);

	constexpr FLinearColor operator+(const FLinearColor& C) const { return FLinearColor(R + C.R, G + C.G, B + C.B, A + C.A); }
	constexpr FLinearColor operator-(const FLinearColor& C) const { return FLinearColor(R - C.R, G - C.G, B - C.B, A - C.A); }
	constexpr FLinearColor operator*(const FLinearColor& C) const { return FLinearColor(R * C.R, G * C.G, B * C.B, A * C.A); }
	// All four components, alpha included.
	constexpr FLinearColor operator*(float Scalar) const { return FLinearColor(R * Scalar, G * Scalar, B * Scalar, A * Scalar); }
	FLinearColor operator/(float Scalar) const
	{
		const float InvScalar = 1.0f / Scalar;
		return FLinearColor(R * InvScalar, G * InvScalar, B * InvScalar, A * InvScalar);
	}

	FLinearColor& operator+=(const FLinearColor& C)
	{
		R += C.R;
		G += C.G;
		B += C.B;
		A += C.A;
		return *this;
	}

	FLinearColor& operator*=(const FLinearColor& C)
	{
		R *= C.R;
		G *= C.G;
		B *= C.B;
		A *= C.A;
		return *this;
	}

	FLinearColor& operator*=(float Scalar)
	{
		R *= Scalar;
		G *= Scalar;
		B *= Scalar;
		A *= Scalar;
		return *this;
	}

	constexpr bool operator==(const FLinearColor& C) const { return R == C.R && G == C.G && B == C.B && A == C.A; }
	constexpr bool operator!=(const FLinearColor& C) const { return !(*this == C); }

	bool Equals(const FLinearColor& C, float Tolerance = KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(R - C.R) < Tolerance && FMath::Abs(G - C.G) < Tolerance && FMath::Abs(B - C.B) < Tolerance &&
		       FMath::Abs(A - C.A) < Tolerance;
	}

	// This colour with alpha replaced.
	constexpr FLinearColor CopyWithNewOpacity(float NewOpacity) const { return FLinearColor(R, G, B, NewOpacity); }

	FLinearColor GetClamped(float InMin = 0.0f, float InMax = 1.0f) const
	{
		return FLinearColor(FMath::Clamp(R, InMin, InMax), FMath::Clamp(G, InMin, InMax), FMath::Clamp(B, InMin, InMax),
		                    FMath::Clamp(A, InMin, InMax));
	}

	// Relative luminance of the linear RGB (Rec. 709 weights).
	constexpr float GetLuminance() const { return R * 0.2126f + G * 0.7152f + B * 0.0722f; }

	// Clamped to 0..1 and quantised by truncation; with bSRGB the colour channels are sRGB-encoded first.
	FColor ToFColor(bool bSRGB) const;
};

inline constexpr FLinearColor FLinearColor::White(1.0f, 1.0f, 1.0f, 1.0f);
inline constexpr FLinearColor FLinearColor::Gray(0.5f, 0.5f, 0.5f, 1.0f);
inline constexpr FLinearColor FLinearColor::Black(0.0f, 0.0f, 0.0f, 1.0f);
inline constexpr FLinearColor FLinearColor::Transparent(0.0f, 0.0f, 0.0f, 0.0f);
inline constexpr FLinearColor FLinearColor::Red(1.0f, 0.0f, 0.0f, 1.0f);
inline constexpr FLinearColor FLinearColor::Green(0.0f, 1.0f, 0.0f, 1.0f);
inline constexpr FLinearColor FLinearColor::Blue(0.0f, 0.0f, 1.0f, 1.0f);
inline constexpr FLinearColor FLinearColor::Yellow(1.0f, 1.0f, 0.0f, 1.0f);

inline constexpr FLinearColor operator*(float Scalar, const FLinearColor& Color)
{
	return Color * Scalar;
}

struct FColor
{
	uint8 B;
	uint8 G;
	uint8 R;
	uint8 A;

	static const FColor White;
	static const FColor Black;
	static const FColor Transparent;
	static const FColor Red;
	static const FColor Green;
	static const FColor Blue;
	static const FColor Yellow;
	static const FColor Cyan;
	static const FColor Magenta;

	// Leaves the components uninitialised, like the engine.
	FColor() = default;
	constexpr explicit FColor(EForceInit) : B(0), G(0), R(0), A(0) {}
	constexpr FColor(uint8 InR, uint8 InG, uint8 InB, uint8 InA = 255) : B(InB), G(InG), R(InR), A(InA) {}
	// From 0xAARRGGBB.
	constexpr explicit FColor(uint32 InColor)
	    : B((uint8)(InColor & 0xff)), G((uint8)((InColor >> 8) & 0xff)), R((uint8)((InColor >> 16) & 0xff)), A((uint8)(InColor >> 24))
	{
	}

	// The colour packed as 0xAARRGGBB, which is also its memory image on little-endian machines.
	constexpr uint32 DWColor() const { return ((uint32)A << 24) | ((uint32)R << 16) | ((uint32)G << 8) | (uint32)B; }

	constexpr bool operator==(const FColor& C) const { return DWColor() == C.DWColor(); }
	constexpr bool operator!=(const FColor& C) const { return DWColor() != C.DWColor(); }

	// Each channel divided by 255, without sRGB decoding.
	constexpr FLinearColor ReinterpretAsLinear() const { return FLinearColor(R / 255.0f, G / 255.0f, B / 255.0f, A / 255.0f); }

	constexpr FColor WithAlpha(uint8 Alpha) const { return FColor(R, G, B, Alpha); }
};

inline constexpr FColor FColor::White(255, 255, 255, 255);
inline constexpr FColor FColor::Black(0, 0, 0, 255);
inline constexpr FColor FColor::Transparent(0, 0, 0, 0);
inline constexpr FColor FColor::Red(255, 0, 0, 255);
inline constexpr FColor FColor::Green(0, 255, 0, 255);
inline constexpr FColor FColor::Blue(0, 0, 255, 255);
inline constexpr FColor FColor::Yellow(255, 255, 0, 255);
inline constexpr FColor FColor::Cyan(0, 255, 255, 255);
inline constexpr FColor FColor::Magenta(255, 0, 255, 255);
