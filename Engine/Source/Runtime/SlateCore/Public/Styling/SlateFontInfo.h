#pragma once

// Which font a text is drawn in and how large. FontName holds either a font file path (anything with a slash or a
// dot, relative paths from the content directory) or a font name that the font table resolves (e.g.
// "UI_Vehicle_Font"); the font service falls back to the default font for anything it cannot load.
// Size is in points at 96 DPI, as in the engine: the font service draws it at Size * 96 / 72 pixels.

#include "CoreMinimal.h"
#include "UObject/ObjectBase.h"

#include "SlateFontInfo.generated.h"

USTRUCT()
struct SLATECORE_API FSlateFontInfo
{
	GENERATED_USTRUCT_BODY()

public:
	// The default font at size 24.
	FSlateFontInfo() : FontName(NAME_None), Size(24) {}
	FSlateFontInfo(const FString& InFontName, int32 InSize) : FontName(InFontName), Size(InSize) {}
	FSlateFontInfo(const FName& InFontName, int32 InSize) : FontName(InFontName), Size(InSize) {}
	FSlateFontInfo(const ANSICHAR* InFontName, int32 InSize) : FontName(InFontName), Size(InSize) {}

	bool operator==(const FSlateFontInfo& Other) const { return FontName == Other.FontName && Size == Other.Size; }
	bool operator!=(const FSlateFontInfo& Other) const { return !(*this == Other); }

	UPROPERTY(EditAnywhere, Category = SlateStyleRules)
	FName FontName;

	UPROPERTY(EditAnywhere, Category = SlateStyleRules)
	int32 Size;
};

inline uint32 GetTypeHash(const FSlateFontInfo& FontInfo)
{
	return GetTypeHash(FontInfo.FontName) * 31u + static_cast<uint32>(FontInfo.Size);
}
