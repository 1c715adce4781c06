#pragma once

// A style asset class for the tests: it holds a text style record.

#include "Styling/SlateTypes.h"
#include "Styling/SlateWidgetStyleContainerBase.h"

#include "StyleAssetTestTypes.generated.h"

UCLASS()
class UTestTextStyleAsset : public USlateWidgetStyleContainerBase
{
	GENERATED_UCLASS_BODY()

public:
	UPROPERTY(EditAnywhere, Category = Appearance)
	FTextBlockStyle TextStyle;

	const FSlateWidgetStyle* GetStyle() const override { return &TextStyle; }
};
