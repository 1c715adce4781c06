#pragma once

// Text measuring for layout, in pixels, through the font service.
// FSlateFontInfo::Size is in points at 96 DPI, as in the engine: a size of 15 measures at 20 pixels. Scale is the
// layout scale the text is drawn at, so the results are pixels at that scale. Game thread only.

#include "CoreMinimal.h"
#include "Fonts/FontCache.h"
#include "Styling/SlateFontInfo.h"

class SLATECORE_API FSlateFontMeasure
{
public:
	// FontCache must outlive the measure.
	explicit FSlateFontMeasure(FSlateFontCache& InFontCache) : FontCache(InFontCache) {}

	// The process-wide measure over FSlateFontCache::Get().
	static FSlateFontMeasure& Get();

	// What the font cache resolves for Font: its file path or font name; empty (the default font) for NAME_None.
	static FString GetFontNameOrPath(const FSlateFontInfo& Font) { return Font.FontName.IsNone() ? FString() : Font.FontName.ToString(); }

	// The pixel size Font is drawn at under Scale.
	static float GetPixelSize(const FSlateFontInfo& Font, float Scale = 1.0f) { return Font.Size * Scale * (96.0f / 72.0f); }

	// The box Text advances through: the widest line (sum of advances and kerning) by the number of lines times the
	// line height. Empty text still has the height of one line.
	FVector2D Measure(const FString& Text, const FSlateFontInfo& Font, float Scale = 1.0f) const;

	// The distance between two baselines, which holds every character of the font.
	uint16 GetMaxCharacterHeight(const FSlateFontInfo& Font, float Scale = 1.0f) const;

private:
	FSlateFontCache& FontCache;
	// Reused between calls, so that measuring allocates nothing once the glyphs are cached.
	mutable FShapedText Scratch;
};
