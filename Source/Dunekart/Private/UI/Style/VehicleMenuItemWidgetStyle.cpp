/*
 * Lets an asset supply the look of a menu entry: the asset object holds the style record by value
 * and hands out its address.
 */
#include "UI/Style/VehicleMenuItemWidgetStyle.h"

const FName FVehicleMenuItemStyle::TypeName(TEXT("FVehicleMenuItemStyle"));

FVehicleMenuItemStyle::FVehicleMenuItemStyle() {}

FVehicleMenuItemStyle::~FVehicleMenuItemStyle() {}

void FVehicleMenuItemStyle::GetResources(TArray<const FSlateBrush*>& OutBrushes) const
{
	// These are addresses inside this record, so the collected list must not outlive it.
	OutBrushes.Add(&BackgroundBrush);
	OutBrushes.Add(&HighlightBrush);
	ControlsListTableRowStyle.GetResources(OutBrushes);
}

const FVehicleMenuItemStyle& FVehicleMenuItemStyle::GetDefault()
{
	static const FVehicleMenuItemStyle Default;
	return Default;
}

UVehicleMenuItemWidgetStyle::UVehicleMenuItemWidgetStyle(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}

UVehicleMenuItemWidgetStyle::~UVehicleMenuItemWidgetStyle() {}

const FSlateWidgetStyle* UVehicleMenuItemWidgetStyle::GetStyle() const
{
	return &MenuItemStyle;
}
