#pragma once

// A box around one child that can override its desired width and height; the child is aligned and padded inside
// whatever room the box gets.

#include "CoreMinimal.h"
#include "Layout/BasicLayoutWidgetSlot.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SPanel.h"

// A size that may be unset (then the content's size counts).
struct FOptionalSize
{
	FOptionalSize() : Size(-1.0f) {}
	FOptionalSize(float InSize) : Size(InSize) {}

	bool IsSet() const { return Size >= 0.0f; }
	float Get() const { return Size; }

private:
	float Size;
};

class SLATE_API SBox : public SPanel
{
public:
	SLATE_BEGIN_ARGS(SBox) : _HAlign(HAlign_Fill), _VAlign(VAlign_Fill), _Padding(FMargin(0.0f)) {}
	SLATE_ARGUMENT(EHorizontalAlignment, HAlign)
	SLATE_ARGUMENT(EVerticalAlignment, VAlign)
	SLATE_ATTRIBUTE(FMargin, Padding)
	SLATE_ATTRIBUTE(FOptionalSize, WidthOverride)
	SLATE_ATTRIBUTE(FOptionalSize, HeightOverride)
	SLATE_DEFAULT_SLOT(FArguments, Content)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);
	void SetContent(const TSharedRef<SWidget>& InContent) { ChildSlot.AttachWidget(InContent); }
	void SetWidthOverride(const TAttribute<FOptionalSize>& InWidthOverride) { WidthOverride = InWidthOverride; }
	void SetHeightOverride(const TAttribute<FOptionalSize>& InHeightOverride) { HeightOverride = InHeightOverride; }

	FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	void ArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;
	FChildren* GetChildren() override { return &ChildSlot; }

private:
	FSimpleSlot ChildSlot;
	TAttribute<FOptionalSize> WidthOverride;
	TAttribute<FOptionalSize> HeightOverride;
};
