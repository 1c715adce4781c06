/*
 * Exercises the font cache and the measuring layer above it against real font files, checking
 * sizes, fallbacks, glyph reuse and decoding by exact figures. FontCacheTest writes a throwaway
 * content directory with a font table and a corrupt file, builds a cache on it, and funnels text
 * through Shape. FontMeasureTest adds a measurer over that same cache, so point sizes can be
 * compared with pixel sizes shaped directly. The last test leaves the fixtures and reads the
 * game's own content directory. Where warnings matter, the position of the log capture decides
 * which ones are counted.
 */
#include "Fonts/FontCache.h"
#include "Fonts/FontMeasure.h"
#include "LogCapture.h"
#include "Misc/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace
{
// Tests compare resolved names with these strings exactly, so they must be the full paths the
// cache reports.
const FString RobotoBlack(TEXT("/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Black.ttf"));
const FString DejaVuSans(TEXT("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
const FString DejaVuSansBold(TEXT("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"));

bool FileExists(const FString& Path)
{
	return std::filesystem::exists(*Path);
}

// A content directory of its own, with a font table, removed afterwards.
class FontCacheTest : public testing::Test
{
protected:
	// GTEST_SKIP returns from this function at once, leaving ContentDir empty and Cache null.
	// TearDown still runs after a skip, and a derived SetUp carries on, so both have to cope with
	// that state.
	void SetUp() override
	{
		if (!FileExists(DejaVuSans) || !FileExists(RobotoBlack))
		{
			GTEST_SKIP() << "the Debian DejaVu and Roboto fonts are not installed";
		}
		// The process id keeps test processes running side by side out of each other's
		// directories.
		ContentDir = std::filesystem::temp_directory_path() / ("FontTests-" + std::to_string(getpid()));
		std::filesystem::create_directories(ContentDir / "Slate");
		std::ofstream(ContentDir / "Slate/FontTable.ini") << "; fonts for the tests\n"
		                                                  << "[Fonts]\n"
		                                                  << "Default=" << *DejaVuSans << "\n"
		                                                  << "Bold = " << *DejaVuSansBold << "\n"
		                                                  << "Vanished=Fonts/Vanished.ttf\n"
		                                                  << "[Other]\n"
		                                                  << "Ignored=" << *RobotoBlack << "\n";
		std::ofstream(ContentDir / "Corrupt.ttf") << "not a font at all, just some text pretending to be one";
		Cache = std::make_unique<FSlateFontCache>(FString(ContentDir.string()));
	}

	// Drops the cache before the directory it was built on is deleted.
	void TearDown() override
	{
		Cache.reset();
		if (!ContentDir.empty())
		{
			std::filesystem::remove_all(ContentDir);
		}
	}

	// PixelSize is in pixels, unlike the point sizes of FSlateFontInfo used by the measuring
	// tests.
	FShapedText Shape(const FString& Text, const FString& Font, float PixelSize)
	{
		FShapedText Shaped;
		Cache->ShapeText(Text, Font, PixelSize, Shaped);
		return Shaped;
	}

	std::filesystem::path ContentDir;
	std::unique_ptr<FSlateFontCache> Cache;
};

TEST_F(FontCacheTest, RobotoBlackMeasuresItsKnownFigures)
{
	// Nine glyphs for nine characters: the space gets a glyph entry as well. The line height of 23
	// is not ascender minus descender, which would be 19 + 5 = 24.
	const FShapedText Shaped = Shape(TEXT("PLAY SOLO"), RobotoBlack, 20.0f);
	EXPECT_EQ(Shaped.Size.X, 108.0f);
	EXPECT_EQ(Shaped.Size.Y, 23.0f);
	EXPECT_EQ(Shaped.Metrics.Ascender, 19);
	EXPECT_EQ(Shaped.Metrics.Descender, -5);
	EXPECT_EQ(Shaped.Metrics.LineHeight, 23);
	EXPECT_EQ(Shaped.Glyphs.Num(), 9);
}

TEST_F(FontCacheTest, NamesAndPathsResolveToFilesOrTheDefault)
{
	// The cache was built in SetUp, before this capture, so the warnings counted below come from
	// resolving names and not from reading the table.
	FLogCapture Log;
	// Covers the empty name, a table name in either letter case, an absolute path, an unknown
	// name, a name from another section, a table entry whose file is absent, a missing relative
	// path, and a file that exists but holds no font.
	const struct
	{
		const TCHAR* Request;
		FString ExpectedFile;
	} Cases[] = {
	    {TEXT(""), DejaVuSans},         {TEXT("Bold"), DejaVuSansBold},          {TEXT("bold"), DejaVuSansBold},
	    {*RobotoBlack, RobotoBlack},    {TEXT("NoSuchFontName"), DejaVuSans},    {TEXT("Ignored"), DejaVuSans},
	    {TEXT("Vanished"), DejaVuSans}, {TEXT("Fonts/Missing.ttf"), DejaVuSans}, {TEXT("Corrupt.ttf"), DejaVuSans},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(Cache->GetResolvedFilename(Case.Request), Case.ExpectedFile) << Case.Request;
	}
	EXPECT_GE(Log.CountWarnings(TEXT("NoSuchFontName")), 1);
	EXPECT_GE(Log.CountWarnings(TEXT("Missing.ttf")), 1);
	EXPECT_GE(Log.CountWarnings(TEXT("Corrupt.ttf")), 1);
	EXPECT_GE(Log.CountWarnings(TEXT("Vanished.ttf")), 1);
	// Nine requests leave three faces: the two DejaVu files and Roboto Black. Failed files are not
	// counted, and repeated fallbacks share the default face.
	EXPECT_EQ(Cache->GetNumLoadedFaces(), 3);
}

TEST_F(FontCacheTest, FontTableIsReadFromTheContentDirectoryAndReportsDamagedLines)
{
	std::ofstream(ContentDir / "Slate/FontTable.ini", std::ios::app) << "[Fonts]\n"
	                                                                 << "this line is damaged\n"
	                                                                 << "Late=" << *RobotoBlack << "\n";
	FLogCapture Log;
	// The fixture's cache was built before the append, so a new one is needed to read the changed
	// table, with the capture already listening.
	FSlateFontCache Fresh(FString(ContentDir.string()));
	EXPECT_EQ(Log.CountWarnings(TEXT("FontTable.ini:9")), 1);
	EXPECT_EQ(Fresh.GetResolvedFilename(TEXT("Late")), RobotoBlack);
	EXPECT_EQ(Fresh.GetResolvedFilename(TEXT("Bold")), DejaVuSansBold);
}

TEST_F(FontCacheTest, BrokenFontFileWarnsOnceAndStillMeasuresWithTheDefault)
{
	FLogCapture Log;
	const FShapedText First = Shape(TEXT("Menu"), TEXT("Corrupt.ttf"), 16.0f);
	// Taken between the two uses, so the later comparison shows that the second use adds no
	// warning, however many the first one gave.
	const int32 WarningsAfterFirstUse = Log.CountWarnings(TEXT("Corrupt.ttf"));
	const FShapedText Second = Shape(TEXT("Menu"), TEXT("Corrupt.ttf"), 16.0f);
	EXPECT_GE(WarningsAfterFirstUse, 1);
	EXPECT_EQ(Log.CountWarnings(TEXT("Corrupt.ttf")), WarningsAfterFirstUse);
	EXPECT_EQ(First.Size, Shape(TEXT("Menu"), TEXT(""), 16.0f).Size);
	EXPECT_GT(Second.Size.X, 0.0f);
}

TEST_F(FontCacheTest, GlyphsAreRasterisedOncePerFaceSizeAndCharacter)
{
	const FShapedText First = Shape(TEXT("PLAY SOLO"), RobotoBlack, 20.0f);
	// P, L, A, Y, space, S and O; the second L and O reuse cached glyphs.
	const int32 DistinctCharacters = 7;
	EXPECT_EQ(Cache->GetNumCachedGlyphs(), DistinctCharacters);
	const FShapedText Again = Shape(TEXT("SOLO PLAY"), RobotoBlack, 20.0f);
	EXPECT_EQ(Cache->GetNumCachedGlyphs(), DistinctCharacters);
	// Index 0 of the first text and index 5 of the second are both P, and they must refer to the
	// same cached glyph, not an equal copy.
	EXPECT_EQ(First.Glyphs[0].Glyph, Again.Glyphs[5].Glyph);
	Shape(TEXT("PLAY"), RobotoBlack, 40.0f);
	// A new size caches P, L, A and Y afresh, giving 7 + 4 = 11. The same four in another face at
	// the old size then give 15.
	EXPECT_EQ(Cache->GetNumCachedGlyphs(), DistinctCharacters + 4);
	Shape(TEXT("PLAY"), TEXT("Bold"), 20.0f);
	EXPECT_EQ(Cache->GetNumCachedGlyphs(), DistinctCharacters + 8);
	// Roboto Black and DejaVu Sans Bold. The default face has not been asked for, so it is not
	// loaded.
	EXPECT_EQ(Cache->GetNumLoadedFaces(), 2);
}

TEST_F(FontCacheTest, GlyphBitmapsHoldCoverageWithinTheLineBox)
{
	const FShapedText Shaped = Shape(TEXT("Hg"), TEXT(""), 32.0f);
	ASSERT_EQ(Shaped.Glyphs.Num(), 2);
	for (const FShapedGlyph& Placed : Shaped.Glyphs)
	{
		const FSlateGlyph& Glyph = *Placed.Glyph;
		// An empty bitmap would make the coverage checks below meaningless, so the test stops
		// here.
		ASSERT_GT(Glyph.Width * Glyph.Height, 0);
		// One byte per pixel, with no padding between rows.
		EXPECT_EQ(Glyph.Coverage.Num(), Glyph.Width * Glyph.Height);
		EXPECT_GE(Placed.Y, 0);
		// Y counts downwards from the top of the line box, whose depth is taken as ascender minus
		// descender because that can differ from the line height.
		EXPECT_LE(Placed.Y + Glyph.Height, Shaped.Metrics.Ascender - Shaped.Metrics.Descender);
		int32 MaxCoverage = 0;
		for (const uint8 Coverage : Glyph.Coverage)
		{
			MaxCoverage = FMath::Max<int32>(MaxCoverage, Coverage);
		}
		// At 32 pixels the strokes are thick enough to cover at least one pixel fully.
		EXPECT_EQ(MaxCoverage, 255);
	}
	// The H sits on the baseline; the g's tail goes below it.
	const int32 Baseline = Shaped.Metrics.Ascender;
	EXPECT_EQ(Shaped.Glyphs[0].Y + Shaped.Glyphs[0].Glyph->Height, Baseline);
	EXPECT_GT(Shaped.Glyphs[1].Y + Shaped.Glyphs[1].Glyph->Height, Baseline);
}

TEST_F(FontCacheTest, KerningAppliesWhenTheFaceHasIt)
{
	// Kerning pulls A and V together in the default face, so the pair is narrower than the two
	// letters measured apart. For Roboto Black no adjustment is expected, and the widths must
	// match exactly.
	const float Pair = Shape(TEXT("AV"), TEXT(""), 40.0f).Size.X;
	const float Apart = Shape(TEXT("A"), TEXT(""), 40.0f).Size.X + Shape(TEXT("V"), TEXT(""), 40.0f).Size.X;
	EXPECT_LT(Pair, Apart);
	const float RobotoPair = Shape(TEXT("AV"), RobotoBlack, 40.0f).Size.X;
	const float RobotoApart = Shape(TEXT("A"), RobotoBlack, 40.0f).Size.X + Shape(TEXT("V"), RobotoBlack, 40.0f).Size.X;
	EXPECT_EQ(RobotoPair, RobotoApart);
}

TEST_F(FontCacheTest, LinesStackAndTheWidestSetsTheWidth)
{
	const FShapedText OneLine = Shape(TEXT("SOLO"), RobotoBlack, 20.0f);
	const FShapedText TwoLines = Shape(TEXT("PLAY\nSOLO"), RobotoBlack, 20.0f);
	const FShapedText Empty = Shape(TEXT(""), RobotoBlack, 20.0f);
	EXPECT_EQ(TwoLines.Size.Y, 2.0f * OneLine.Size.Y);
	EXPECT_EQ(TwoLines.Size.X, FMath::Max(Shape(TEXT("PLAY"), RobotoBlack, 20.0f).Size.X, OneLine.Size.X));
	// The newline produces no glyph, so index 4 is the S that opens the second line.
	EXPECT_EQ(TwoLines.Glyphs[4].Y, TwoLines.Glyphs[0].Y + TwoLines.Metrics.LineHeight);
	// Empty text has no width but still takes up one line, 23 pixels high.
	EXPECT_EQ(Empty.Size, FVector2D(0.0f, 23.0f));
}

TEST_F(FontCacheTest, Utf8TextDecodesToOneGlyphPerCharacter)
{
	// Five bytes make three characters: each accented letter takes two bytes. Glyph index 0 is a
	// font's missing-glyph entry, so a nonzero index shows that the letter was really found.
	const FShapedText Accented = Shape(TEXT("\xC3\xA9t\xC3\xA9"), TEXT(""), 20.0f);
	ASSERT_EQ(Accented.Glyphs.Num(), 3);
	EXPECT_NE(Accented.Glyphs[0].Glyph->GlyphIndex, 0u);
	EXPECT_EQ(Accented.Glyphs[0].Glyph, Accented.Glyphs[2].Glyph);
	// Stray continuation bytes and a truncated sequence each read as one replacement character.
	const FShapedText Damaged = Shape(TEXT("a\x80\xBF"
	                                       "b\xE2\x82"),
	                                  TEXT(""), 20.0f);
	EXPECT_EQ(Damaged.Glyphs.Num(), 6);
}

TEST_F(FontCacheTest, SizesTooSmallToDrawGiveNothing)
{
	const FShapedText Shaped = Shape(TEXT("PLAY"), RobotoBlack, 0.0f);
	EXPECT_EQ(Shaped.Glyphs.Num(), 0);
	// Unlike empty text at a drawable size, which keeps its line height, a zero size gives no
	// height either.
	EXPECT_EQ(Shaped.Size, FVector2D(0.0f, 0.0f));
	EXPECT_EQ(Cache->GetMetrics(RobotoBlack, -3.0f).LineHeight, 0);
}
} // namespace

namespace
{
// Adds a measurer that works on the fixture's own cache, so its results can be set against Shape.
class FontMeasureTest : public FontCacheTest
{
protected:
	void SetUp() override
	{
		FontCacheTest::SetUp();
		// When the base SetUp skips, it returns here with no cache, and dereferencing it would
		// crash.
		if (Cache)
		{
			Measure = std::make_unique<FSlateFontMeasure>(*Cache);
		}
	}

	std::unique_ptr<FSlateFontMeasure> Measure;
};

TEST_F(FontMeasureTest, SizesArePointsAtNinetySixDotsPerInch)
{
	// 15 points x 96 / 72 = 20 pixels, so the figures are those of the 20 pixel Roboto test.
	const FSlateFontInfo Fifteen(RobotoBlack, 15);
	EXPECT_EQ(Measure->Measure(TEXT("PLAY SOLO"), Fifteen), FVector2D(108.0f, 23.0f));
	EXPECT_EQ(Measure->GetMaxCharacterHeight(Fifteen), 23);
	// The scale multiplies the font size: 20 pixels x 2 is measured as text shaped at 40.
	EXPECT_EQ(Measure->Measure(TEXT("PLAY SOLO"), Fifteen, 2.0f), Shape(TEXT("PLAY SOLO"), RobotoBlack, 40.0f).Size);
	const FSlateFontInfo MenuFont(RobotoBlack, 20);
	// 20 points come to about 26.67 pixels; the fraction is passed on to shaping unrounded.
	EXPECT_EQ(Measure->Measure(TEXT("PLAY SOLO"), MenuFont), Shape(TEXT("PLAY SOLO"), RobotoBlack, 20.0f * 96.0f / 72.0f).Size);
	EXPECT_GT(Measure->Measure(TEXT("PLAY SOLO"), MenuFont).X, 108.0f);
}

TEST_F(FontMeasureTest, FontNamesAndTheDefaultFontInfoMeasureInTheirFonts)
{
	FLogCapture Log;
	// A default font info measures as the default face at 32 pixels, which is 24 points. The Bold
	// case below is 12 points, so 16 pixels.
	EXPECT_EQ(Measure->Measure(TEXT("Menu"), FSlateFontInfo()), Shape(TEXT("Menu"), DejaVuSans, 32.0f).Size);
	EXPECT_EQ(Measure->Measure(TEXT("Menu"), FSlateFontInfo(FName(TEXT("Bold")), 12)), Shape(TEXT("Menu"), DejaVuSansBold, 16.0f).Size);
	EXPECT_EQ(Log.CountWarnings(), 0);
}
} // namespace

namespace
{
// The game's own content: the copied menu font and the font table's names.
TEST(GameContentFontsTest, MenuFontFileAndTableNamesResolveWithoutFallback)
{
	if (!FileExists(DejaVuSans) || !FileExists(RobotoBlack))
	{
		GTEST_SKIP() << "the Debian DejaVu and Roboto fonts are not installed";
	}
	// The / operator binds tighter than +, so the extension is appended to the finished path and
	// does not become a path component of its own.
	const FString MenuFont = FPaths::GameContentDir() / TEXT("Slate") / TEXT("Fonts/Roboto-Black") + TEXT(".ttf");
	// Starts before the cache is built, so a damaged line in the game's font table would also
	// break the zero-warning check.
	FLogCapture Log;
	FSlateFontCache Cache(FPaths::GameContentDir());
	const struct
	{
		FString Request;
		FString ExpectedFile;
	} Cases[] = {
	    {MenuFont, MenuFont},
	    {TEXT("UI_Vehicle_Font"), FPaths::GameContentDir() / TEXT("Slate/Fonts/Roboto-Black.ttf")},
	    {TEXT("Small"), DejaVuSansBold},
	    {TEXT(""), DejaVuSans},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(Cache.GetResolvedFilename(Case.Request), Case.ExpectedFile) << *Case.Request;
	}
	EXPECT_EQ(Log.CountWarnings(), 0);
	FShapedText Shaped;
	Cache.ShapeText(TEXT("PLAY SOLO"), MenuFont, 20.0f, Shaped);
	// The same width as the installed Roboto Black gives at 20 pixels.
	EXPECT_EQ(Shaped.Size.X, 108.0f);
}
} // namespace
