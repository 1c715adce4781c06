#pragma once

// How to fill a rectangle: with nothing, a solid tint, or an image resource (a texture object, or a texture named
// by ResourceName) tinted, drawn whole (Image) or as a nine-slice box or border with Margin giving the fraction of
// the image kept unstretched at each side.
// A brush that names no resource draws a solid rectangle of its tint.

#include "CoreMinimal.h"
#include "Styling/SlateColor.h"
#include "Templates/EnumAsByte.h"
#include "UObject/ObjectBase.h"

#include "SlateBrush.generated.h"

class UObject;
class FWidgetStyle;

UENUM()
namespace ESlateBrushDrawType
{
enum Type
{
	// Draws nothing.
	NoDrawType,
	// Nine-slice: corners unscaled, edges stretched along one axis, centre stretched.
	Box,
	// As Box, without the centre.
	Border,
	// The whole image stretched over the rectangle.
	Image,
};
}

UENUM()
namespace ESlateBrushTileType
{
enum Type
{
	NoTile,
	Horizontal,
	Vertical,
	Both,
};
}

UENUM()
namespace ESlateBrushImageType
{
enum Type
{
	NoImage,
	FullColor,
	Linear,
};
}

USTRUCT()
struct SLATECORE_API FSlateBrush
{
	GENERATED_USTRUCT_BODY()

public:
	// The engine's default brush: a 32 x 32 image with no resource, tinted white.
	FSlateBrush();
	virtual ~FSlateBrush() = default;

	const FVector2D& GetImageSize() const { return ImageSize; }
	const FMargin& GetMargin() const { return Margin; }
	ESlateBrushDrawType::Type GetDrawType() const { return DrawAs; }
	ESlateBrushTileType::Type GetTiling() const { return Tiling; }
	ESlateBrushImageType::Type GetImageType() const { return ImageType; }
	FLinearColor GetTint(const FWidgetStyle& InWidgetStyle) const;
	const FName& GetResourceName() const { return ResourceName; }
	UObject* GetResourceObject() const { return ResourceObject; }
	void SetResourceObject(UObject* InResourceObject) { ResourceObject = InResourceObject; }
	bool HasResource() const { return ResourceObject != nullptr || !ResourceName.IsNone(); }
	// Made at run time for a texture loaded by name (FSlateDynamicImageBrush); the renderer loads it on demand.
	bool IsDynamicallyLoaded() const { return bIsDynamicallyLoaded; }

	bool operator==(const FSlateBrush& Other) const
	{
		return ImageSize == Other.ImageSize && DrawAs == Other.DrawAs && Margin == Other.Margin && TintColor == Other.TintColor &&
		       Tiling == Other.Tiling && ImageType == Other.ImageType && ResourceName == Other.ResourceName &&
		       ResourceObject == Other.ResourceObject;
	}

	// Size of the image in Slate units; the desired size of an SImage showing it.
	UPROPERTY(EditAnywhere, Category = Brush)
	FVector2D ImageSize;

	UPROPERTY(EditAnywhere, Category = Brush)
	TEnumAsByte<ESlateBrushDrawType::Type> DrawAs;

	// For Box and Border: the fraction (0..1) of the image's width and height kept at each side.
	UPROPERTY(EditAnywhere, Category = Brush)
	FMargin Margin;

	UPROPERTY(EditAnywhere, Category = Brush)
	FSlateColor TintColor;

	UPROPERTY(EditAnywhere, Category = Brush)
	TEnumAsByte<ESlateBrushTileType::Type> Tiling;

	UPROPERTY(EditAnywhere, Category = Brush)
	TEnumAsByte<ESlateBrushImageType::Type> ImageType;

	// The texture object, when the brush holds one (not owned: the object system keeps it alive).
	UPROPERTY(EditAnywhere, Category = Brush)
	UObject* ResourceObject;

	// A texture by name or path, for brushes without an object.
	UPROPERTY()
	FName ResourceName;

protected:
	FSlateBrush(ESlateBrushDrawType::Type InDrawType, const FName& InResourceName, const FMargin& InMargin,
	            ESlateBrushTileType::Type InTiling, ESlateBrushImageType::Type InImageType, const FVector2D& InImageSize,
	            const FSlateColor& InTint, UObject* InObjectResource = nullptr, bool bInDynamicallyLoaded = false);

	bool bIsDynamicallyLoaded;
};
