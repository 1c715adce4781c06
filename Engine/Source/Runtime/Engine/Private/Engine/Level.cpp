/*
 * Holds a level's actors and, per ticking group, the tick functions registered with it. Tick
 * functions enter and leave through FTickFunction's register and unregister calls, which keep both
 * sides in step.
 */
#include "Engine/Level.h"

#include "GameFramework/Actor.h"

ULevel::ULevel(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}

void ULevel::BeginDestroy()
{
	// Clears each function's link to this level, so none of them calls back into it later.
	UnregisterAllTickFunctions();
	Super::BeginDestroy();
}

void ULevel::CompactActors()
{
	// Closes the null slots that UWorld::DestroyActor leaves behind. Indices into Actors shift.
	Actors.RemoveAll([](const AActor* Actor) { return Actor == nullptr; });
}

const TArray<FTickFunction*>& ULevel::GetTickFunctions(ETickingGroup Group) const
{
	check(Group >= 0 && Group < TG_MAX);
	return TickFunctions[Group];
}

void ULevel::AddTickFunction(FTickFunction* TickFunction)
{
	check(TickFunction->TickGroup >= 0 && TickFunction->TickGroup < TG_MAX);
	TickFunctions[TickFunction->TickGroup].AddUnique(TickFunction);
}

void ULevel::RemoveTickFunction(FTickFunction* TickFunction)
{
	// Searches all groups, since TickGroup may have changed after registration.
	for (TArray<FTickFunction*>& Group : TickFunctions)
	{
		Group.RemoveSingle(TickFunction);
	}
}

void ULevel::UnregisterAllTickFunctions()
{
	for (int32 Group = 0; Group < TG_MAX; ++Group)
	{
		// Unregistering removes the function from this very list.
		while (TickFunctions[Group].Num() > 0)
		{
			TickFunctions[Group].Last()->UnRegisterTickFunction();
		}
	}
}
