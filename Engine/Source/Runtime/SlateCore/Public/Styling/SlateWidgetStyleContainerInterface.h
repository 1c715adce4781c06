#pragma once

// What a style asset offers: the widget style record it holds.

#include "CoreMinimal.h"

struct FSlateWidgetStyle;

class SLATECORE_API ISlateWidgetStyleContainerInterface
{
public:
	virtual ~ISlateWidgetStyleContainerInterface() = default;
	// The record the asset holds (owned by the asset), or null.
	virtual const FSlateWidgetStyle* GetStyle() const = 0;
};
