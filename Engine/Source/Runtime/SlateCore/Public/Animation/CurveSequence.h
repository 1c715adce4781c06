#pragma once

// A group of curves played together along the Slate application's clock, forward or backward.
//
// The sequence lasts until its last curve ends. Played forward it runs from its start to its end; played in reverse
// from its end to its start. Once it has run its course it rests there: at its end after playing forward (IsAtEnd),
// at its start after playing in reverse (IsAtStart). A new sequence rests at its start.
// Time is FSlateApplicationBase's current time (0 without an application), so stepping the application with a
// fixed step gives exact, repeatable values.

#include "Animation/CurveHandle.h"
#include "CoreMinimal.h"

class SWidget;

class SLATECORE_API FCurveSequence
{
public:
	struct FSlateCurve
	{
		float StartTime;
		float DurationSeconds;
		ECurveEaseFunction::Type EaseFunction;
	};

	FCurveSequence() = default;
	// A sequence of one curve.
	FCurveSequence(float InStartTimeSeconds, float InDurationSeconds, ECurveEaseFunction::Type InEaseFunction = ECurveEaseFunction::Linear);

	// Curves may overlap; times in seconds from the sequence's start. The handle refers to this sequence object.
	FCurveHandle AddCurve(float InStartTimeSeconds, float InDurationSeconds,
	                      ECurveEaseFunction::Type InEaseFunction = ECurveEaseFunction::Linear);

	// From the start, forward. The owner widget is accepted for the engine's signature; the sequence needs no ticking.
	void Play();
	void Play(const TSharedRef<SWidget>& InOwnerWidget);
	// From the end, backward.
	void PlayReverse();
	void PlayReverse(const TSharedRef<SWidget>& InOwnerWidget);
	// Turns the direction where the sequence stands; one that rests starts playing back the other way.
	void Reverse();
	// Rest at the start (in reverse) or at the end (forward) at once.
	void JumpToStart();
	void JumpToEnd();

	bool IsPlaying() const;
	bool IsInReverse() const { return bInReverse; }
	bool IsAtStart() const { return bInReverse && !IsPlaying(); }
	bool IsAtEnd() const { return !bInReverse && !IsPlaying(); }
	// Seconds from the sequence's start to where it stands now, 0..GetDuration().
	float GetSequenceTime() const;
	float GetDuration() const { return TotalDuration; }
	const FSlateCurve& GetCurve(int32 CurveIndex) const { return Curves[CurveIndex]; }

private:
	// How far it has run since it was last started, 0..TotalDuration.
	double GetElapsed() const;

	TArray<FSlateCurve> Curves;
	float TotalDuration = 0.0f;
	// When it was last started; long ago for a sequence that was never played, so it rests.
	double StartTime = -1.0e30;
	bool bInReverse = true;
};
