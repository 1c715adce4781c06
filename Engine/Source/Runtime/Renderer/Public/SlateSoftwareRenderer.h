#pragma once

// Draws a frame's Slate draw elements into an image on the CPU: the renderer the Slate application uses in every
// back end (the desktop one presents the image, the headless one writes it as a screenshot). Game thread only.
//
// Elements are drawn in list order with their clipping rectangles, one Slate unit to one pixel. Brushes:
// NoDrawType draws nothing; a brush without a resource fills with the element's tint; Image stretches the texture;
// Box and Border nine-slice it (Margin as fractions of the texture, the unstretched sides ImageSize * Margin *
// Scale wide, shrunk to fit small boxes; Border leaves the centre out). Tiling is drawn as stretching. A texture that
// cannot be found draws nothing. Elements with ESlateDrawEffect::DisabledEffect draw at half opacity.

#include "CoreMinimal.h"
#include "Fonts/FontCache.h"
#include "Image.h"
#include "Rendering/DrawElements.h"
#include "Rendering/SlateRenderer.h"
#include "SoftwareRasterizer.h"
#include "TextureCache.h"

class UObject;

class FSlateSoftwareRenderer : public FSlateRenderer
{
public:
	// Textures by name come from ContentDir; Fonts must outlive the renderer.
	explicit FSlateSoftwareRenderer(const FString& ContentDir, FSlateFontCache& InFonts = FSlateFontCache::Get());
	// Over the game's content directory and the process-wide font cache.
	FSlateSoftwareRenderer();

	// Draws Elements over what Target already holds.
	void DrawElements(const FSlateWindowElementList& Elements, FImage& Target);

	// How to get the pixels of a brush's texture object (the object system lives above this module). Without a
	// resolver, or when it returns null, the brush's ResourceName is used; the image must live until the next
	// ReloadTextureResources.
	void SetTextureObjectResolver(TFunction<const FImage*(UObject*)> InResolver) { TextureObjectResolver = std::move(InResolver); }

	// Forgets the textures loaded by name; they are read again when next drawn.
	void ReloadTextureResources() override { Textures.Flush(); }

	FTextureCache& GetTextureCache() { return Textures; }

private:
	void DrawBox(FSoftwareRasterizer& Rasterizer, const FSlateDrawElement& Element, const FLinearColor& Tint);
	void DrawText(FSoftwareRasterizer& Rasterizer, const FSlateDrawElement& Element, const FLinearColor& Tint);
	const FImage* FindTexture(const FSlateBrush& Brush);

	FSlateFontCache& Fonts;
	FTextureCache Textures;
	TFunction<const FImage*(UObject*)> TextureObjectResolver;
	// Reused between texts, so that drawing allocates nothing once glyphs are cached.
	FShapedText Shaped;
};
