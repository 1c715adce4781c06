#pragma once

// The base class of style assets: an object that holds one widget style record as a reflected member and returns
// it from GetStyle. Game asset classes derive from it and override GetStyle; FSlateGameResources serves the
// records of the style assets of a content folder under the assets' names.

#include "CoreMinimal.h"
#include "Styling/SlateWidgetStyleContainerInterface.h"
#include "UObject/Object.h"
#include "UObject/ObjectBase.h"

#include "SlateWidgetStyleContainerBase.generated.h"

UCLASS(abstract, minimalapi)
class USlateWidgetStyleContainerBase : public UObject, public ISlateWidgetStyleContainerInterface
{
	GENERATED_UCLASS_BODY()

public:
	// None: a derived asset class returns its record.
	const FSlateWidgetStyle* GetStyle() const override;
};
