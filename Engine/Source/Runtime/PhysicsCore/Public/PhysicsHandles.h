#pragma once

// Handles to the bodies and vehicles of an FPhysScene. A handle is a plain value: copying it copies nothing in the
// scene. Once its body or vehicle is destroyed the handle goes stale and every scene operation given it does
// nothing (queries return their "nothing" value), so holders need not be told of the destruction.

#include "CoreMinimal.h"

struct FPhysicsBodyHandle
{
	uint32 Index = 0;
	// 0 marks the null handle; the scene never hands it out.
	uint32 Serial = 0;

	bool IsNull() const { return Serial == 0; }
	bool operator==(const FPhysicsBodyHandle& Other) const { return Index == Other.Index && Serial == Other.Serial; }
	bool operator!=(const FPhysicsBodyHandle& Other) const { return !(*this == Other); }
	// A stable order, the order in which the scene reports pairs.
	bool operator<(const FPhysicsBodyHandle& Other) const { return Index != Other.Index ? Index < Other.Index : Serial < Other.Serial; }
};

inline uint32 GetTypeHash(const FPhysicsBodyHandle& Handle)
{
	return Handle.Index * 2654435761u ^ Handle.Serial;
}

struct FPhysicsVehicleHandle
{
	uint32 Index = 0;
	uint32 Serial = 0;

	bool IsNull() const { return Serial == 0; }
	bool operator==(const FPhysicsVehicleHandle& Other) const { return Index == Other.Index && Serial == Other.Serial; }
	bool operator!=(const FPhysicsVehicleHandle& Other) const { return !(*this == Other); }
};
