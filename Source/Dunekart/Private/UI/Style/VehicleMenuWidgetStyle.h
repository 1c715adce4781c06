#pragma once

// The menu widget's own sounds, and the style asset that holds them. Served by the game's style set under
// "DefaultVehicleMenuStyle"; a missing asset gives GetDefault(), whose sounds play nothing.

#include "CoreMinimal.h"
#include "Styling/SlateSound.h"
#include "Styling/SlateWidgetStyle.h"
#include "Styling/SlateWidgetStyleContainerBase.h"

#include "VehicleMenuWidgetStyle.generated.h"

USTRUCT()
struct FVehicleMenuStyle : public FSlateWidgetStyle
{
	GENERATED_USTRUCT_BODY()

public:
	FVehicleMenuStyle();
	virtual ~FVehicleMenuStyle() override;

	virtual void GetResources(TArray<const FSlateBrush*>& OutBrushes) const override;
	virtual const FName GetTypeName() const override { return TypeName; }

	// "FVehicleMenuStyle".
	static const FName TypeName;
	// Made on first use, lives until the program ends.
	static const FVehicleMenuStyle& GetDefault();

	// Played when a menu is shown and when a sub-menu is entered.
	UPROPERTY(EditAnywhere, Category = Sound)
	FSlateSound MenuEnterSound;

	// Played when going back one menu level.
	UPROPERTY(EditAnywhere, Category = Sound)
	FSlateSound MenuExitSound;
};

UCLASS(hidecategories = Object, MinimalAPI)
class UVehicleMenuWidgetStyle : public USlateWidgetStyleContainerBase
{
	GENERATED_UCLASS_BODY()

public:
	UPROPERTY(EditAnywhere, Category = Appearance)
	FVehicleMenuStyle MenuStyle;

	virtual ~UVehicleMenuWidgetStyle() override;

	// The held record; lives as long as the asset.
	virtual const FSlateWidgetStyle* GetStyle() const override;
};
