/*
 * Makes the menu widget's sounds available as a named style type, with a shared default record and
 * an asset wrapper.
 */
#include "UI/Style/VehicleMenuWidgetStyle.h"

const FName FVehicleMenuStyle::TypeName(TEXT("FVehicleMenuStyle"));

FVehicleMenuStyle::FVehicleMenuStyle() {}

FVehicleMenuStyle::~FVehicleMenuStyle() {}

void FVehicleMenuStyle::GetResources(TArray<const FSlateBrush*>&) const {}

const FVehicleMenuStyle& FVehicleMenuStyle::GetDefault()
{
	static const FVehicleMenuStyle Default;
	return Default;
}

UVehicleMenuWidgetStyle::UVehicleMenuWidgetStyle(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}

UVehicleMenuWidgetStyle::~UVehicleMenuWidgetStyle() {}

const FSlateWidgetStyle* UVehicleMenuWidgetStyle::GetStyle() const
{
	// The address stays the same when the asset's sounds are edited.
	return &MenuStyle;
}
