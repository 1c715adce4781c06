#pragma once

// Slot mixins: content alignment and padding, and a slot that is also its owner's only child.

#include "CoreMinimal.h"
#include "Layout/Children.h"
#include "Layout/SlotBase.h"
#include "Misc/Attribute.h"
#include "Types/SlateEnums.h"

template <typename MixedIntoType>
class TSupportsContentAlignmentMixin
{
public:
	TSupportsContentAlignmentMixin(EHorizontalAlignment InHAlign, EVerticalAlignment InVAlign) : HAlignment(InHAlign), VAlignment(InVAlign)
	{
	}

	MixedIntoType& HAlign(EHorizontalAlignment InHAlignment)
	{
		HAlignment = InHAlignment;
		return static_cast<MixedIntoType&>(*this);
	}
	MixedIntoType& VAlign(EVerticalAlignment InVAlignment)
	{
		VAlignment = InVAlignment;
		return static_cast<MixedIntoType&>(*this);
	}

	EHorizontalAlignment HAlignment;
	EVerticalAlignment VAlignment;
};

// Padding is a fixed margin or bound to a getter (read at every layout). Negative sides are allowed: they give the
// content more room than the slot, and what reaches beyond the slot is clipped.
template <typename MixedIntoType>
class TSupportsContentPaddingMixin
{
public:
	MixedIntoType& Padding(const TAttribute<FMargin>& InPadding)
	{
		SlotPadding = InPadding;
		return static_cast<MixedIntoType&>(*this);
	}
	MixedIntoType& Padding(float Uniform) { return Padding(TAttribute<FMargin>(FMargin(Uniform))); }
	MixedIntoType& Padding(float Horizontal, float Vertical) { return Padding(TAttribute<FMargin>(FMargin(Horizontal, Vertical))); }
	MixedIntoType& Padding(float Left, float Top, float Right, float Bottom)
	{
		return Padding(TAttribute<FMargin>(FMargin(Left, Top, Right, Bottom)));
	}
	template <typename SourceType, typename... VarTypes>
	MixedIntoType& Padding(SourceType* InObject, std::type_identity_t<FMargin (SourceType::*)(VarTypes...) const> InMethod,
	                       VarTypes... Vars)
	{
		return Padding(TAttribute<FMargin>(InObject, InMethod, Vars...));
	}

	TAttribute<FMargin> SlotPadding = FMargin(0.0f);
};

// The one child of a compound widget or border: its content with alignment and padding.
class FSimpleSlot : public TSlotBase<FSimpleSlot>,
                    public TSupportsContentAlignmentMixin<FSimpleSlot>,
                    public TSupportsContentPaddingMixin<FSimpleSlot>,
                    public FChildren
{
public:
	FSimpleSlot() : TSupportsContentAlignmentMixin<FSimpleSlot>(HAlign_Fill, VAlign_Fill) {}

	int32 Num() const override { return 1; }
	TSharedRef<SWidget> GetChildAt(int32 Index) override;
	TSharedRef<const SWidget> GetChildAt(int32 Index) const override;
};
