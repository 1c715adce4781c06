/*
 * Drives a timer manager by hand in fixed steps and counts callbacks, so due times can be worked
 * out in frames. It covers one-shot and looping timers, restarting, clearing, timers whose object
 * has gone, and timers set from inside a callback. The last test uses the manager of a real world
 * instead, to show that pausing the world stops its timers.
 */
#include "WorldFixture.h"
#include "WorldTestTypes.h"

#include "TimerManager.h"
#include "UObject/WeakObjectPtr.h"

namespace
{
class TimerTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		Target = NewObject<UTestTimerTarget>();
		// The fixture's raw pointer does not keep the object alive, and one test collects garbage
		// midway. The root set holds Target until TearDown.
		Target->AddToRoot();
	}
	void TearDown() override
	{
		Target->RemoveFromRoot();
		CollectGarbage(RF_NoFlags);
	}

	// Many small ticks rather than one long one: at the default step, 60 frames make one second.
	void Advance(int32 Frames, float Step = 1.0f / 60.0f)
	{
		for (int32 Frame = 0; Frame < Frames; ++Frame)
		{
			Timers.Tick(Step);
		}
	}

	FTimerManager Timers;
	UTestTimerTarget* Target = nullptr;
};
} // namespace

TEST_F(TimerTest, OneShotTimerRunsOnceWhenDue)
{
	Timers.SetTimer(Target, &UTestTimerTarget::Count, 0.5f);
	EXPECT_TRUE(Timers.IsTimerActive(Target, &UTestTimerTarget::Count));
	EXPECT_FLOAT_EQ(Timers.GetTimerRate(Target, &UTestTimerTarget::Count), 0.5f);
	// 29 frames are about 0.483 s, just short of the 0.5 s rate; the 30th frame below makes it
	// due.
	Advance(29);
	EXPECT_EQ(Target->NumCalls, 0);
	EXPECT_NEAR(Timers.GetTimerRemaining(Target, &UTestTimerTarget::Count), 0.5f - 29.0f / 60.0f, 1e-5f);
	EXPECT_NEAR(Timers.GetTimerElapsed(Target, &UTestTimerTarget::Count), 29.0f / 60.0f, 1e-5f);
	Advance(1);
	EXPECT_EQ(Target->NumCalls, 1);
	EXPECT_FALSE(Timers.IsTimerActive(Target, &UTestTimerTarget::Count));
	// With the timer finished there is nothing to measure, and -1 says so.
	EXPECT_FLOAT_EQ(Timers.GetTimerRemaining(Target, &UTestTimerTarget::Count), -1.0f);
	Advance(60);
	EXPECT_EQ(Target->NumCalls, 1);
}

TEST_F(TimerTest, LoopingTimerRunsEveryPeriodAndCatchesUpAfterALongFrame)
{
	Timers.SetTimer(Target, &UTestTimerTarget::Count, 0.25f, true);
	Advance(60);
	EXPECT_EQ(Target->NumCalls, 4);
	// One frame of 1 s spans four periods of 0.25 s, so the callback runs four times in this tick
	// and the count goes from 4 to 8.
	Timers.Tick(1.0f);
	EXPECT_EQ(Target->NumCalls, 8);
	EXPECT_TRUE(Timers.IsTimerActive(Target, &UTestTimerTarget::Count));
	Timers.ClearTimer(Target, &UTestTimerTarget::Count);
	Advance(60);
	EXPECT_EQ(Target->NumCalls, 8);
	EXPECT_EQ(Timers.GetNumTimers(), 0);
}

TEST_F(TimerTest, SettingTheSameTimerAgainRestartsIt)
{
	Timers.SetTimer(Target, &UTestTimerTarget::Count, 0.5f);
	Advance(20);
	// Restarts the wait after 20 frames. After 20 more, 0.667 s have passed since the first call
	// but only 0.333 s since this one, so nothing has run; 10 more reach 0.5 s.
	Timers.SetTimer(Target, &UTestTimerTarget::Count, 0.5f);
	EXPECT_EQ(Timers.GetNumTimers(), 1);
	Advance(20);
	EXPECT_EQ(Target->NumCalls, 0);
	Advance(10);
	EXPECT_EQ(Target->NumCalls, 1);
	Timers.SetTimer(Target, &UTestTimerTarget::Count, 0.5f);
	// A rate of zero clears the timer set just above instead of running it at once.
	Timers.SetTimer(Target, &UTestTimerTarget::Count, 0.0f);
	EXPECT_FALSE(Timers.IsTimerActive(Target, &UTestTimerTarget::Count));
}

