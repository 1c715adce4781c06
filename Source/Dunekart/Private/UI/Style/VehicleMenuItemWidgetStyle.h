#pragma once

// The look of one menu entry: its background, the highlight that pulses while it is selected, and the row style
// whose text colours the captions use (and the key-binding list its rows). Served by the game's style set under
// "DefaultVehicleMenuItemStyle"; a missing asset gives GetDefault() (engine-default brushes and row style).

#include "CoreMinimal.h"
#include "Styling/SlateBrush.h"
#include "Styling/SlateTypes.h"
#include "Styling/SlateWidgetStyle.h"
#include "Styling/SlateWidgetStyleContainerBase.h"

#include "VehicleMenuItemWidgetStyle.generated.h"

USTRUCT()
struct FVehicleMenuItemStyle : public FSlateWidgetStyle
{
	GENERATED_USTRUCT_BODY()

public:
	FVehicleMenuItemStyle();
	virtual ~FVehicleMenuItemStyle() override;

	// Appends BackgroundBrush, HighlightBrush, then the row style's brushes.
	virtual void GetResources(TArray<const FSlateBrush*>& OutBrushes) const override;
	virtual const FName GetTypeName() const override { return TypeName; }

	// "FVehicleMenuItemStyle".
	static const FName TypeName;
	// Made on first use, lives until the program ends.
	static const FVehicleMenuItemStyle& GetDefault();

	UPROPERTY(EditAnywhere, Category = Appearance)
	FSlateBrush BackgroundBrush;

	UPROPERTY(EditAnywhere, Category = Appearance)
	FSlateBrush HighlightBrush;

	// TextColor for unselected captions, SelectedTextColor for the selected one.
	UPROPERTY(EditAnywhere, Category = Appearance)
	FTableRowStyle ControlsListTableRowStyle;
};

UCLASS(hidecategories = Object, MinimalAPI)
class UVehicleMenuItemWidgetStyle : public USlateWidgetStyleContainerBase
{
	GENERATED_UCLASS_BODY()

public:
	UPROPERTY(EditAnywhere, Category = Appearance)
	FVehicleMenuItemStyle MenuItemStyle;

	virtual ~UVehicleMenuItemWidgetStyle() override;

	// The held record; lives as long as the asset.
	virtual const FSlateWidgetStyle* GetStyle() const override;
};
