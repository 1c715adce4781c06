#pragma once

#include "CoreMinimal.h"

// When a replicated property is sent to a connection.
enum ELifetimeCondition
{
	COND_None = 0, // every time it changes
	COND_InitialOnly,
	COND_OwnerOnly,
	COND_SkipOwner,
	COND_SimulatedOnly,
	COND_AutonomousOnly,
	COND_SimulatedOrPhysics,
	COND_InitialOrOwner,
	COND_Custom,
	COND_Max,
};

// One replicated property of a class, by its replication index (UProperty::RepIndex plus the static-array element).
struct FLifetimeProperty
{
	uint16 RepIndex = 0;
	ELifetimeCondition Condition = COND_None;

	FLifetimeProperty() = default;
	explicit FLifetimeProperty(int32 InRepIndex, ELifetimeCondition InCondition = COND_None)
	    : RepIndex(static_cast<uint16>(InRepIndex)), Condition(InCondition)
	{
	}
	bool operator==(const FLifetimeProperty& Other) const { return RepIndex == Other.RepIndex && Condition == Other.Condition; }
};

// Where a call of a networked function runs (UObject::GetFunctionCallspace).
namespace FunctionCallspace
{
enum Type
{
	Absorbed = 0x0, // nowhere
	Remote = 0x1,
	Local = 0x2,
};
}

// Parameters written back after a remote call; the net driver fills it.
struct FOutParmRec;
