#pragma once

// The children a widget arranged, in paint order (later ones are drawn over earlier ones and take hits first).
// Only children whose visibility passes the filter are kept: painting, ticking and hit testing arrange with
// EVisibility::Visible, which leaves out hidden and collapsed children.

#include "CoreMinimal.h"
#include "Layout/ArrangedWidget.h"
#include "Layout/Visibility.h"

class FArrangedChildren
{
public:
	explicit FArrangedChildren(EVisibility InVisibilityFilter) : VisibilityFilter(InVisibilityFilter) {}

	bool Accepts(EVisibility InVisibility) const { return VisibilityFilter.Accepts(InVisibility); }
	// Adds the widget when its visibility passes the filter.
	void AddWidget(EVisibility VisibilityOverride, const FArrangedWidget& InWidgetGeometry)
	{
		if (Accepts(VisibilityOverride))
		{
			Widgets.Add(InWidgetGeometry);
		}
	}
	// Adds the widget when its own visibility passes the filter.
	void AddWidget(const FArrangedWidget& InWidgetGeometry);

	EVisibility GetFilter() const { return VisibilityFilter; }
	int32 Num() const { return Widgets.Num(); }
	FArrangedWidget& operator[](int32 Index) { return Widgets[Index]; }
	const FArrangedWidget& operator[](int32 Index) const { return Widgets[Index]; }
	void Empty() { Widgets.Reset(); }

	auto begin() { return Widgets.begin(); }
	auto end() { return Widgets.end(); }
	auto begin() const { return Widgets.begin(); }
	auto end() const { return Widgets.end(); }

private:
	EVisibility VisibilityFilter;
	TArray<FArrangedWidget> Widgets;
};