TEST_F(TimerTest, TimerOfADestroyedObjectDoesNothing)
{
	UTestTimerTarget* Doomed = NewObject<UTestTimerTarget>();
	const TWeakObjectPtr<UTestTimerTarget> WeakDoomed(Doomed);
	// The timer must not keep its object alive: Doomed is not rooted, so the collection below
	// takes it although its timer is still set.
	Timers.SetTimer(Doomed, &UTestTimerTarget::Count, 0.1f, true);
	Timers.SetTimer(Target, &UTestTimerTarget::Count, 0.1f, true);
	CollectGarbage(RF_NoFlags);
	ASSERT_FALSE(WeakDoomed.IsValid());
	Advance(30);
	// 30 frames are 0.5 s, which gives five periods of 0.1 s. The dead object's timer no longer
	// counts among the timers.
	EXPECT_EQ(Target->NumCalls, 5);
	EXPECT_EQ(Timers.GetNumTimers(), 1);
}

TEST_F(TimerTest, TimerSetFromATimerWaitsForTheNextTick)
{
	Target->RearmOn = &Timers;
	Timers.SetTimer(Target, &UTestTimerTarget::CountAndRearm, 0.01f);
	// The callback sets a new timer for 0.001 s. This tick is long enough to cover that too, yet
	// the new timer waits for the next one.
	Timers.Tick(1.0f);
	EXPECT_EQ(Target->NumCalls, 1);
	EXPECT_TRUE(Timers.IsTimerActive(Target, &UTestTimerTarget::Count));
	Timers.Tick(1.0f);
	EXPECT_EQ(Target->NumCalls, 2);
}

TEST_F(TimerTest, PlainDelegatesRunAndAreDroppedWithTheirObject)
{
	int32 LambdaCalls = 0;
	Timers.SetTimer(FTimerDelegate::CreateLambda([&LambdaCalls]() { ++LambdaCalls; }), 0.1f, true);
	Timers.SetTimer(FTimerDelegate::CreateUObject(Target, &UTestTimerTarget::Count), 0.1f, true);
	// Not due within this test. It is there so that clearing by object has both a method timer and
	// a UObject delegate to remove, leaving the lambda as the one timer of three.
	Timers.SetTimer(Target, &UTestTimerTarget::CountAndRearm, 5.0f);
	Advance(6);
	EXPECT_EQ(LambdaCalls, 1);
	EXPECT_EQ(Target->NumCalls, 1);
	Timers.ClearAllTimersForObject(Target);
	Advance(6);
	EXPECT_EQ(LambdaCalls, 2);
	EXPECT_EQ(Target->NumCalls, 1);
	EXPECT_EQ(Timers.GetNumTimers(), 1);
}

TEST_F(TimerTest, TimersDueTogetherRunInTheOrderTheyWereSet)
{
	TArray<int32> Order;
	for (int32 Index = 0; Index < 3; ++Index)
	{
		Timers.SetTimer(FTimerDelegate::CreateLambda([&Order, Index]() { Order.Add(Index); }), 0.5f);
	}
	// Set last but due first, so -1 leads; the other three share a due time and keep the order
	// they were set in.
	Timers.SetTimer(FTimerDelegate::CreateLambda([&Order]() { Order.Add(-1); }), 0.25f);
	Timers.Tick(1.0f);
	EXPECT_EQ(Order, TArray<int32>({-1, 0, 1, 2}));
}

namespace
{
class WorldTimerTest : public FWorldFixture
{
};
} // namespace

TEST_F(WorldTimerTest, WorldTimersStandStillWhilePaused)
{
	UTestTimerTarget* Target = NewObject<UTestTimerTarget>(World);
	World->GetTimerManager().SetTimer(Target, &UTestTimerTarget::Count, 0.5f);
	// 15 frames use up 0.25 s of the 0.5 s. The 60 paused frames would be more than enough to fire
	// the timer if they counted.
	TickFrames(15);
	SetPaused(true);
	TickFrames(60);
	EXPECT_EQ(Target->NumCalls, 0);
	EXPECT_NEAR(World->GetTimerManager().GetTimerRemaining(Target, &UTestTimerTarget::Count), 0.25f, 1e-4f);
	SetPaused(false);
	TickFrames(15);
	EXPECT_EQ(Target->NumCalls, 1);
}
