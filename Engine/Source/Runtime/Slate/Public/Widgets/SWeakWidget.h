#pragma once

// Shows a widget it does not own: while the content lives it fills the weak widget; once it is gone the weak widget
// shows nothing and desires no room. The HUDs put their widgets into the game viewport this way and keep the only
// strong reference themselves.

#include "CoreMinimal.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SWidget.h"

class SLATE_API SWeakWidget : public SWidget
{
public:
	SLATE_BEGIN_ARGS(SWeakWidget) {}
	SLATE_ARGUMENT(TSharedPtr<SWidget>, PossiblyNullContent)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);
	void SetContent(const TSharedPtr<SWidget>& InWidget);
	// The content, or null once it is gone.
	TSharedPtr<SWidget> GetContent() const { return WeakChild.GetWidget(); }
	bool ChildWidgetIsValid() const { return GetContent().IsValid(); }

	FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	void ArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;
	FChildren* GetChildren() override { return &WeakChild; }

protected:
	int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyClippingRect,
	              FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle,
	              bool bParentEnabled) const override;

private:
	// One child while the content lives, none after.
	class FWeakChild : public FChildren
	{
	public:
		int32 Num() const override { return Widget.IsValid() ? 1 : 0; }
		TSharedRef<SWidget> GetChildAt(int32 Index) override;
		TSharedRef<const SWidget> GetChildAt(int32 Index) const override;
		TSharedPtr<SWidget> GetWidget() const { return Widget.Pin(); }
		void SetWidget(const TSharedPtr<SWidget>& InWidget) { Widget = InWidget; }

	private:
		TWeakPtr<SWidget> Widget;
	};

	FWeakChild WeakChild;
};
