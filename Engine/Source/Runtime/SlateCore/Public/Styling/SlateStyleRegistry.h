#pragma once

// The process-wide registry of style sets by name. It does not own the sets: a set must be unregistered before it
// is destroyed. Game thread only.

#include "CoreMinimal.h"

class ISlateStyle;

class SLATECORE_API FSlateStyleRegistry
{
public:
	// Registering a second set under a name that is taken is a programming error (check).
	static void RegisterSlateStyle(const ISlateStyle& InSlateStyle);
	static void UnRegisterSlateStyle(const ISlateStyle& InSlateStyle);
	// Drops whatever set is registered under the name; returns whether there was one.
	static bool UnRegisterSlateStyle(const FName& StyleSetName);
	static const ISlateStyle* FindSlateStyle(const FName& InSlateStyleName);
};
