#pragma once

// The base of widget style records (a text block's font and colours, a table row's brushes, the game's menu
// styles). A record names its type with a static FName TypeName (returned by GetTypeName) so that a style set can
// tell records of different types apart under the same name, and offers a static GetDefault() instance that lookups
// fall back to.

#include "CoreMinimal.h"
#include "UObject/ObjectBase.h"

#include "SlateWidgetStyle.generated.h"

struct FSlateBrush;

USTRUCT()
struct SLATECORE_API FSlateWidgetStyle
{
	GENERATED_USTRUCT_BODY()

public:
	FSlateWidgetStyle() = default;
	virtual ~FSlateWidgetStyle() = default;

	// Appends the brushes the record uses (for the renderer to preload).
	virtual void GetResources(TArray<const FSlateBrush*>& OutBrushes) const;
	virtual const FName GetTypeName() const;
};
