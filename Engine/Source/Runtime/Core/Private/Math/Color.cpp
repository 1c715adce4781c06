#include "Math/Color.h"

#include <array>

namespace
{
// Decoding an 8-bit sRGB channel is a lookup; the table is built once on first use.
const std::array<float, 256>& GetSRGBToLinearTable()
{
	static const std::array<float, 256> Table = []
	{
		std::array<float, 256> Values{};
		for (int32 Index = 0; Index < 256; ++Index)
		{
			const float Encoded = (float)Index / 255.0f;
			Values[Index] = Encoded <= 0.04045f ? Encoded / 12.92f : FMath::Pow((Encoded + 0.055f) / 1.055f, 2.4f);
		}
		return Values;
	}();
	return Table;
}

float LinearToSRGB(float Linear)
{
	return Linear <= 0.0031308f ? Linear * 12.92f : FMath::Pow(Linear, 1.0f / 2.4f) * 1.055f - 0.055f;
}

// 255.999 rather than 255 so that exactly 1.0 still lands on 255 while each code gets an equal share of 0..1.
uint8 Quantize(float Value)
{
	return (uint8)FMath::FloorToInt(Value * 255.999f);
}
} // namespace

FLinearColor::FLinearColor(const FColor& Color)
{
	const std::array<float, 256>& Table = GetSRGBToLinearTable();
	R = Table[Color.R];
	G = Table[Color.G];
	B = Table[Color.B];
	A = (float)Color.A / 255.0f;
}

FLinearColor FLinearColor::FromSRGBColor(const FColor& Color)
{
	return FLinearColor(Color);
}

FColor FLinearColor::ToFColor(bool bSRGB) const
{
	float FloatR = FMath::Clamp(R, 0.0f, 1.0f);
	float FloatG = FMath::Clamp(G, 0.0f, 1.0f);
	float FloatB = FMath::Clamp(B, 0.0f, 1.0f);
	const float FloatA = FMath::Clamp(A, 0.0f, 1.0f);
	if (bSRGB)
	{
		FloatR = LinearToSRGB(FloatR);
		FloatG = LinearToSRGB(FloatG);
		FloatB = LinearToSRGB(FloatB);
	}
	return FColor(Quantize(FloatR), Quantize(FloatG), Quantize(FloatB), Quantize(FloatA));
}
