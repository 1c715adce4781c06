#pragma once

// What a trace or a blocking contact found.

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "UObject/WeakObjectPtr.h"

#include "HitResult.generated.h"

class AActor;
class UPhysicalMaterial;
class UPrimitiveComponent;

// Positions in centimetres, world space. For a miss, bBlockingHit is false, Time is 1 and Location is the trace end.
// The object references are weak: they read null once the actor, component or material is gone.
USTRUCT()
struct ENGINE_API FHitResult
{
	GENERATED_USTRUCT_BODY()

	UPROPERTY()
	uint32 bBlockingHit : 1;

	// The trace started inside what it hit (Time and Distance are then 0).
	UPROPERTY()
	uint32 bStartPenetrating : 1;

	// 0 at TraceStart, 1 at TraceEnd.
	UPROPERTY()
	float Time;

	// From TraceStart to Location.
	UPROPERTY()
	float Distance;

	// Where the traced shape came to rest (the hit point for a line trace).
	UPROPERTY()
	FVector Location;

	// The point on the surface that was hit.
	UPROPERTY()
	FVector ImpactPoint;

	// For line traces the surface normal; for sweeps the direction from the impact point to the shape's centre.
	UPROPERTY()
	FVector Normal;

	// The surface normal at ImpactPoint.
	UPROPERTY()
	FVector ImpactNormal;

	UPROPERTY()
	FVector TraceStart;

	UPROPERTY()
	FVector TraceEnd;

	// Heightfield cell or mesh triangle that was hit; INDEX_NONE for other shapes.
	UPROPERTY()
	int32 Item;

	// The material of the surface that was hit: the cell's, the component's, or the engine's default material.
	UPROPERTY()
	TWeakObjectPtr<UPhysicalMaterial> PhysMaterial;

	UPROPERTY()
	TWeakObjectPtr<AActor> Actor;

	UPROPERTY()
	TWeakObjectPtr<UPrimitiveComponent> Component;

	FHitResult();
	explicit FHitResult(float InTime);

	AActor* GetActor() const;
	UPrimitiveComponent* GetComponent() const;

	// Back to the state of a fresh result, keeping the trace ends when bPreserveTraceData.
	void Reset(float InTime = 1.0f, bool bPreserveTraceData = true);
};
