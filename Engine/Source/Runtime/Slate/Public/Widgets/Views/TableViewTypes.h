#pragma once

// How many items a list lets the user select, and why a selection changed.

#include "CoreMinimal.h"

namespace ESelectionMode
{
enum Type
{
	// Clicks and navigation select nothing.
	None,
	// Clicks and navigation select one item.
	Single,
	// As Single; a click on the selected item deselects it.
	SingleToggle,
	// Clicks and navigation select one item; code may select more.
	Multi,
};
}

namespace ESelectInfo
{
enum Type
{
	OnKeyPress,
	// Keyboard navigation (Up, Down, Page Up, Page Down, Home, End).
	OnNavigation,
	OnMouseClick,
	// Code, or a refresh that dropped items that left the list.
	Direct,
};
}
