#include "Fonts/FontCache.h"

#include "FontLog.h"
#include "FontTable.h"
#include "Misc/Paths.h"
#include "Utf8.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstring>

DEFINE_LOG_CATEGORY(LogSlateFont);

namespace
{
// Used when the font table names no default font, or when there is no font table.
constexpr const TCHAR* BuiltInDefaultFont = TEXT("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
constexpr int32 MaxSize26Dot6 = 1000 * 64;

bool IsFontPath(const FString& FontNameOrPath)
{
	int32 Unused = 0;
	return FontNameOrPath.FindChar('/', Unused) || FontNameOrPath.FindChar('\\', Unused) || FontNameOrPath.FindChar('.', Unused);
}

// Sizes are kept in FreeType's 26.6 fixed point, so that equal requests share faces' sizes and cached glyphs.
int32 ToSize26Dot6(float PixelSize)
{
	return FMath::Clamp(FMath::RoundToInt(PixelSize * 64.0f), 0, MaxSize26Dot6);
}

uint64 MakeSizeKey(int32 Face, int32 Size26Dot6)
{
	return (static_cast<uint64>(Face) << 16) | static_cast<uint64>(Size26Dot6);
}

uint64 MakeGlyphKey(int32 Face, int32 Size26Dot6, uint32 CodePoint)
{
	return (MakeSizeKey(Face, Size26Dot6) << 32) | CodePoint;
}

int32 RoundFromFixed(FT_Pos Value)
{
	return static_cast<int32>((Value + 32) >> 6);
}
} // namespace

struct FSlateFontCache::FImpl
{
	struct FFace
	{
		FT_Face Face = nullptr;
		FString Filename;
		int32 CurrentSize26Dot6 = 0;
	};

	FT_Library Library = nullptr;
	FString ContentDir;
	FSlateFontTable Table;
	TArray<FFace> Faces;
	// INDEX_NONE for a file that did not load, so it is tried and reported once.
	TMap<FString, int32> FacesByFilename;
	// Every name or path asked for, after fallback.
	TMap<FString, int32> FacesByRequest;
	TMap<uint64, FSlateFontMetrics> MetricsBySize;
	TMap<uint64, FSlateGlyph> Glyphs;
	int32 DefaultFace = INDEX_NONE;
	bool bDefaultResolved = false;

	~FImpl()
	{
		for (FFace& Face : Faces)
		{
			FT_Done_Face(Face.Face);
		}
		if (Library)
		{
			FT_Done_FreeType(Library);
		}
	}

	FString MakeFilename(const FString& Path) const { return FPaths::IsRelative(Path) ? ContentDir / Path : Path; }

	int32 LoadFile(const FString& Filename)
	{
		if (const int32* Known = FacesByFilename.Find(Filename))
		{
			return *Known;
		}
		FT_Face Face = nullptr;
		const FT_Error Error = Library ? FT_New_Face(Library, *Filename, 0, &Face) : FT_Err_Invalid_Library_Handle;
		if (Error == 0 && !FT_IS_SCALABLE(Face))
		{
			FT_Done_Face(Face);
			UE_LOG(LogSlateFont, Warning, TEXT("Font file '%s' has no outlines"), *Filename);
			return FacesByFilename.Add(Filename, INDEX_NONE);
		}
		if (Error != 0)
		{
			UE_LOG(LogSlateFont, Warning, TEXT("Font file '%s' could not be loaded (FreeType error %d)"), *Filename, Error);
			return FacesByFilename.Add(Filename, INDEX_NONE);
		}
		FFace& Entry = Faces[Faces.AddDefaulted()];
		Entry.Face = Face;
		Entry.Filename = Filename;
		return FacesByFilename.Add(Filename, Faces.Num() - 1);
	}

	int32 GetDefaultFace()
	{
		if (!bDefaultResolved)
		{
			bDefaultResolved = true;
			const FString* TablePath = Table.Find(TEXT("Default"));
			const FString Filename = TablePath ? MakeFilename(*TablePath) : FString(BuiltInDefaultFont);
			DefaultFace = LoadFile(Filename);
			if (DefaultFace == INDEX_NONE && Filename != BuiltInDefaultFont)
			{
				DefaultFace = LoadFile(BuiltInDefaultFont);
			}
			if (DefaultFace == INDEX_NONE)
			{
				UE_LOG(LogSlateFont, Error, TEXT("No default font could be loaded; text will be neither measured nor drawn"));
			}
		}
		return DefaultFace;
	}

