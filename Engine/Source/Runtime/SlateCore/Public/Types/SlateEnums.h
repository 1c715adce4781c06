#pragma once

// Alignment of a child inside the room its slot gives it, and of text inside its box.

#include "CoreMinimal.h"

enum EHorizontalAlignment
{
	HAlign_Fill,
	HAlign_Left,
	HAlign_Center,
	HAlign_Right,
};

enum EVerticalAlignment
{
	VAlign_Fill,
	VAlign_Top,
	VAlign_Center,
	VAlign_Bottom,
};

namespace ETextJustify
{
enum Type
{
	Left,
	Center,
	Right,
};
}
