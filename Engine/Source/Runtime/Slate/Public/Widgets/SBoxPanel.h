#pragma once

// Panels that stack their children along one axis: SHorizontalBox (left to right) and SVerticalBox (top to bottom).
//
// Along the axis each slot is either sized to its content (AutoWidth / AutoHeight: the child's desired size) or
// stretches (FillWidth / FillHeight, the default, weight 1): the room left after the content-sized slots and every
// slot's padding is shared among the stretching slots by weight. MaxWidth / MaxHeight caps a slot's size (0: no cap).
// A slot's padding adds to its size along the axis, so a negative padding shrinks the room the slot takes: a slot
// whose right padding is minus its content's width takes no width at all; its content keeps its full size and is
// clipped to the slot. Collapsed children take no room and their padding vanishes.
// Across the axis every child gets the panel's whole breadth, placed by its slot's alignment and padding.

#include "CoreMinimal.h"
#include "Layout/SlotBase.h"
#include "Types/SlateEnums.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SPanel.h"

class SLATE_API SBoxPanel : public SPanel
{
public:
	class FSlot : public FSlotBase
	{
	public:
		EHorizontalAlignment HAlignment = HAlign_Fill;
		EVerticalAlignment VAlignment = VAlign_Fill;
		TAttribute<FMargin> SlotPadding = FMargin(0.0f);
		// Sized to the content, or stretching with FillCoefficient as its weight.
		bool bAutoSize = false;
		float FillCoefficient = 1.0f;
		// Cap along the axis; 0 is none.
		float MaxSize = 0.0f;
	};

	// Removes the slot holding the widget; returns its former index, or INDEX_NONE.
	int32 RemoveSlot(const TSharedRef<SWidget>& SlotWidget);
	void ClearChildren();
	int32 NumSlots() const { return Children.Num(); }

	FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	void ArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;
	FChildren* GetChildren() override;

protected:
	explicit SBoxPanel(EOrientation InOrientation) : Orientation(InOrientation) {}

	TPanelChildren<FSlot> Children;
	const EOrientation Orientation;
};

// The declaration helpers both boxes' slots share; each returns the box's own slot type so calls chain.
template <typename SlotType>
class TBoxPanelSlot : public SBoxPanel::FSlot
{
public:
	SlotType& HAlign(EHorizontalAlignment InHAlignment)
	{
		HAlignment = InHAlignment;
		return Me();
	}
	SlotType& VAlign(EVerticalAlignment InVAlignment)
	{
		VAlignment = InVAlignment;
		return Me();
	}
	// A fixed margin or one bound to a getter (read at every layout); sides may be negative.
	SlotType& Padding(const TAttribute<FMargin>& InPadding)
	{
		SlotPadding = InPadding;
		return Me();
	}
	SlotType& Padding(float Uniform) { return Padding(TAttribute<FMargin>(FMargin(Uniform))); }
	SlotType& Padding(float Horizontal, float Vertical) { return Padding(TAttribute<FMargin>(FMargin(Horizontal, Vertical))); }
	SlotType& Padding(float Left, float Top, float Right, float Bottom)
	{
		return Padding(TAttribute<FMargin>(FMargin(Left, Top, Right, Bottom)));
	}
	template <typename SourceType, typename... VarTypes>
	SlotType& Padding(SourceType* InObject, std::type_identity_t<FMargin (SourceType::*)(VarTypes...) const> InMethod, VarTypes... Vars)
	{
		return Padding(TAttribute<FMargin>(InObject, InMethod, Vars...));
	}
	SlotType& operator[](const TSharedRef<SWidget>& InWidget)
	{
		AttachWidget(InWidget);
		return Me();
	}
	SlotType& Expose(SlotType*& OutVarToInit)
	{
		OutVarToInit = &Me();
		return Me();
	}

protected:
	SlotType& Me() { return static_cast<SlotType&>(*this); }
	SlotType& SetSizeRule(bool bInAutoSize, float InFillCoefficient)
	{
		bAutoSize = bInAutoSize;
		FillCoefficient = InFillCoefficient;
		return Me();
	}
	SlotType& SetMaxSize(float InMaxSize)
	{
		MaxSize = InMaxSize;
		return Me();
	}
};

class SLATE_API SHorizontalBox : public SBoxPanel
{
public:
	class FSlot : public TBoxPanelSlot<FSlot>
	{
	public:
		FSlot& AutoWidth() { return SetSizeRule(true, FillCoefficient); }
		FSlot& FillWidth(float StretchCoefficient) { return SetSizeRule(false, StretchCoefficient); }
		FSlot& MaxWidth(float InMaxWidth) { return SetMaxSize(InMaxWidth); }
	};

	SLATE_BEGIN_ARGS(SHorizontalBox) {}
	SLATE_SUPPORTS_SLOT(SHorizontalBox::FSlot)
	SLATE_END_ARGS()

	// A new slot for the declarative syntax (`+ SHorizontalBox::Slot()`); the box takes ownership.
	static FSlot& Slot() { return *(new FSlot()); }

	SHorizontalBox() : SBoxPanel(Orient_Horizontal) {}
	void Construct(const FArguments& InArgs);
	// Adds an empty slot at the end and returns it for filling (owned by the box).
	FSlot& AddSlot();
};

class SLATE_API SVerticalBox : public SBoxPanel
{
public:
	class FSlot : public TBoxPanelSlot<FSlot>
	{
	public:
		FSlot& AutoHeight() { return SetSizeRule(true, FillCoefficient); }
		FSlot& FillHeight(float StretchCoefficient) { return SetSizeRule(false, StretchCoefficient); }
		FSlot& MaxHeight(float InMaxHeight) { return SetMaxSize(InMaxHeight); }
	};

	SLATE_BEGIN_ARGS(SVerticalBox) {}
	SLATE_SUPPORTS_SLOT(SVerticalBox::FSlot)
	SLATE_END_ARGS()

	// A new slot for the declarative syntax (`+ SVerticalBox::Slot()`); the box takes ownership.
	static FSlot& Slot() { return *(new FSlot()); }

	SVerticalBox() : SBoxPanel(Orient_Vertical) {}
	void Construct(const FArguments& InArgs);
	// Adds an empty slot at the end and returns it for filling (owned by the box).
	FSlot& AddSlot();
};
