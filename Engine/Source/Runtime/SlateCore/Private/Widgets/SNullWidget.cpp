/*
 * Provides one shared placeholder widget that asks for no room and paints nothing.
 */
#include "Widgets/SNullWidget.h"

#include "Widgets/SLeafWidget.h"

namespace
{
class SNullWidgetContent : public SLeafWidget
{
public:
	SNullWidgetContent() { Visibility = EVisibility::HitTestInvisible; }

	FVector2D ComputeDesiredSize(float) const override { return FVector2D(0.0f, 0.0f); }

protected:
	int32 OnPaint(const FPaintArgs&, const FGeometry&, const FSlateRect&, FSlateWindowElementList&, int32 LayerId, const FWidgetStyle&,
	              bool) const override
	{
		// Handing LayerId back unchanged tells the parent that no further layer was used.
		return LayerId;
	}
};
} // namespace

const TSharedRef<SWidget> SNullWidget::NullWidget = MakeShared<SNullWidgetContent>();
