/*
 * Creates, resets and reads the result of a trace, which starts out as no hit with zero vectors
 * and no item.
 */
#include "Engine/HitResult.h"

#include "Components/PrimitiveComponent.h"
#include "GameFramework/Actor.h"
#include "PhysicalMaterials/PhysicalMaterial.h"

// A time of 1 stands for a trace that ran its full length.
FHitResult::FHitResult() : FHitResult(1.0f) {}

FHitResult::FHitResult(float InTime)
    : bBlockingHit(false), bStartPenetrating(false), Time(InTime), Distance(0.0f), Location(FVector::ZeroVector),
      ImpactPoint(FVector::ZeroVector), Normal(FVector::ZeroVector), ImpactNormal(FVector::ZeroVector), TraceStart(FVector::ZeroVector),
      TraceEnd(FVector::ZeroVector), Item(INDEX_NONE)
{
}

AActor* FHitResult::GetActor() const
{
	return Actor.Get();
}

UPrimitiveComponent* FHitResult::GetComponent() const
{
	return Component.Get();
}

void FHitResult::Reset(float InTime, bool bPreserveTraceData)
{
	// Saved first, because the assignment below overwrites every field, the trace's end points
	// included.
	const FVector SavedTraceStart = TraceStart;
	const FVector SavedTraceEnd = TraceEnd;
	*this = FHitResult(InTime);
	if (bPreserveTraceData)
	{
		TraceStart = SavedTraceStart;
		TraceEnd = SavedTraceEnd;
	}
}
