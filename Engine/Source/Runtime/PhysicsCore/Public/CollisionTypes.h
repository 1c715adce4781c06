#pragma once

// Collision channels, responses and the collision-enabled modes shared by the physics scene and the components
// above it.
//
// Every body has an object type (a channel) and a response to each channel. Two bodies block each other when
// both respond Block to the other's object type; they overlap when both respond at least Overlap and at least one
// of them responds Overlap; otherwise they ignore each other. A trace on channel C hits a body whose response to C
// is Block; Overlap and Ignore let the ray through.

#include "CoreMinimal.h"

enum ECollisionChannel
{
	ECC_WorldStatic,
	ECC_WorldDynamic,
	ECC_Pawn,
	ECC_Visibility,
	ECC_Camera,
	ECC_PhysicsBody,
	ECC_Vehicle,
	ECC_Destructible,

	ECC_EngineTraceChannel1,
	ECC_EngineTraceChannel2,
	ECC_EngineTraceChannel3,
	ECC_EngineTraceChannel4,
	ECC_EngineTraceChannel5,
	ECC_EngineTraceChannel6,

	ECC_GameTraceChannel1,
	ECC_GameTraceChannel2,
	ECC_GameTraceChannel3,
	ECC_GameTraceChannel4,
	ECC_GameTraceChannel5,
	ECC_GameTraceChannel6,
	ECC_GameTraceChannel7,
	ECC_GameTraceChannel8,
	ECC_GameTraceChannel9,
	ECC_GameTraceChannel10,
	ECC_GameTraceChannel11,
	ECC_GameTraceChannel12,
	ECC_GameTraceChannel13,
	ECC_GameTraceChannel14,
	ECC_GameTraceChannel15,
	ECC_GameTraceChannel16,
	ECC_GameTraceChannel17,
	ECC_GameTraceChannel18,

	ECC_OverlapAll_Deprecated,
	ECC_MAX,
};

// The number of channels a body can respond to (ECC_WorldStatic .. ECC_GameTraceChannel18).
inline constexpr int32 NumCollisionChannels = ECC_OverlapAll_Deprecated;

// Ordered: the weaker of two responses wins (Ignore < Overlap < Block).
enum ECollisionResponse
{
	ECR_Ignore,
	ECR_Overlap,
	ECR_Block,
	ECR_MAX,
};

namespace ECollisionEnabled
{
enum Type
{
	// Neither traced nor simulated.
	NoCollision,
	// Seen by traces and overlaps only; never pushes or is pushed.
	QueryOnly,
	// Simulated contacts only; invisible to traces and overlaps.
	PhysicsOnly,
	QueryAndPhysics,
};
}

inline bool CollisionEnabledHasPhysics(ECollisionEnabled::Type Enabled)
{
	return Enabled == ECollisionEnabled::PhysicsOnly || Enabled == ECollisionEnabled::QueryAndPhysics;
}

inline bool CollisionEnabledHasQuery(ECollisionEnabled::Type Enabled)
{
	return Enabled == ECollisionEnabled::QueryOnly || Enabled == ECollisionEnabled::QueryAndPhysics;
}

// A response to every channel; Block for all of them unless told otherwise.
struct FCollisionResponseContainer
{
	FCollisionResponseContainer() { SetAllChannels(ECR_Block); }
	explicit FCollisionResponseContainer(ECollisionResponse DefaultResponse) { SetAllChannels(DefaultResponse); }

	// Channels outside the body channels (ECC_OverlapAll_Deprecated, ECC_MAX) are left alone.
	void SetResponse(ECollisionChannel Channel, ECollisionResponse NewResponse)
	{
		if (Channel >= 0 && Channel < NumCollisionChannels && NewResponse < ECR_MAX)
		{
			EnumArray[Channel] = static_cast<uint8>(NewResponse);
		}
	}

	void SetAllChannels(ECollisionResponse NewResponse)
	{
		for (uint8& Response : EnumArray)
		{
			Response = static_cast<uint8>(NewResponse < ECR_MAX ? NewResponse : ECR_Block);
		}
	}

	// Replaces every channel that currently has OldResponse.
	void ReplaceChannels(ECollisionResponse OldResponse, ECollisionResponse NewResponse)
	{
		for (uint8& Response : EnumArray)
		{
			if (Response == OldResponse)
			{
				Response = static_cast<uint8>(NewResponse);
			}
		}
	}

	// Ignore for channels outside the body channels.
	ECollisionResponse GetResponse(ECollisionChannel Channel) const
	{
		return Channel >= 0 && Channel < NumCollisionChannels ? static_cast<ECollisionResponse>(EnumArray[Channel]) : ECR_Ignore;
	}

	bool operator==(const FCollisionResponseContainer& Other) const
	{
		for (int32 Index = 0; Index < NumCollisionChannels; ++Index)
		{
			if (EnumArray[Index] != Other.EnumArray[Index])
			{
				return false;
			}
		}
		return true;
	}
	bool operator!=(const FCollisionResponseContainer& Other) const { return !(*this == Other); }

	uint8 EnumArray[NumCollisionChannels];
};
