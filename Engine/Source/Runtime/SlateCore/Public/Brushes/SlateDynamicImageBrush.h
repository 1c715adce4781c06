#pragma once

// An image brush made at run time over a texture: either a texture object (held as the brush's ResourceObject, kept
// alive by whoever loaded it) or a texture named by path that the renderer loads when it first draws the brush.
// Destroying the brush tells the renderer to release what it made for it. Game thread only.

#include "CoreMinimal.h"
#include "Styling/SlateBrush.h"

struct SLATECORE_API FSlateDynamicImageBrush : public FSlateBrush
{
	FSlateDynamicImageBrush(const FName& InTextureName, const FVector2D& InImageSize,
	                        const FLinearColor& InTint = FLinearColor(1.0f, 1.0f, 1.0f, 1.0f),
	                        ESlateBrushTileType::Type InTiling = ESlateBrushTileType::NoTile,
	                        ESlateBrushImageType::Type InImageType = ESlateBrushImageType::FullColor);
	FSlateDynamicImageBrush(UObject* InTexture, const FVector2D& InImageSize, const FName& InTextureName,
	                        const FLinearColor& InTint = FLinearColor(1.0f, 1.0f, 1.0f, 1.0f),
	                        ESlateBrushTileType::Type InTiling = ESlateBrushTileType::NoTile,
	                        ESlateBrushImageType::Type InImageType = ESlateBrushImageType::FullColor);
	~FSlateDynamicImageBrush() override;
};
