/*
 * Keeps the image size it is given, zero by default, for code that reads it, though NoDrawType
 * leaves nothing to paint.
 */
#pragma once

// A brush that draws nothing.

#include "CoreMinimal.h"
#include "Styling/SlateBrush.h"

struct SLATECORE_API FSlateNoResource : public FSlateBrush
{
	FSlateNoResource(const FVector2D& InImageSize = FVector2D(0.0f, 0.0f))
	    : FSlateBrush(ESlateBrushDrawType::NoDrawType, NAME_None, FMargin(0.0f), ESlateBrushTileType::NoTile, ESlateBrushImageType::NoImage,
	                  InImageSize, FLinearColor::White)
	{
	}
};
