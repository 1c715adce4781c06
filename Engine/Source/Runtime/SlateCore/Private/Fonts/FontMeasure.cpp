#include "Fonts/FontMeasure.h"

FSlateFontMeasure& FSlateFontMeasure::Get()
{
	static FSlateFontMeasure Instance(FSlateFontCache::Get());
	return Instance;
}

FVector2D FSlateFontMeasure::Measure(const FString& Text, const FSlateFontInfo& Font, float Scale) const
{
	FontCache.ShapeText(Text, GetFontNameOrPath(Font), GetPixelSize(Font, Scale), Scratch);
	return Scratch.Size;
}

uint16 FSlateFontMeasure::GetMaxCharacterHeight(const FSlateFontInfo& Font, float Scale) const
{
	return static_cast<uint16>(FontCache.GetMetrics(GetFontNameOrPath(Font), GetPixelSize(Font, Scale)).LineHeight);
}
