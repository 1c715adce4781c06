/*
 * Runs delegates after a delay, once or repeatedly, on a clock that Tick advances. Timers wait in
 * ActiveTimers; those set from a callback wait in PendingTimers until the next Tick. Each Tick
 * picks the due timers in order of expiry, and in order of setting when two expire together.
 * Clearing and searching cover both lists, so callbacks can set, clear and query timers.
 */
#include "TimerManager.h"

#include <cmath>

void FTimerManager::InternalSetTimer(const FTimerKey& Key, const FTimerDelegate& Delegate, float Rate, bool bLoop)
{
	if (!Key.IsNull())
	{
		InternalClearTimer(Key);
	}
	// The old timer is already gone by now, so a rate of 0 or less just clears the key.
	if (Rate <= 0.0f || !Delegate.IsBound())
	{
		return;
	}
	FTimerData Timer;
	Timer.Key = Key;
	Timer.Delegate = Delegate;
	Timer.Rate = Rate;
	Timer.bLoop = bLoop;
	Timer.ExpireTime = InternalTime + Rate;
	Timer.Sequence = NextSequence++;
	(bRunningTimers ? PendingTimers : ActiveTimers).Add(Timer);
}

void FTimerManager::InternalClearTimer(const FTimerKey& Key)
{
	RemoveTimers([&Key](const FTimerData& Timer) { return Timer.Key == Key; });
}

void FTimerManager::ClearAllTimersForObject(const void* Object)
{
	if (Object == nullptr)
	{
		return;
	}
	RemoveTimers([Object](const FTimerData& Timer) { return Timer.Key.Object == Object || Timer.Delegate.IsBoundToObject(Object); });
}

void FTimerManager::ClearAllTimers()
{
	ActiveTimers.Reset();
	PendingTimers.Reset();
}

float FTimerManager::InternalGetTimerRemaining(const FTimerKey& Key) const
{
	const FTimerData* Timer = FindTimer(Key);
	return Timer ? static_cast<float>(Timer->ExpireTime - InternalTime) : -1.0f;
}

float FTimerManager::InternalGetTimerElapsed(const FTimerKey& Key) const
{
	const FTimerData* Timer = FindTimer(Key);
	// With a rate of 2 and 0.5 left, 1.5 has elapsed.
	return Timer ? static_cast<float>(Timer->Rate - (Timer->ExpireTime - InternalTime)) : -1.0f;
}

const FTimerManager::FTimerData* FTimerManager::FindTimer(const FTimerKey& Key) const
{
	if (Key.IsNull())
	{
		return nullptr;
	}
	for (const TArray<FTimerData>* List : {&ActiveTimers, &PendingTimers})
	{
		for (const FTimerData& Timer : *List)
		{
			// A timer whose object is gone is as good as cleared.
			if (Timer.Key == Key && Timer.Delegate.IsBound())
			{
				return &Timer;
			}
		}
	}
	return nullptr;
}

void FTimerManager::RemoveTimers(const TFunction<bool(const FTimerData&)>& Predicate)
{
	ActiveTimers.RemoveAll(Predicate);
	PendingTimers.RemoveAll(Predicate);
}

void FTimerManager::Tick(float DeltaTime)
{
	ActiveTimers.Append(PendingTimers);
	PendingTimers.Reset();
	InternalTime += DeltaTime;

	// While this is set, new timers go to PendingTimers, so a callback that keeps setting short
	// ones cannot hold the loop forever.
	bRunningTimers = true;
	for (;;)
	{
		int32 Due = INDEX_NONE;
		for (int32 Index = 0; Index < ActiveTimers.Num(); ++Index)
		{
			const FTimerData& Timer = ActiveTimers[Index];
			if (Timer.ExpireTime <= InternalTime &&
			    (Due == INDEX_NONE || Timer.ExpireTime < ActiveTimers[Due].ExpireTime ||
			     (Timer.ExpireTime == ActiveTimers[Due].ExpireTime && Timer.Sequence < ActiveTimers[Due].Sequence)))
			{
				Due = Index;
			}
		}
		if (Due == INDEX_NONE)
		{
			break;
		}

		// A copy, because the callback may change ActiveTimers.
		const FTimerData Timer = ActiveTimers[Due];
		int32 CallCount = 1;
		if (Timer.bLoop && Timer.Delegate.IsBound())
		{
			// A long frame makes up for missed periods: rate 0.5, expiry 1.0 and time 2.2 give
			// floor(2.4) + 1 = 3 calls and a new expiry of 2.5.
			CallCount = static_cast<int32>(std::floor((InternalTime - Timer.ExpireTime) / Timer.Rate)) + 1;
			ActiveTimers[Due].ExpireTime += CallCount * static_cast<double>(Timer.Rate);
		}
		else
		{
			ActiveTimers.RemoveAt(Due);
		}

		for (int32 Call = 0; Call < CallCount && Timer.Delegate.IsBound(); ++Call)
		{
			Timer.Delegate.Execute();
			// The callback may have cleared its own looping timer.
			if (Timer.bLoop &&
			    !ActiveTimers.ContainsByPredicate([&Timer](const FTimerData& Other) { return Other.Sequence == Timer.Sequence; }))
			{
				break;
			}
		}
	}
	bRunningTimers = false;
}
