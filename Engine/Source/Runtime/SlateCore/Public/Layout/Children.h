#pragma once

// The children of a widget, as the layout, paint and input code walks them.
// TPanelChildren owns its slots (made with `new` by the declarative syntax or AddSlot) and deletes them when they
// are removed.

#include "CoreMinimal.h"

class SWidget;

class FChildren
{
public:
	virtual ~FChildren() = default;
	virtual int32 Num() const = 0;
	virtual TSharedRef<SWidget> GetChildAt(int32 Index) = 0;
	virtual TSharedRef<const SWidget> GetChildAt(int32 Index) const = 0;
};

class FNoChildren : public FChildren
{
public:
	int32 Num() const override { return 0; }
	TSharedRef<SWidget> GetChildAt(int32 Index) override;
	TSharedRef<const SWidget> GetChildAt(int32 Index) const override;
};

template <typename SlotType>
class TPanelChildren : public FChildren
{
public:
	TPanelChildren() = default;
	TPanelChildren(const TPanelChildren&) = delete;
	TPanelChildren& operator=(const TPanelChildren&) = delete;
	~TPanelChildren() override { Empty(); }

	int32 Num() const override { return Slots.Num(); }
	TSharedRef<SWidget> GetChildAt(int32 Index) override { return Slots[Index]->GetWidget(); }
	TSharedRef<const SWidget> GetChildAt(int32 Index) const override { return Slots[Index]->GetWidget(); }

	// Takes ownership of Slot; returns its index.
	int32 Add(SlotType* Slot) { return Slots.Add(Slot); }
	void Insert(SlotType* Slot, int32 Index) { Slots.Insert(Slot, Index); }
	void RemoveAt(int32 Index)
	{
		SlotType* Removed = Slots[Index];
		Slots.RemoveAt(Index);
		delete Removed;
	}
	void Empty()
	{
		TArray<SlotType*> Removed = std::move(Slots);
		Slots = TArray<SlotType*>();
		for (SlotType* Slot : Removed)
		{
			delete Slot;
		}
	}

	SlotType& operator[](int32 Index) { return *Slots[Index]; }
	const SlotType& operator[](int32 Index) const { return *Slots[Index]; }
	bool IsValidIndex(int32 Index) const { return Slots.IsValidIndex(Index); }

private:
	TArray<SlotType*> Slots;
};
