#include "Styling/SlateBrush.h"

#include "Styling/WidgetStyle.h"

FSlateBrush::FSlateBrush()
    : ImageSize(32.0f, 32.0f), DrawAs(ESlateBrushDrawType::Image), Margin(0.0f), TintColor(FLinearColor::White),
      Tiling(ESlateBrushTileType::NoTile), ImageType(ESlateBrushImageType::NoImage), ResourceObject(nullptr), ResourceName(NAME_None),
      bIsDynamicallyLoaded(false)
{
}

FSlateBrush::FSlateBrush(ESlateBrushDrawType::Type InDrawType, const FName& InResourceName, const FMargin& InMargin,
                         ESlateBrushTileType::Type InTiling, ESlateBrushImageType::Type InImageType, const FVector2D& InImageSize,
                         const FSlateColor& InTint, UObject* InObjectResource, bool bInDynamicallyLoaded)
    : ImageSize(InImageSize), DrawAs(InDrawType), Margin(InMargin), TintColor(InTint), Tiling(InTiling), ImageType(InImageType),
      ResourceObject(InObjectResource), ResourceName(InResourceName), bIsDynamicallyLoaded(bInDynamicallyLoaded)
{
}

FLinearColor FSlateBrush::GetTint(const FWidgetStyle& InWidgetStyle) const
{
	return TintColor.GetColor(InWidgetStyle);
}
