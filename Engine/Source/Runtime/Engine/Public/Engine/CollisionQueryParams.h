#pragma once

// Parameters of world traces: what a trace ignores and how it responds to each object type.

#include "CollisionTypes.h"
#include "CoreMinimal.h"

class AActor;

struct ENGINE_API FCollisionQueryParams
{
	// Names the trace in logs.
	FName TraceTag;
	// Trace against the detailed geometry; our shapes have one level of detail, so both ask the same.
	bool bTraceComplex = false;
	// Actors whose components are never hit. Not owned.
	TArray<const AActor*> IgnoreActors;

	FCollisionQueryParams() = default;
	explicit FCollisionQueryParams(FName InTraceTag, bool bInTraceComplex = false, const AActor* InIgnoreActor = nullptr);

	void AddIgnoredActor(const AActor* InIgnoreActor);
	void AddIgnoredActors(const TArray<AActor*>& InIgnoreActors);
};

// How the trace itself responds to each object type: a body is hit only when the body blocks the trace channel
// and the trace blocks the body's object type. The default blocks every object type.
struct ENGINE_API FCollisionResponseParams
{
	FCollisionResponseContainer CollisionResponse;

	static const FCollisionResponseParams DefaultResponseParam;

	FCollisionResponseParams() = default;
	explicit FCollisionResponseParams(ECollisionResponse DefaultResponse) : CollisionResponse(DefaultResponse) {}
	explicit FCollisionResponseParams(const FCollisionResponseContainer& Responses) : CollisionResponse(Responses) {}
};
