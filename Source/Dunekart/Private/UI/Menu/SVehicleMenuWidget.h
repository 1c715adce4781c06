#pragma once

// The widget that shows and drives every menu of the game: the entries of the current menu in a column (the left
// panel) and, beside it, a dimmed preview of the selected entry's sub-menu (the right panel).
//
// A HUD fills a tree with AddMenuItem / AddCustomWidgetMenuItem, sets CurrentMenu to its root and calls
// BuildAndShowMenu. The whole menu then grows, fades and slides in (0.5 s; the main menu waits 0.3 s first), and
// each panel slides out and in (0.2 s each way) when its contents change; panel switches asked for during the
// fade-in wait for its end. Keyboard, mouse and gamepad move the selection (no wrapping), confirm and go back.
// HideMenu fades the menu out and OnMenuHidden fires once at the end of the fade-out.
//
// Menus are shared with the HUD that built them and with the entries that lead to them; the widget holds the ones it
// shows and its history. While the game viewport's console is open the widget lets clicks through and leaves the
// keyboard focus to the viewport. Game thread only.

#include "Animation/CurveSequence.h"
#include "CoreMinimal.h"
#include "GameFramework/HUD.h"
#include "InputCoreTypes.h"
#include "UI/Menu/VehicleMenuItem.h"
#include "UObject/WeakObjectPtr.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SCompoundWidget.h"

class SVerticalBox;
struct FVehicleMenuStyle;

DECLARE_DELEGATE(FOnMenuHidden);
DECLARE_DELEGATE(FOnToggleMenu);

class SVehicleMenuWidget : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SVehicleMenuWidget) : _IsGameMenu(false) {}
	// Handed on to every entry widget: its world's real time drives the highlight pulse.
	SLATE_ARGUMENT(TWeakObjectPtr<AHUD>, OwnerHUD)
	// The in-race menu (true) or the main menu (false).
	SLATE_ARGUMENT(bool, IsGameMenu)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);

	virtual ~SVehicleMenuWidget() override;

	// Appends a text entry (with its own empty sub-menu) to the menu, making the menu's array when the pointer is
	// empty. The reference is valid until the next append to the same menu.
	static FVehicleMenuItem& AddMenuItem(TSharedPtr<TArray<FVehicleMenuItem>>& Menu, const FText& Text);
	// As AddMenuItem, for an entry that is the widget itself (no text, no sub-menu).
	static FVehicleMenuItem& AddCustomWidgetMenuItem(TSharedPtr<TArray<FVehicleMenuItem>>& Menu, const TSharedPtr<SWidget>& CustomWidget);

	// Shows CurrentMenu from scratch: entry 0 selected, animations reset; the fade-in starts at the next Tick.
	void BuildAndShowMenu();
	// Fades the menu out from where it stands; OnMenuHidden fires when it is gone.
	void HideMenu();
	// Switches the left panel forward to NextMenu (after the fade-in, once the panel has slid out).
	void EnterSubMenu();
	// Back one level; at the root of a game menu, fires OnToggleMenu.
	void MenuGoBack();
	// Runs the selected entry's OnConfirm, or enters its sub-menu when that has entries.
	void ConfirmMenuItem();
	// Selects the entry, or confirms it when it is already selected; the reply focuses this widget.
	FReply ButtonClicked(int32 ButtonIndex);
	// The caption of CurrentMenu's entry.
	FString GetMenuItemText(int32 Index) const;
	// Plays the fade-in and takes the keyboard focus.
	void FadeIn();

	virtual void Tick(const FGeometry& AllottedGeometry, const double InCurrentTime, const float InDeltaTime) override;
	virtual FReply OnKeyboardFocusReceived(const FGeometry& MyGeometry, const FKeyboardFocusEvent& InKeyboardFocusEvent) override;
	virtual FReply OnKeyDown(const FGeometry& MyGeometry, const FKeyboardEvent& InKeyboardEvent) override;
	virtual FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	virtual FReply OnControllerButtonPressed(const FGeometry& MyGeometry, const FControllerEvent& ControllerEvent) override;
	virtual bool SupportsKeyboardFocus() const override { return true; }

	// The menu in the left panel. Set by the HUD to its root before BuildAndShowMenu; the HUD's root test compares
	// this pointer with its own root.
	TSharedPtr<TArray<FVehicleMenuItem>> CurrentMenu;
	// The menu previewed in the right panel, which EnterSubMenu opens; a HUD may set it to open a menu no entry
	// leads to.
	TSharedPtr<TArray<FVehicleMenuItem>> NextMenu;

private:
	// The menus left by entering sub-menus; the last one is the parent of CurrentMenu.
	TArray<TSharedPtr<TArray<FVehicleMenuItem>>> MenuHistory;

public:
	FOnMenuHidden OnMenuHidden;
	FOnToggleMenu OnToggleMenu;

private:
	void SetupAnimations();
	// Fills the left panel with CurrentMenu (after switching it when a switch is pending) and selects entry 0.
	void BuildLeftPanel(bool bInGoingBack);
	// Fills the right panel with dimmed, fixed-text copies of NextMenu's text entries.
	void BuildRightPanel();
	void PlayMenuSound(const FSlateSound& Sound) const;
	bool IsLoneCustomWidgetMenu() const;

	EVisibility GetSlateVisibility() const;
	FMargin GetMenuOffset() const;
	FVector2D GetBottomScale() const;
	FLinearColor GetBottomColor() const;
	FMargin GetLeftMenuOffset() const;
	FMargin GetSubMenuOffset() const;

	// The gamepad button that fires OnToggleMenu.
	FKey HideMenuKey;
	bool bConsoleOpen = false;
	FCurveSequence MenuAnimation;
	FCurveHandle BottomScaleCurve;
	FCurveHandle BottomColorCurve;
	FCurveHandle MenuOffsetCurve;
	FCurveSequence SubMenuAnimation;
	FCurveHandle SubMenuCurve;
	FCurveSequence LeftMenuAnimation;
	FCurveHandle LeftMenuCurve;
	TWeakObjectPtr<AHUD> OwnerHUD;
	int32 SelectedIndex = 0;
	bool bSubMenuChanging = false;
	bool bLeftMenuChanging = false;
	bool bGoingBack = false;
	bool bMenuHiding = false;
	bool bGameMenu = false;
	TSharedPtr<TArray<FVehicleMenuItem>> PendingLeftMenu;
	TSharedPtr<SVerticalBox> LeftBox;
	TSharedPtr<SVerticalBox> RightBox;
	// Owned by the style set (or the type's default instance).
	const FVehicleMenuStyle* Style = nullptr;
};
