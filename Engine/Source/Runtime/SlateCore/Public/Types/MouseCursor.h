#pragma once

// The mouse cursor a widget asks for while the mouse is over it.

#include "CoreMinimal.h"

namespace EMouseCursor
{
enum Type
{
	// Hides the cursor.
	None,
	Default,
	TextEditBeam,
	ResizeLeftRight,
	ResizeUpDown,
	ResizeSouthEast,
	ResizeSouthWest,
	CardinalCross,
	Crosshairs,
	Hand,
	GrabHand,
	GrabHandClosed,
	SlashedCircle,
	EyeDropper,
	TotalCursorCount,
};
}