	int32 ResolveUncached(const FString& FontNameOrPath)
	{
		if (FontNameOrPath.IsEmpty())
		{
			return GetDefaultFace();
		}
		if (IsFontPath(FontNameOrPath))
		{
			const int32 Face = LoadFile(MakeFilename(FontNameOrPath));
			if (Face != INDEX_NONE)
			{
				return Face;
			}
			UE_LOG(LogSlateFont, Warning, TEXT("Using the default font instead of '%s'"), *FontNameOrPath);
			return GetDefaultFace();
		}
		if (const FString* TablePath = Table.Find(FontNameOrPath))
		{
			const int32 Face = LoadFile(MakeFilename(*TablePath));
			if (Face != INDEX_NONE)
			{
				return Face;
			}
		}
		UE_LOG(LogSlateFont, Warning, TEXT("No font file for the font name '%s'; using the default font"), *FontNameOrPath);
		return GetDefaultFace();
	}

	int32 Resolve(const FString& FontNameOrPath)
	{
		if (const int32* Known = FacesByRequest.Find(FontNameOrPath))
		{
			return *Known;
		}
		return FacesByRequest.Add(FontNameOrPath, ResolveUncached(FontNameOrPath));
	}

	FT_Face UseSize(int32 FaceIndex, int32 Size26Dot6)
	{
		FFace& Entry = Faces[FaceIndex];
		if (Entry.CurrentSize26Dot6 != Size26Dot6)
		{
			// At 72 dots per inch a point is a pixel, so the char size is the pixel size.
			FT_Set_Char_Size(Entry.Face, 0, Size26Dot6, 72, 72);
			Entry.CurrentSize26Dot6 = Size26Dot6;
		}
		return Entry.Face;
	}

	const FSlateFontMetrics& GetMetrics(int32 FaceIndex, int32 Size26Dot6)
	{
		const uint64 Key = MakeSizeKey(FaceIndex, Size26Dot6);
		if (const FSlateFontMetrics* Known = MetricsBySize.Find(Key))
		{
			return *Known;
		}
		const FT_Size_Metrics& SizeMetrics = UseSize(FaceIndex, Size26Dot6)->size->metrics;
		FSlateFontMetrics Metrics;
		// Rounded outwards, so that every glyph's ink fits between ascender and descender.
		Metrics.Ascender = static_cast<int32>((SizeMetrics.ascender + 63) >> 6);
		Metrics.Descender = static_cast<int32>(SizeMetrics.descender >> 6);
		Metrics.LineHeight = RoundFromFixed(SizeMetrics.height);
		return MetricsBySize.Add(Key, Metrics);
	}

