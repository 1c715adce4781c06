#pragma once

// The font service: FreeType faces loaded once per file, font names resolved through the content's font table,
// and glyphs rasterised into 8-bit coverage bitmaps cached per (face, pixel size, character).
// Sizes here are pixel sizes (the em height in pixels); FSlateFontMeasure converts font-info sizes to them.
// Game thread only.

#include "CoreMinimal.h"

#include <memory>

// Vertical metrics of a face at one pixel size, in whole pixels: the ascender above the baseline (positive),
// the descender below it (negative) and the distance from one baseline to the next.
struct FSlateFontMetrics
{
	int32 Ascender = 0;
	int32 Descender = 0;
	int32 LineHeight = 0;
};

// One rasterised glyph, in pixels. Coverage holds Width * Height bytes, rows top to bottom, 0 empty, 255 covered.
struct FSlateGlyph
{
	// The face's own index of the glyph; 0 for a character the face lacks (drawn as the face's missing glyph).
	uint32 GlyphIndex = 0;
	// How far the pen moves after this glyph, before kerning.
	int32 Advance = 0;
	// From the pen to the bitmap's left column.
	int32 BearingX = 0;
	// From the baseline up to the bitmap's top row.
	int32 BearingY = 0;
	int32 Width = 0;
	int32 Height = 0;
	TArray<uint8> Coverage;
};

// A glyph of a laid-out text: where its bitmap's top-left corner lies relative to the text's top-left corner.
// The glyph belongs to the cache and lives as long as it.
struct FShapedGlyph
{
	const FSlateGlyph* Glyph = nullptr;
	int32 X = 0;
	int32 Y = 0;
};

// A laid-out text. Size is the box the pens advance through: the widest line by the number of lines times the
// line height. Glyph bitmaps may overhang it by their bearings (a negative left bearing, say).
struct FShapedText
{
	TArray<FShapedGlyph> Glyphs;
	FVector2D Size = FVector2D(0.0f, 0.0f);
	FSlateFontMetrics Metrics;
};

class FSlateFontCache
{
public:
	// ContentDir holds the font table (Slate/FontTable.ini, "Name=Path" lines under [Fonts]) and is where relative
	// font paths start from.
	explicit FSlateFontCache(const FString& InContentDir);
	~FSlateFontCache();
	FSlateFontCache(const FSlateFontCache&) = delete;
	FSlateFontCache& operator=(const FSlateFontCache&) = delete;

	// The process-wide cache over the game's content directory, made on first use.
	static FSlateFontCache& Get();

	// Lays Text (UTF-8, '\n' starts a new line) out in the font at PixelSize, rasterising glyphs it has not seen.
	// FontNameOrPath is a font file (anything with a slash or a dot; relative to the content directory unless
	// absolute) or a name of the font table; empty names the default font. A file that does not load and a name the
	// table lacks fall back to the default font, with one warning each. Without any font, or at a size below 1/64
	// pixel, the result is empty with a zero size.
	void ShapeText(const FString& Text, const FString& FontNameOrPath, float PixelSize, FShapedText& OutText);

	// The metrics of the font at PixelSize; zero without any font.
	FSlateFontMetrics GetMetrics(const FString& FontNameOrPath, float PixelSize);

	// The file that stands behind FontNameOrPath after resolution and fallback; empty without any font.
	FString GetResolvedFilename(const FString& FontNameOrPath);

	int32 GetNumLoadedFaces() const;
	int32 GetNumCachedGlyphs() const;

private:
	struct FImpl;
	std::unique_ptr<FImpl> Impl;
};
