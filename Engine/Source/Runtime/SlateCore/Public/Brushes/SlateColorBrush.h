#pragma once

// A brush that fills its rectangle with one colour.

#include "CoreMinimal.h"
#include "Styling/SlateBrush.h"

struct SLATECORE_API FSlateColorBrush : public FSlateBrush
{
	FSlateColorBrush(const FLinearColor& InColor)
	    : FSlateBrush(ESlateBrushDrawType::Image, NAME_None, FMargin(0.0f), ESlateBrushTileType::NoTile, ESlateBrushImageType::NoImage,
	                  FVector2D(16.0f, 16.0f), InColor)
	{
	}
};
