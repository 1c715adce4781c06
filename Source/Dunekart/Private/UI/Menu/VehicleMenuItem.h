#pragma once

// One entry of a menu, and the menu itself: a shared array of entries. A text entry always owns a sub-menu array
// (empty until entries are appended to it); a custom-widget entry owns none. Copies share the sub-menu and the
// widgets, so a tree built from copies is one tree. Menus are told apart by pointer identity.
//
// Confirming an entry runs OnConfirm when it is bound, otherwise opens SubMenu when that holds entries (the menu
// widget does both). The HUDs bind OnConfirm weakly to themselves, so a gone HUD counts as unbound.

#include "CoreMinimal.h"

class SVehicleMenuItem;
class SWidget;

namespace EVehicleMenuItemKind
{
enum Type
{
	// A caption drawn as an SVehicleMenuItem.
	Button,
	// An arbitrary widget (the key-binding screen), alone in its menu.
	CustomWidget,
};
}

DECLARE_DELEGATE(FOnMenuItemConfirmed);

struct FVehicleMenuItem
{
	// A text entry with a new, empty sub-menu of its own.
	explicit FVehicleMenuItem(const FText& InText);
	// A custom-widget entry: no text, no sub-menu.
	explicit FVehicleMenuItem(const TSharedPtr<SWidget>& InWidget);

	FText Text;
	TSharedPtr<TArray<FVehicleMenuItem>> SubMenu;
	EVehicleMenuItemKind::Type ItemKind;
	// The entry widget most recently built for this entry (menu panel or preview panel); empty until then.
	TSharedPtr<SVehicleMenuItem> ButtonWidget;
	TSharedPtr<SWidget> CustomWidget;
	FOnMenuItemConfirmed OnConfirm;
};

// A menu: the entries of one level. Empty (null) until the first entry is added.
typedef TSharedPtr<TArray<FVehicleMenuItem>> FVehicleMenuPtr;

inline FVehicleMenuItem::FVehicleMenuItem(const FText& InText)
    : Text(InText), SubMenu(MakeShared<TArray<FVehicleMenuItem>>()), ItemKind(EVehicleMenuItemKind::Button)
{
}

inline FVehicleMenuItem::FVehicleMenuItem(const TSharedPtr<SWidget>& InWidget)
    : ItemKind(EVehicleMenuItemKind::CustomWidget), CustomWidget(InWidget)
{
}
