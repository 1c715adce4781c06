#pragma once

// The widget empty slots hold: no size, draws nothing, takes no hits. One shared instance.

#include "CoreMinimal.h"

class SWidget;

class SLATECORE_API SNullWidget
{
public:
	static const TSharedRef<SWidget> NullWidget;
};
