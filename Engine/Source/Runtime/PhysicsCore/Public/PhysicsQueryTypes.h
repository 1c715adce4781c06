#pragma once

// Parameters and results of traces against an FPhysScene.

#include "CollisionTypes.h"
#include "CoreMinimal.h"
#include "PhysicsHandles.h"

struct FPhysicsQueryParams
{
	// Shown in logs only.
	FName TraceTag;
	// Complex and simple collision are the same shapes here; kept so callers can say what they asked for.
	bool bTraceComplex = false;
	// Bodies whose UserData is in this list are never hit.
	TArray<const void*> IgnoredUserData;
	// The trace's own response to each object type: a body is hit only when both sides block.
	FCollisionResponseContainer ResponseParams;

	FPhysicsQueryParams() = default;
	explicit FPhysicsQueryParams(FName InTraceTag, bool bInTraceComplex = false, const void* IgnoreUserData = nullptr)
	    : TraceTag(InTraceTag), bTraceComplex(bInTraceComplex)
	{
		if (IgnoreUserData)
		{
			IgnoredUserData.Add(IgnoreUserData);
		}
	}

	void AddIgnoredUserData(const void* UserData) { IgnoredUserData.AddUnique(UserData); }
};

struct FPhysicsHitResult
{
	bool bBlockingHit = false;
	// Whether the trace started inside the body it hit (sweeps only; Time and Distance are then 0).
	bool bStartPenetrating = false;
	// 0 at TraceStart, 1 at TraceEnd.
	float Time = 1.0f;
	// From TraceStart to Location (cm).
	float Distance = 0.0f;
	// Where the traced shape came to rest: the ray's hit point, or the centre of a swept sphere (cm).
	FVector Location = FVector::ZeroVector;
	// The point on the body that was hit (cm); the same as Location for rays.
	FVector ImpactPoint = FVector::ZeroVector;
	// For rays the surface normal; for sweeps the direction from the impact point to the swept shape's centre.
	FVector Normal = FVector::ZeroVector;
	// The surface normal of the body at ImpactPoint.
	FVector ImpactNormal = FVector::ZeroVector;
	FVector TraceStart = FVector::ZeroVector;
	FVector TraceEnd = FVector::ZeroVector;

	FPhysicsBodyHandle Body;
	void* UserData = nullptr;
	int32 UserIndex = INDEX_NONE;
	// The surface of the hit cell, triangle or body.
	int32 SurfaceIndex = INDEX_NONE;
	// Heightfield cell (Y * (NumX - 1) + X) or mesh triangle that was hit; INDEX_NONE for other shapes.
	int32 Item = INDEX_NONE;
};
