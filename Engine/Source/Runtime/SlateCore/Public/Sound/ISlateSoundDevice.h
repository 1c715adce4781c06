#pragma once

// Where the user-interface sounds go. The Engine's audio plugs a real device into the Slate application; until then
// the null device plays nothing and reports zero durations.

#include "CoreMinimal.h"

struct FSlateSound;

class SLATECORE_API ISlateSoundDevice
{
public:
	virtual ~ISlateSoundDevice() = default;
	// Plays the sound once for the user (local player) index; an empty sound plays nothing.
	virtual void PlaySound(const FSlateSound& Sound, int32 UserIndex) const = 0;
	// In seconds; 0 for an empty sound.
	virtual float GetSoundDuration(const FSlateSound& Sound) const = 0;
};

class SLATECORE_API FNullSlateSoundDevice : public ISlateSoundDevice
{
public:
	void PlaySound(const FSlateSound&, int32) const override {}
	float GetSoundDuration(const FSlateSound&) const override { return 0.0f; }
};
