#pragma once

// The sounds of the menus' actions and of the key-binding screen, and the style asset that holds them. Served by
// the game's style set under "DefaultVehicleMenuSoundsStyle"; a missing asset gives GetDefault(), whose sounds play
// nothing.

#include "CoreMinimal.h"
#include "Styling/SlateSound.h"
#include "Styling/SlateWidgetStyle.h"
#include "Styling/SlateWidgetStyleContainerBase.h"

#include "VehicleMenuSoundsWidgetStyle.generated.h"

USTRUCT()
struct FVehicleMenuSoundsStyle : public FSlateWidgetStyle
{
	GENERATED_USTRUCT_BODY()

public:
	FVehicleMenuSoundsStyle();
	virtual ~FVehicleMenuSoundsStyle() override;

	virtual void GetResources(TArray<const FSlateBrush*>& OutBrushes) const override;
	virtual const FName GetTypeName() const override { return TypeName; }

	// "FVehicleMenuSoundsStyle".
	static const FName TypeName;
	// Made on first use, lives until the program ends.
	static const FVehicleMenuSoundsStyle& GetDefault();

	UPROPERTY(EditAnywhere, Category = Sound)
	FSlateSound StartGameSound;

	UPROPERTY(EditAnywhere, Category = Sound)
	FSlateSound ExitGameSound;

	UPROPERTY(EditAnywhere, Category = Sound)
	FSlateSound AcceptChangesSound;

	UPROPERTY(EditAnywhere, Category = Sound)
	FSlateSound DiscardChangesSound;

	// Played when the selection moves to another entry.
	UPROPERTY(EditAnywhere, Category = Sound)
	FSlateSound MenuItemChangeSound;
};

UCLASS(hidecategories = Object, MinimalAPI)
class UVehicleMenuSoundsWidgetStyle : public USlateWidgetStyleContainerBase
{
	GENERATED_UCLASS_BODY()

public:
	UPROPERTY(EditAnywhere, Category = Appearance)
	FVehicleMenuSoundsStyle SoundsStyle;

	virtual ~UVehicleMenuSoundsWidgetStyle() override;

	// The held record; lives as long as the asset.
	virtual const FSlateWidgetStyle* GetStyle() const override;
};
