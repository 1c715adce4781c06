/*
 * Builds image brushes from a texture name or from a texture object, and has the renderer release
 * a brush's resource when the brush is destroyed.
 */
#include "Brushes/SlateDynamicImageBrush.h"

#include "Application/SlateApplicationBase.h"
#include "Rendering/SlateRenderer.h"

FSlateDynamicImageBrush::FSlateDynamicImageBrush(const FName& InTextureName, const FVector2D& InImageSize, const FLinearColor& InTint,
                                                 ESlateBrushTileType::Type InTiling, ESlateBrushImageType::Type InImageType)
    : FSlateBrush(ESlateBrushDrawType::Image, InTextureName, FMargin(0.0f), InTiling, InImageType, InImageSize, InTint, nullptr, true)
{
}

FSlateDynamicImageBrush::FSlateDynamicImageBrush(UObject* InTexture, const FVector2D& InImageSize, const FName& InTextureName,
                                                 const FLinearColor& InTint, ESlateBrushTileType::Type InTiling,
                                                 ESlateBrushImageType::Type InImageType)
    : FSlateBrush(ESlateBrushDrawType::Image, InTextureName, FMargin(0.0f), InTiling, InImageType, InImageSize, InTint, InTexture, true)
{
}

FSlateDynamicImageBrush::~FSlateDynamicImageBrush()
{
	// A brush may be destroyed when no application exists, and then there is no renderer to ask.
	// The base part of the brush is still intact here, so the renderer can read it.
	if (FSlateApplicationBase::IsInitialized())
	{
		FSlateApplicationBase::Get().GetRenderer()->ReleaseDynamicResource(*this);
	}
}
