#pragma once

// A widget without children that draws itself.

#include "CoreMinimal.h"
#include "Widgets/SWidget.h"

class SLATECORE_API SLeafWidget : public SWidget
{
public:
	void ArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;
	FChildren* GetChildren() override;

private:
	static FNoChildren NoChildrenInstance;
};
