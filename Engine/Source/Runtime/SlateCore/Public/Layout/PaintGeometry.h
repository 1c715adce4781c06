#pragma once

// Where a draw element goes, in absolute Slate units: its top-left corner, its drawn size (already scaled) and the
// scale that was applied (fonts are rasterised at their size times DrawScale).

#include "CoreMinimal.h"

struct FPaintGeometry
{
	FVector2D DrawPosition;
	FVector2D DrawSize;
	float DrawScale;

	constexpr FPaintGeometry() : DrawPosition(0.0f, 0.0f), DrawSize(0.0f, 0.0f), DrawScale(1.0f) {}
	constexpr FPaintGeometry(const FVector2D& InDrawPosition, const FVector2D& InDrawSize, float InDrawScale)
	    : DrawPosition(InDrawPosition), DrawSize(InDrawSize), DrawScale(InDrawScale)
	{
	}
};
