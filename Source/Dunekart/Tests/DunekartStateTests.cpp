/*
 * Checks which properties of the game state and the player controller are replicated, and the
 * values the state starts with. Everything is read from class default objects, so no world or
 * network connection is needed. Expected entries are built from reflection by property name.
 */
#include "DunekartState.h"
#include "UObject/Class.h"
#include "UObject/CoreNet.h"
#include "UObject/UObjectGlobals.h"
#include "VehiclePlayerController.h"

#include <gtest/gtest.h>

namespace
{
// Builds the entry that an unconditional registration of the property would produce. The check
// stops the run on a misspelled name before the null pointer is used.
FLifetimeProperty Replicated(const UClass* Class, const TCHAR* PropertyName)
{
	const UProperty* Property = Class->FindPropertyByName(FName(PropertyName));
	check(Property != nullptr);
	return FLifetimeProperty(Property->RepIndex, COND_None);
}
} // namespace

TEST(DunekartState, RaceStateReplicatesToEveryClientAfterTheBaseState)
{
	TArray<FLifetimeProperty> Props;
	GetDefault<ADunekartState>()->GetLifetimeReplicatedProps(Props);
	TArray<FLifetimeProperty> Base;
	GetDefault<AGameState>()->GetLifetimeReplicatedProps(Base);
	// Exactly four entries follow those of AGameState. A missing call to the base class would make
	// the list shorter and fail here, before the loop indexes past Base.Num().
	ASSERT_EQ(Props.Num(), Base.Num() + 4);

	const UClass* Class = ADunekartState::StaticClass();
	const TCHAR* Names[] = {TEXT("NumRacers"), TEXT("TotalTime"), TEXT("bTimerPaused"), TEXT("bIsRaceActive")};
	for (int32 Index = 0; Index < 4; ++Index)
	{
		EXPECT_EQ(Props[Base.Num() + Index], Replicated(Class, Names[Index])) << Names[Index];
	}
}

TEST(DunekartState, StartsIdleAndTicksWhilePaused)
{
	const ADunekartState* State = GetDefault<ADunekartState>();
	EXPECT_EQ(State->NumRacers, 0);
	EXPECT_EQ(State->TotalTime, 0.0f);
	EXPECT_FALSE(State->bTimerPaused);
	EXPECT_FALSE(State->IsRaceActive());
	EXPECT_TRUE(State->PrimaryActorTick.bCanEverTick);
	// Ticking during a pause has to be enabled explicitly, since actors skip their tick then by
	// default.
	EXPECT_TRUE(State->PrimaryActorTick.bTickEvenWhenPaused);
}

TEST(VehiclePlayerController, ForcedHandbrakeIsReplicatedWithoutACondition)
{
	TArray<FLifetimeProperty> Props;
	GetDefault<AVehiclePlayerController>()->GetLifetimeReplicatedProps(Props);
	// Contains is used because the position among the inherited entries does not matter here.
	EXPECT_TRUE(Props.Contains(Replicated(AVehiclePlayerController::StaticClass(), TEXT("bHandbrakeOverride"))));
	EXPECT_FALSE(GetDefault<AVehiclePlayerController>()->IsHandbrakeForced());
}
