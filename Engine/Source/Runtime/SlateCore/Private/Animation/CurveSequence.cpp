/*
 * Computes the progress of timed curves from the clock, with no ticking of its own. A sequence
 * stores only a start time and a direction; elapsed time, sequence time and a curve's eased value
 * are worked out when asked for. Playing, reversing and jumping therefore just move the start time
 * and set the direction.
 */
#include "Animation/CurveSequence.h"

#include "Application/SlateApplicationBase.h"

FCurveSequence::FCurveSequence(float InStartTimeSeconds, float InDurationSeconds, ECurveEaseFunction::Type InEaseFunction)
{
	AddCurve(InStartTimeSeconds, InDurationSeconds, InEaseFunction);
}

FCurveHandle FCurveSequence::AddCurve(float InStartTimeSeconds, float InDurationSeconds, ECurveEaseFunction::Type InEaseFunction)
{
	// The total reaches to the latest end of a curve: 0 to 0.5 and 0.25 to 0.75 give 0.75. The
	// handle keeps a pointer to this sequence, which must outlive its use.
	const int32 CurveIndex = Curves.Add(FSlateCurve{InStartTimeSeconds, InDurationSeconds, InEaseFunction});
	TotalDuration = FMath::Max(TotalDuration, InStartTimeSeconds + InDurationSeconds);
	return FCurveHandle(this, CurveIndex);
}

void FCurveSequence::Play()
{
	StartTime = FSlateApplicationBase::GetCurrentTimeOrZero();
	bInReverse = false;
}

void FCurveSequence::Play(const TSharedRef<SWidget>&)
{
	Play();
}

void FCurveSequence::PlayReverse()
{
	StartTime = FSlateApplicationBase::GetCurrentTimeOrZero();
	bInReverse = true;
}

void FCurveSequence::PlayReverse(const TSharedRef<SWidget>&)
{
	PlayReverse();
}

void FCurveSequence::Reverse()
{
	// Keep the sequence time where it is: what was run in one direction remains to be run in the other.
	const double Remaining = TotalDuration - GetElapsed();
	// With a total of 1 and 0.3 elapsed, 0.7 remains. Setting the start 0.7 back gives a reversed
	// time of 1 - 0.7 = 0.3, so nothing jumps.
	StartTime = FSlateApplicationBase::GetCurrentTimeOrZero() - Remaining;
	bInReverse = !bInReverse;
}

void FCurveSequence::JumpToStart()
{
	// A full duration elapsed in reverse means sequence time 0.
	StartTime = FSlateApplicationBase::GetCurrentTimeOrZero() - TotalDuration;
	bInReverse = true;
}

void FCurveSequence::JumpToEnd()
{
	StartTime = FSlateApplicationBase::GetCurrentTimeOrZero() - TotalDuration;
	bInReverse = false;
}

bool FCurveSequence::IsPlaying() const
{
	const double SinceStart = FSlateApplicationBase::GetCurrentTimeOrZero() - StartTime;
	// The end is exclusive, so a sequence of zero duration never plays.
	return SinceStart >= 0.0 && SinceStart < TotalDuration;
}

double FCurveSequence::GetElapsed() const
{
	return FMath::Clamp(FSlateApplicationBase::GetCurrentTimeOrZero() - StartTime, 0.0, static_cast<double>(TotalDuration));
}

float FCurveSequence::GetSequenceTime() const
{
	const double Elapsed = GetElapsed();
	return static_cast<float>(bInReverse ? TotalDuration - Elapsed : Elapsed);
}

float FCurveHandle::GetLerp() const
{
	if (OwnerSequence == nullptr)
	{
		return 0.0f;
	}
	const FCurveSequence::FSlateCurve& Curve = OwnerSequence->GetCurve(CurveIndex);
	const float SinceCurveStart = OwnerSequence->GetSequenceTime() - Curve.StartTime;
	// Handled apart to avoid dividing by zero. Exactly at the start time the step is 1 forwards
	// and 0 in reverse, so a step at time 0 can still return to 0.
	if (Curve.DurationSeconds <= 0.0f)
	{
		// A step: done once the sequence has passed its start time, in whichever direction it runs.
		return (OwnerSequence->IsInReverse() ? SinceCurveStart > 0.0f : SinceCurveStart >= 0.0f) ? 1.0f : 0.0f;
	}
	// The clamp holds the curve at 0 before its start and at 1 after its end.
	return ApplyEasing(FMath::Clamp(SinceCurveStart / Curve.DurationSeconds, 0.0f, 1.0f), Curve.EaseFunction);
}

float FCurveHandle::ApplyEasing(float Time, ECurveEaseFunction::Type EaseFunction)
{
	switch (EaseFunction)
	{
	case ECurveEaseFunction::QuadIn:
		return Time * Time;
	case ECurveEaseFunction::QuadOut:
		return 1.0f - (1.0f - Time) * (1.0f - Time);
	case ECurveEaseFunction::QuadInOut:
		// Both halves give 0.5 at the middle, so the curve has no jump there.
		return Time < 0.5f ? 2.0f * Time * Time : 1.0f - 2.0f * (1.0f - Time) * (1.0f - Time);
	case ECurveEaseFunction::CubicIn:
		return Time * Time * Time;
	case ECurveEaseFunction::CubicOut:
		return 1.0f - (1.0f - Time) * (1.0f - Time) * (1.0f - Time);
	case ECurveEaseFunction::CubicInOut:
		return Time < 0.5f ? 4.0f * Time * Time * Time : 1.0f - 4.0f * (1.0f - Time) * (1.0f - Time) * (1.0f - Time);
	default:
		return Time;
	}
}
