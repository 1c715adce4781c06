/*
 * Widgets without children: nothing to arrange, and one empty child list shared by all leaves.
 */
#include "Widgets/SLeafWidget.h"

FNoChildren SLeafWidget::NoChildrenInstance;

void SLeafWidget::ArrangeChildren(const FGeometry&, FArrangedChildren&) const {}

FChildren* SLeafWidget::GetChildren()
{
	return &NoChildrenInstance;
}
