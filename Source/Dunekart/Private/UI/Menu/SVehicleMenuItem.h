#pragma once

// One text entry of a menu: the style's background, a highlight over it that pulses while the entry is the
// selected one, and the caption, in a 374 x 23 box. The pulse follows the real time of the owner HUD's world, so it
// goes on while the game is paused. Keys are the menu widget's business; the entry only takes mouse presses.
// Game thread only.

#include "CoreMinimal.h"
#include "Framework/SlateDelegates.h"
#include "GameFramework/HUD.h"
#include "UObject/WeakObjectPtr.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SCompoundWidget.h"

struct FVehicleMenuItemStyle;

class SVehicleMenuItem : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SVehicleMenuItem) {}
	// The HUD whose world's real time drives the highlight pulse.
	SLATE_ARGUMENT(TWeakObjectPtr<AHUD>, OwnerHUD)
	// Run on a press of any mouse button; its reply is the press's.
	SLATE_EVENT(FOnClicked, OnClicked)
	SLATE_ATTRIBUTE(FString, Text)
	// Factor on the caption's alpha while not selected; 1 when unset.
	SLATE_ARGUMENT(TOptional<float>, InactiveTextAlpha)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);

	// Whether this is the selected entry; shows at the next paint.
	void SetMenuItemActive(bool bIsMenuItemActive);

	// White with alpha abs(sin(t * 1.5)) * 0.3 + 0.7 while selected (t: the owner's world real time), else 0.
	FSlateColor GetButtonBgColor() const;
	// The row style's SelectedTextColor while selected, else its TextColor with alpha times InactiveTextAlpha.
	FSlateColor GetButtonTextColor() const;

	virtual FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	virtual FReply OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	virtual FReply OnMouseMove(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	virtual bool SupportsKeyboardFocus() const override;

private:
	FOnClicked OnClicked;
	TAttribute<FString> Text;
	float InactiveTextAlpha = 1.0f;
	bool bIsActiveMenuItem = false;
	TWeakObjectPtr<AHUD> OwnerHUD;
	// Owned by the style set (or the type's default instance).
	const FVehicleMenuItemStyle* ItemStyle = nullptr;
};
