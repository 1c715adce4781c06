#pragma once

// Placing one child along one axis of the room its slot gives it.

#include "CoreMinimal.h"
#include "Types/SlateEnums.h"

struct FAlignmentArrangeResult
{
	// From the start of the room to the child's start.
	float Offset;
	float Size;

	constexpr FAlignmentArrangeResult(float InOffset, float InSize) : Offset(InOffset), Size(InSize) {}
};

enum class EAxisAlignment
{
	Fill,
	Start,
	Center,
	End,
};

// The alignment enums list fill, start, centre and end in the same order.
constexpr EAxisAlignment ToAxisAlignment(EHorizontalAlignment Alignment)
{
	return static_cast<EAxisAlignment>(Alignment);
}
constexpr EAxisAlignment ToAxisAlignment(EVerticalAlignment Alignment)
{
	return static_cast<EAxisAlignment>(Alignment);
}

// The room is AllottedSize along the axis, of which the padding takes its two sides (either may be negative, which
// gives the child more than the room). A filling child takes what the padding leaves; any other alignment gives
// the child its desired size, at most what the padding leaves, placed at the start, centre or end.
FAlignmentArrangeResult AlignChild(float AllottedSize, float ChildDesiredSize, float PaddingStart, float PaddingEnd,
                                   EAxisAlignment Alignment);

inline FAlignmentArrangeResult AlignChildHorizontally(float AllottedSize, float ChildDesiredSize, const FMargin& Padding,
                                                      EHorizontalAlignment Alignment)
{
	return AlignChild(AllottedSize, ChildDesiredSize, Padding.Left, Padding.Right, ToAxisAlignment(Alignment));
}

inline FAlignmentArrangeResult AlignChildVertically(float AllottedSize, float ChildDesiredSize, const FMargin& Padding,
                                                    EVerticalAlignment Alignment)
{
	return AlignChild(AllottedSize, ChildDesiredSize, Padding.Top, Padding.Bottom, ToAxisAlignment(Alignment));
}

class FArrangedChildren;
class FSimpleSlot;
struct FGeometry;

// Arranges the slot's child inside the whole allotted geometry by the slot's alignment and padding, clipped to that
// geometry; adds it when its visibility passes the filter.
void ArrangeSingleChild(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren, const FSimpleSlot& ChildSlot);
