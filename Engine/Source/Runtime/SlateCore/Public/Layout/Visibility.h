#pragma once

// Whether a widget is drawn, takes room in its parent's layout, and takes mouse hits.
//
//   Visible               drawn, takes room, takes hits (and so do its children)
//   Collapsed             not drawn, takes no room: its desired size counts as zero and its slot padding vanishes
//   Hidden                not drawn, takes its room, takes no hits, does not tick
//   HitTestInvisible      drawn, takes room, neither it nor anything inside it takes hits
//   SelfHitTestInvisible  drawn, takes room, it takes no hits but its children may

#include "CoreMinimal.h"

struct EVisibility
{
	static const EVisibility Visible;
	static const EVisibility Collapsed;
	static const EVisibility Hidden;
	static const EVisibility HitTestInvisible;
	static const EVisibility SelfHitTestInvisible;
	// Matches every visibility; a filter for arranging all children.
	static const EVisibility All;

	constexpr EVisibility() : Value(VISPRIVATE_Visible | VISPRIVATE_SelfHitTestVisible | VISPRIVATE_ChildrenHitTestVisible) {}

	constexpr bool operator==(const EVisibility& Other) const { return Value == Other.Value; }
	constexpr bool operator!=(const EVisibility& Other) const { return Value != Other.Value; }

	constexpr bool IsVisible() const { return (Value & VISPRIVATE_Visible) != 0; }
	constexpr bool IsHitTestVisible() const { return (Value & VISPRIVATE_SelfHitTestVisible) != 0; }
	constexpr bool AreChildrenHitTestVisible() const { return (Value & VISPRIVATE_ChildrenHitTestVisible) != 0; }
	// As a filter: whether a widget of visibility Other passes it.
	constexpr bool Accepts(const EVisibility& Other) const { return (Value & Other.Value & VISPRIVATE_StateMask) != 0; }

	FString ToString() const;

private:
	enum EPrivate : uint8
	{
		VISPRIVATE_Visible = 0x1,
		VISPRIVATE_Collapsed = 0x2,
		VISPRIVATE_Hidden = 0x4,
		VISPRIVATE_StateMask = 0x7,
		VISPRIVATE_SelfHitTestVisible = 0x8,
		VISPRIVATE_ChildrenHitTestVisible = 0x10,
	};
	constexpr explicit EVisibility(uint8 InValue) : Value(InValue) {}

	uint8 Value;
};

inline constexpr EVisibility EVisibility::Visible(EVisibility::VISPRIVATE_Visible | EVisibility::VISPRIVATE_SelfHitTestVisible |
                                                  EVisibility::VISPRIVATE_ChildrenHitTestVisible);
inline constexpr EVisibility EVisibility::Collapsed(EVisibility::VISPRIVATE_Collapsed);
inline constexpr EVisibility EVisibility::Hidden(EVisibility::VISPRIVATE_Hidden);
inline constexpr EVisibility EVisibility::HitTestInvisible(EVisibility::VISPRIVATE_Visible);
inline constexpr EVisibility EVisibility::SelfHitTestInvisible(EVisibility::VISPRIVATE_Visible |
                                                               EVisibility::VISPRIVATE_ChildrenHitTestVisible);
inline constexpr EVisibility EVisibility::All(EVisibility::VISPRIVATE_StateMask | EVisibility::VISPRIVATE_SelfHitTestVisible |
                                              EVisibility::VISPRIVATE_ChildrenHitTestVisible);
