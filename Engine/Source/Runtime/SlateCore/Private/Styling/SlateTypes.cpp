#include "Styling/SlateTypes.h"

const FName FTextBlockStyle::TypeName(TEXT("FTextBlockStyle"));
const FName FTableRowStyle::TypeName(TEXT("FTableRowStyle"));

FTextBlockStyle::FTextBlockStyle()
    : Font(), ColorAndOpacity(FLinearColor::White), ShadowOffset(0.0f, 0.0f), ShadowColorAndOpacity(FLinearColor::Black)
{
}

const FTextBlockStyle& FTextBlockStyle::GetDefault()
{
	static const FTextBlockStyle Default;
	return Default;
}

FTableRowStyle::FTableRowStyle() : TextColor(FLinearColor::White), SelectedTextColor(FLinearColor::White) {}

void FTableRowStyle::GetResources(TArray<const FSlateBrush*>& OutBrushes) const
{
	OutBrushes.Add(&SelectorFocusedBrush);
	OutBrushes.Add(&ActiveHoveredBrush);
	OutBrushes.Add(&ActiveBrush);
	OutBrushes.Add(&InactiveHoveredBrush);
	OutBrushes.Add(&InactiveBrush);
	OutBrushes.Add(&EvenRowBackgroundHoveredBrush);
	OutBrushes.Add(&EvenRowBackgroundBrush);
	OutBrushes.Add(&OddRowBackgroundHoveredBrush);
	OutBrushes.Add(&OddRowBackgroundBrush);
}

const FTableRowStyle& FTableRowStyle::GetDefault()
{
	static const FTableRowStyle Default;
	return Default;
}
