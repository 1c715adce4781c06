#include "UI/Menu/SVehicleMenuItem.h"

#include "Engine/World.h"
#include "Styling/ISlateStyle.h"
#include "Styling/SlateTypes.h"
#include "UI/Style/VehicleMenuItemWidgetStyle.h"
#include "UI/Style/VehicleStyle.h"
#include "Widgets/Images/SImage.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/SOverlay.h"
#include "Widgets/Text/STextBlock.h"

#include <cmath>

namespace
{
constexpr float ItemWidth = 374.0f;
constexpr float ItemHeight = 23.0f;
} // namespace

void SVehicleMenuItem::Construct(const FArguments& InArgs)
{
	ItemStyle = &FVehicleStyle::Get().GetWidgetStyle<FVehicleMenuItemStyle>(TEXT("DefaultVehicleMenuItemStyle"));

	OwnerHUD = InArgs._OwnerHUD;
	Text = InArgs._Text;
	OnClicked = InArgs._OnClicked;
	bIsActiveMenuItem = false;
	InactiveTextAlpha = InArgs._InactiveTextAlpha.IsSet() ? InArgs._InactiveTextAlpha.GetValue() : 1.0f;

	ChildSlot
	    [SNew(SOverlay) +
	     SOverlay::Slot()
	         .HAlign(HAlign_Fill)
	         .VAlign(VAlign_Fill)[SNew(SBox).WidthOverride(ItemWidth).HeightOverride(
	             ItemHeight)[SNew(SImage).Image(&ItemStyle->BackgroundBrush)]] +
	     SOverlay::Slot()
	         .HAlign(HAlign_Fill)
	         .VAlign(VAlign_Fill)[SNew(SBox).WidthOverride(ItemWidth).HeightOverride(
	             ItemHeight)[SNew(SImage).ColorAndOpacity(this, &SVehicleMenuItem::GetButtonBgColor).Image(&ItemStyle->HighlightBrush)]] +
	     SOverlay::Slot()
	         .HAlign(HAlign_Left)
	         .VAlign(VAlign_Center)
	         .Padding(FMargin(40.0f, 0.0f, 0.0f,
	                          0.0f))[SNew(STextBlock)
	                                     .TextStyle(&FVehicleStyle::Get().GetWidgetStyle<FTextBlockStyle>(TEXT("Dunekart.MenuTextStyle")))
	                                     .ColorAndOpacity(this, &SVehicleMenuItem::GetButtonTextColor)
	                                     .Text(Text)]];
}

void SVehicleMenuItem::SetMenuItemActive(bool bIsMenuItemActive)
{
	bIsActiveMenuItem = bIsMenuItemActive;
}

FSlateColor SVehicleMenuItem::GetButtonBgColor() const
{
	const AHUD* HUD = OwnerHUD.Get();
	const UWorld* World = HUD != nullptr ? HUD->GetWorld() : nullptr;
	const float RealTime = World != nullptr ? World->GetRealTimeSeconds() : 0.0f;
	const float Alpha = bIsActiveMenuItem ? std::fabs(std::sin(RealTime * 1.5f)) * 0.3f + 0.7f : 0.0f;
	return FSlateColor(FLinearColor(1.0f, 1.0f, 1.0f, Alpha));
}

FSlateColor SVehicleMenuItem::GetButtonTextColor() const
{
	const FTableRowStyle& RowStyle = ItemStyle->ControlsListTableRowStyle;
	if (bIsActiveMenuItem)
	{
		return FSlateColor(RowStyle.SelectedTextColor.GetSpecifiedColor());
	}
	FLinearColor Color = RowStyle.TextColor.GetSpecifiedColor();
	Color.A *= InactiveTextAlpha;
	return FSlateColor(Color);
}

FReply SVehicleMenuItem::OnMouseButtonDown(const FGeometry&, const FPointerEvent&)
{
	if (OnClicked.IsBound())
	{
		return OnClicked.Execute();
	}
	return FReply::Handled();
}

FReply SVehicleMenuItem::OnMouseButtonUp(const FGeometry&, const FPointerEvent&)
{
	return FReply::Handled();
}

FReply SVehicleMenuItem::OnMouseMove(const FGeometry&, const FPointerEvent&)
{
	return FReply::Unhandled();
}

bool SVehicleMenuItem::SupportsKeyboardFocus() const
{
	return true;
}
