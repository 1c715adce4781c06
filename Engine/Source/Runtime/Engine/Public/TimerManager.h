#pragma once

// Timers of a world: delegates called after a delay, once or repeatedly, in game time.
//
// The world ticks its timer manager once per unpaused frame (after TG_PostPhysics), so timers stand still while the
// game is paused. A timer that falls due runs in that tick; a looping timer that fell due several times in one
// long tick runs that many times. Timers set while the timers are running take effect from the next tick.
//
// A timer set with an object and a method is known by that pair: setting it again restarts it, and ClearTimer,
// IsTimerActive and GetTimerRemaining find it by the pair. The object is held weakly: once it is destroyed (or
// collected) the timer calls nothing and is dropped. A timer set with a plain delegate has no identity; it can be
// dropped with ClearAllTimersForObject when its delegate is bound to that object.

#include "CoreMinimal.h"

#include <array>
#include <cstring>

DECLARE_DELEGATE(FTimerDelegate);

class ENGINE_API FTimerManager
{
public:
	// An object-method pair, compared by value; the null key belongs to timers set with a plain delegate.
	struct FTimerKey
	{
		const void* Object = nullptr;
		std::array<uint8, 16> Method{};

		bool IsNull() const { return Object == nullptr; }
		bool operator==(const FTimerKey& Other) const { return Object == Other.Object && Method == Other.Method; }
	};

	template <class UserClass>
	static FTimerKey MakeKey(const UserClass* Object, void (UserClass::*Method)())
	{
		static_assert(sizeof(Method) <= sizeof(FTimerKey::Method), "method pointers must fit the timer key");
		FTimerKey Key;
		Key.Object = Object;
		std::memcpy(Key.Method.data(), &Method, sizeof(Method));
		return Key;
	}

	// Calls Object->Method() after Rate seconds of game time (and then every Rate seconds when bLoop).
	// Replaces a timer with the same object and method. A Rate of 0 or less clears it instead.
	template <class UserClass>
	void SetTimer(UserClass* Object, void (UserClass::*Method)(), float Rate, bool bLoop = false)
	{
		InternalSetTimer(MakeKey(Object, Method), FTimerDelegate::CreateUObject(Object, Method), Rate, bLoop);
	}
	// A timer without identity; a Rate of 0 or less sets nothing.
	void SetTimer(const FTimerDelegate& Delegate, float Rate, bool bLoop = false) { InternalSetTimer(FTimerKey(), Delegate, Rate, bLoop); }

	template <class UserClass>
	void ClearTimer(UserClass* Object, void (UserClass::*Method)())
	{
		InternalClearTimer(MakeKey(Object, Method));
	}
	// Drops every timer keyed by Object or whose delegate is bound to it.
	void ClearAllTimersForObject(const void* Object);

	template <class UserClass>
	bool IsTimerActive(UserClass* Object, void (UserClass::*Method)()) const
	{
		return FindTimer(MakeKey(Object, Method)) != nullptr;
	}
	// Seconds of game time until the timer next runs; -1 when there is no such timer.
	template <class UserClass>
	float GetTimerRemaining(UserClass* Object, void (UserClass::*Method)()) const
	{
		return InternalGetTimerRemaining(MakeKey(Object, Method));
	}
	// Seconds since the timer was set or last ran; -1 when there is no such timer.
	template <class UserClass>
	float GetTimerElapsed(UserClass* Object, void (UserClass::*Method)()) const
	{
		return InternalGetTimerElapsed(MakeKey(Object, Method));
	}
	// The timer's period; -1 when there is no such timer.
	template <class UserClass>
	float GetTimerRate(UserClass* Object, void (UserClass::*Method)()) const
	{
		const FTimerData* Timer = FindTimer(MakeKey(Object, Method));
		return Timer ? Timer->Rate : -1.0f;
	}

	// Advances the timers' clock by DeltaTime seconds and runs those that fall due.
	void Tick(float DeltaTime);
	// Drops every timer.
	void ClearAllTimers();
	int32 GetNumTimers() const { return ActiveTimers.Num() + PendingTimers.Num(); }

	void InternalSetTimer(const FTimerKey& Key, const FTimerDelegate& Delegate, float Rate, bool bLoop);
	void InternalClearTimer(const FTimerKey& Key);
	float InternalGetTimerRemaining(const FTimerKey& Key) const;
	float InternalGetTimerElapsed(const FTimerKey& Key) const;

private:
	struct FTimerData
	{
		FTimerKey Key;
		FTimerDelegate Delegate;
		float Rate = 0.0f;
		bool bLoop = false;
		// On the manager's clock.
		double ExpireTime = 0.0;
		// Increasing with each timer set, so that timers falling due together run in the order they were set.
		uint64 Sequence = 0;
	};

	const FTimerData* FindTimer(const FTimerKey& Key) const;
	void RemoveTimers(const TFunction<bool(const FTimerData&)>& Predicate);

	TArray<FTimerData> ActiveTimers;
	// Set while the timers were running; they join ActiveTimers at the start of the next tick.
	TArray<FTimerData> PendingTimers;
	double InternalTime = 0.0;
	uint64 NextSequence = 0;
	bool bRunningTimers = false;
};
