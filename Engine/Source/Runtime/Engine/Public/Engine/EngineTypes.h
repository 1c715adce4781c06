#pragma once

// Types the world, actors and components share: network roles, attachment rules, transform spaces, physical
// surfaces, and (from the physics service) collision channels, responses and enabled modes.

#include "CollisionTypes.h"
#include "CoreMinimal.h"
#include "Templates/EnumAsByte.h"
#include "UObject/ObjectBase.h"

#include "EngineTypes.generated.h"

// What this machine may do with an actor. Role is the local machine's view, RemoteRole the other side's.
UENUM()
enum ENetRole
{
	ROLE_None,
	// A copy that only shows what the server replicates.
	ROLE_SimulatedProxy,
	// A copy driven by this machine's player (its own controller and pawn on a client).
	ROLE_AutonomousProxy,
	// The machine that decides: the server, or every actor of a standalone game.
	ROLE_Authority,
	ROLE_MAX,
};

// The kind of surface a physical material stands for. What each value means is the game's choice;
// SurfaceType_Default is a material without an assigned kind.
UENUM()
enum EPhysicalSurface
{
	SurfaceType_Default,
	SurfaceType1,
	SurfaceType2,
	SurfaceType3,
	SurfaceType4,
	SurfaceType5,
	SurfaceType6,
	SurfaceType7,
	SurfaceType8,
	SurfaceType_Max,
};

// Whether a component may move during play. Static components are world geometry: their bodies are static and
// actors rooted in them cannot be teleported once play has begun.
UENUM()
namespace EComponentMobility
{
enum Type
{
	Static,
	Movable,
};
}

// Where a component ends up when it is attached.
namespace EAttachLocation
{
enum Type
{
	// Its relative transform is kept: it moves with the parent to the same offset it had from its old parent.
	KeepRelativeOffset,
	// Its world transform is kept: the relative transform is recomputed under the new parent.
	KeepWorldPosition,
	// It moves onto the parent's socket: the relative transform becomes the identity.
	SnapToTarget,
};
}

// The space a socket transform is expressed in.
enum ERelativeTransformSpace
{
	RTS_World,
	// Relative to the owning actor's root component.
	RTS_Actor,
	// Relative to the component itself.
	RTS_Component,
};
