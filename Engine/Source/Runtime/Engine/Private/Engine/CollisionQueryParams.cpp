/*
 * Builds the list of actors a collision query ignores. The constructor and AddIgnoredActors both
 * go through AddIgnoredActor, which drops null and adds an actor only once, so callers need not
 * filter.
 */
#include "Engine/CollisionQueryParams.h"

const FCollisionResponseParams FCollisionResponseParams::DefaultResponseParam;

FCollisionQueryParams::FCollisionQueryParams(FName InTraceTag, bool bInTraceComplex, const AActor* InIgnoreActor)
    : TraceTag(InTraceTag), bTraceComplex(bInTraceComplex)
{
	AddIgnoredActor(InIgnoreActor);
}

void FCollisionQueryParams::AddIgnoredActor(const AActor* InIgnoreActor)
{
	if (InIgnoreActor != nullptr)
	{
		IgnoreActors.AddUnique(InIgnoreActor);
	}
}

void FCollisionQueryParams::AddIgnoredActors(const TArray<AActor*>& InIgnoreActors)
{
	for (const AActor* Actor : InIgnoreActors)
	{
		AddIgnoredActor(Actor);
	}
}