	const FSlateGlyph& GetGlyph(int32 FaceIndex, int32 Size26Dot6, uint32 CodePoint)
	{
		const uint64 Key = MakeGlyphKey(FaceIndex, Size26Dot6, CodePoint);
		if (const FSlateGlyph* Known = Glyphs.Find(Key))
		{
			return *Known;
		}
		const FT_Face Face = UseSize(FaceIndex, Size26Dot6);
		FSlateGlyph Glyph;
		Glyph.GlyphIndex = FT_Get_Char_Index(Face, CodePoint);
		// Unhinted outlines at whole-pixel pens: measuring and drawing agree at every size.
		if (FT_Load_Glyph(Face, Glyph.GlyphIndex, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_RENDER) == 0)
		{
			const FT_GlyphSlot Slot = Face->glyph;
			const FT_Bitmap& Bitmap = Slot->bitmap;
			Glyph.Advance = RoundFromFixed(Slot->advance.x);
			Glyph.BearingX = Slot->bitmap_left;
			Glyph.BearingY = Slot->bitmap_top;
			Glyph.Width = static_cast<int32>(Bitmap.width);
			Glyph.Height = static_cast<int32>(Bitmap.rows);
			Glyph.Coverage.SetNum(Glyph.Width * Glyph.Height);
			const int32 Pitch = FMath::Abs(Bitmap.pitch);
			for (int32 Row = 0; Row < Glyph.Height; ++Row)
			{
				std::memcpy(&Glyph.Coverage[Row * Glyph.Width], Bitmap.buffer + Row * Pitch, Glyph.Width);
			}
		}
		return Glyphs.Emplace(Key, std::move(Glyph));
	}
};

FSlateFontCache::FSlateFontCache(const FString& InContentDir) : Impl(std::make_unique<FImpl>())
{
	Impl->ContentDir = InContentDir;
	if (FT_Init_FreeType(&Impl->Library) != 0)
	{
		Impl->Library = nullptr;
		UE_LOG(LogSlateFont, Error, TEXT("FreeType could not be initialised; text will be neither measured nor drawn"));
	}
	Impl->Table.LoadFromFile(InContentDir / TEXT("Slate/FontTable.ini"));
}

FSlateFontCache::~FSlateFontCache() = default;

FSlateFontCache& FSlateFontCache::Get()
{
	static FSlateFontCache Instance(FPaths::GameContentDir());
	return Instance;
}

void FSlateFontCache::ShapeText(const FString& Text, const FString& FontNameOrPath, float PixelSize, FShapedText& OutText)
{
	OutText.Glyphs.Reset();
	OutText.Size = FVector2D(0.0f, 0.0f);
	OutText.Metrics = FSlateFontMetrics();
	const int32 Face = Impl->Resolve(FontNameOrPath);
	const int32 Size26Dot6 = ToSize26Dot6(PixelSize);
	if (Face == INDEX_NONE || Size26Dot6 == 0)
	{
		return;
	}
	const FSlateFontMetrics Metrics = Impl->GetMetrics(Face, Size26Dot6);
	const FT_Face FreeTypeFace = Impl->Faces[Face].Face;
	const bool bHasKerning = FT_HAS_KERNING(FreeTypeFace);
	OutText.Metrics = Metrics;
	int32 PenX = 0;
	int32 LineTop = 0;
	int32 Width = 0;
	uint32 PreviousGlyphIndex = 0;
	const TCHAR* Cursor = *Text;
	const TCHAR* const End = Cursor + Text.Len();
	while (Cursor < End)
	{
		const uint32 CodePoint = DecodeUtf8CodePoint(Cursor, End);
		if (CodePoint == '\n')
		{
			Width = FMath::Max(Width, PenX);
			PenX = 0;
			LineTop += Metrics.LineHeight;
			PreviousGlyphIndex = 0;
			continue;
		}
		const FSlateGlyph& Glyph = Impl->GetGlyph(Face, Size26Dot6, CodePoint);
		if (bHasKerning && PreviousGlyphIndex != 0 && Glyph.GlyphIndex != 0)
		{
			FT_Vector Kerning;
			Impl->UseSize(Face, Size26Dot6);
			if (FT_Get_Kerning(FreeTypeFace, PreviousGlyphIndex, Glyph.GlyphIndex, FT_KERNING_DEFAULT, &Kerning) == 0)
			{
				PenX += RoundFromFixed(Kerning.x);
			}
		}
		OutText.Glyphs.Add(FShapedGlyph{&Glyph, PenX + Glyph.BearingX, LineTop + Metrics.Ascender - Glyph.BearingY});
		PenX += Glyph.Advance;
		PreviousGlyphIndex = Glyph.GlyphIndex;
	}
	Width = FMath::Max(Width, PenX);
	OutText.Size = FVector2D(static_cast<float>(Width), static_cast<float>(LineTop + Metrics.LineHeight));
}

FSlateFontMetrics FSlateFontCache::GetMetrics(const FString& FontNameOrPath, float PixelSize)
{
	const int32 Face = Impl->Resolve(FontNameOrPath);
	const int32 Size26Dot6 = ToSize26Dot6(PixelSize);
	if (Face == INDEX_NONE || Size26Dot6 == 0)
	{
		return FSlateFontMetrics();
	}
	return Impl->GetMetrics(Face, Size26Dot6);
}

FString FSlateFontCache::GetResolvedFilename(const FString& FontNameOrPath)
{
	const int32 Face = Impl->Resolve(FontNameOrPath);
	return Face == INDEX_NONE ? FString() : Impl->Faces[Face].Filename;
}

int32 FSlateFontCache::GetNumLoadedFaces() const
{
	return Impl->Faces.Num();
}

int32 FSlateFontCache::GetNumCachedGlyphs() const
{
	return Impl->Glyphs.Num();
}
