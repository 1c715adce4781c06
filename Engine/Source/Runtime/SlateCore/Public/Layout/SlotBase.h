#pragma once

// A slot holds one child widget of a panel or compound widget; it starts out holding SNullWidget::NullWidget.
// `Slot()[ SNew(SFoo) ]` attaches the content in the declarative syntax.

#include "CoreMinimal.h"

class SWidget;

class FSlotBase
{
public:
	FSlotBase();
	explicit FSlotBase(const TSharedRef<SWidget>& InWidget) : Widget(InWidget) {}
	virtual ~FSlotBase() = default;

	void AttachWidget(const TSharedRef<SWidget>& InWidget) { Widget = InWidget; }
	const TSharedRef<SWidget>& GetWidget() const { return Widget; }
	// Gives the content back and leaves the slot holding the null widget.
	TSharedRef<SWidget> DetachWidget();

private:
	TSharedRef<SWidget> Widget;
};

template <typename SlotType>
class TSlotBase : public FSlotBase
{
public:
	TSlotBase() = default;
	explicit TSlotBase(const TSharedRef<SWidget>& InWidget) : FSlotBase(InWidget) {}

	SlotType& operator[](const TSharedRef<SWidget>& InChildWidget)
	{
		AttachWidget(InChildWidget);
		return static_cast<SlotType&>(*this);
	}

	// Hands out the address of this slot (owned by its panel) while the slot is declared.
	SlotType& Expose(SlotType*& OutVarToInit)
	{
		OutVarToInit = static_cast<SlotType*>(this);
		return static_cast<SlotType&>(*this);
	}
};
