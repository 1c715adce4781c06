/*
 * Carries the menu sounds from an asset to the style system; with no brushes among its members,
 * the record reports none.
 */
#include "UI/Style/VehicleMenuSoundsWidgetStyle.h"

const FName FVehicleMenuSoundsStyle::TypeName(TEXT("FVehicleMenuSoundsStyle"));

FVehicleMenuSoundsStyle::FVehicleMenuSoundsStyle() {}

FVehicleMenuSoundsStyle::~FVehicleMenuSoundsStyle() {}

void FVehicleMenuSoundsStyle::GetResources(TArray<const FSlateBrush*>&) const {}

const FVehicleMenuSoundsStyle& FVehicleMenuSoundsStyle::GetDefault()
{
	static const FVehicleMenuSoundsStyle Default;
	return Default;
}

UVehicleMenuSoundsWidgetStyle::UVehicleMenuSoundsWidgetStyle(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}

UVehicleMenuSoundsWidgetStyle::~UVehicleMenuSoundsWidgetStyle() {}

const FSlateWidgetStyle* UVehicleMenuSoundsWidgetStyle::GetStyle() const
{
	// Points into this object, so the caller must not delete it.
	return &SoundsStyle;
}
