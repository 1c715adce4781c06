#pragma once

// A panel that stacks its children on top of each other, each over the whole panel, placed by its slot's alignment
// and padding. Slots are ordered by z-order, lower first; a later slot of the same z-order lies over the earlier
// ones. The panel's desired size is the largest child's plus its padding.

#include "CoreMinimal.h"
#include "Layout/BasicLayoutWidgetSlot.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SPanel.h"

class SLATE_API SOverlay : public SPanel
{
public:
	class FOverlaySlot : public TSlotBase<FOverlaySlot>,
	                     public TSupportsContentAlignmentMixin<FOverlaySlot>,
	                     public TSupportsContentPaddingMixin<FOverlaySlot>
	{
	public:
		FOverlaySlot() : TSupportsContentAlignmentMixin<FOverlaySlot>(HAlign_Fill, VAlign_Fill) {}

		int32 ZOrder = 0;
	};

	SLATE_BEGIN_ARGS(SOverlay) {}
	SLATE_SUPPORTS_SLOT(SOverlay::FOverlaySlot)
	SLATE_END_ARGS()

	// A new slot for the declarative syntax (`+ SOverlay::Slot()`), at z-order 0; the overlay takes ownership.
	static FOverlaySlot& Slot() { return *(new FOverlaySlot()); }

	void Construct(const FArguments& InArgs);

	// Adds an empty slot over every slot of the same or lower z-order. INDEX_NONE puts it one above the topmost slot.
	FOverlaySlot& AddSlot(int32 ZOrder = INDEX_NONE);
	// Removes the slot holding the widget; returns whether there was one.
	bool RemoveSlot(const TSharedRef<SWidget>& Widget);
	void ClearChildren();
	int32 GetNumWidgets() const { return Children.Num(); }

	FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	void ArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;
	FChildren* GetChildren() override;

private:
	TPanelChildren<FOverlaySlot> Children;
};
