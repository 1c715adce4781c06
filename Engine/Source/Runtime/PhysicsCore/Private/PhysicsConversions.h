#pragma once

// Between the engine's units (cm, degrees, FVector/FQuat/FTransform) and Bullet's (m, radians).
// Both use the same component order and the same quaternion convention, so axes map one to one.

#include "CoreMinimal.h"

#include <btBulletDynamicsCommon.h>

namespace PhysicsUnits
{
inline constexpr float MetresPerCm = 0.01f;
inline constexpr float CmPerMetre = 100.0f;
} // namespace PhysicsUnits

// Positions, lengths, velocities: cm -> m.
inline btVector3 ToBtLength(const FVector& V)
{
	return btVector3(V.X * PhysicsUnits::MetresPerCm, V.Y * PhysicsUnits::MetresPerCm, V.Z * PhysicsUnits::MetresPerCm);
}

inline FVector FromBtLength(const btVector3& V)
{
	return FVector(float(V.x()) * PhysicsUnits::CmPerMetre, float(V.y()) * PhysicsUnits::CmPerMetre,
	               float(V.z()) * PhysicsUnits::CmPerMetre);
}

// Unitless directions.
inline btVector3 ToBtDirection(const FVector& V)
{
	return btVector3(V.X, V.Y, V.Z);
}

inline FVector FromBtDirection(const btVector3& V)
{
	return FVector(float(V.x()), float(V.y()), float(V.z()));
}

inline btQuaternion ToBtRotation(const FQuat& Q)
{
	return btQuaternion(Q.X, Q.Y, Q.Z, Q.W);
}

inline FQuat FromBtRotation(const btQuaternion& Q)
{
	return FQuat(float(Q.x()), float(Q.y()), float(Q.z()), float(Q.w()));
}

inline btTransform ToBtTransform(const FTransform& T)
{
	return btTransform(ToBtRotation(T.GetRotation().GetNormalized()), ToBtLength(T.GetLocation()));
}

inline FTransform FromBtTransform(const btTransform& T)
{
	return FTransform(FromBtRotation(T.getRotation()), FromBtLength(T.getOrigin()));
}
