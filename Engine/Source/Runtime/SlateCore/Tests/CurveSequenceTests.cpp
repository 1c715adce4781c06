/*
 * Checks the easing formulas and how a curve sequence plays against a clock that the tests move by
 * hand. The playback tests add curves, start the sequence, advance the application and read
 * progress through the curve handles. They never update the sequence directly: a handle's value
 * changes after Advance alone. Curves are added before playback starts.
 */
#include "Animation/CurveSequence.h"
#include "SlateTestApplication.h"

#include <gtest/gtest.h>

namespace
{
class CurveSequenceTest : public testing::Test
{
protected:
	// Supplies the clock that the sequences follow. GoogleTest builds a new fixture for each test,
	// so time advanced in one does not carry into the next.
	FSlateTestApplication Application;
};

TEST(CurveEasing, FollowsItsFormulas)
{
	struct FCase
	{
		ECurveEaseFunction::Type Function;
		float Time;
		float Expected;
	};
	// The in-out curves are sampled on both sides of the middle, where the formula changes:
	// QuadInOut gives 2 * 0.25 * 0.25 = 0.125 at 0.25 and mirrors it to 1 - 0.125 = 0.875 at 0.75.
	const FCase Cases[] = {
	    {ECurveEaseFunction::Linear, 0.3f, 0.3f},         {ECurveEaseFunction::QuadIn, 0.5f, 0.25f},
	    {ECurveEaseFunction::QuadOut, 0.5f, 0.75f},       {ECurveEaseFunction::QuadInOut, 0.0f, 0.0f},
	    {ECurveEaseFunction::QuadInOut, 0.25f, 0.125f},   {ECurveEaseFunction::QuadInOut, 0.5f, 0.5f},
	    {ECurveEaseFunction::QuadInOut, 0.75f, 0.875f},   {ECurveEaseFunction::QuadInOut, 1.0f, 1.0f},
	    {ECurveEaseFunction::CubicIn, 0.5f, 0.125f},      {ECurveEaseFunction::CubicOut, 0.5f, 0.875f},
	    {ECurveEaseFunction::CubicInOut, 0.25f, 0.0625f},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_FLOAT_EQ(FCurveHandle::ApplyEasing(Case.Time, Case.Function), Case.Expected)
		    << "function " << Case.Function << " at " << Case.Time;
	}
}

TEST_F(CurveSequenceTest, ANewSequenceRestsAtItsStart)
{
	// Moves the clock well past the curve's half second first, so the checks would fail if an
	// unplayed sequence took its position from the application's time.
	Application.Advance(5.0);
	FCurveSequence Sequence;
	const FCurveHandle Curve = Sequence.AddCurve(0.0f, 0.5f, ECurveEaseFunction::QuadInOut);
	EXPECT_TRUE(Sequence.IsAtStart());
	EXPECT_FALSE(Sequence.IsAtEnd());
	EXPECT_FALSE(Sequence.IsPlaying());
	EXPECT_EQ(Curve.GetLerp(), 0.0f);
	// A sequence without curves and a handle tied to no sequence must also answer, both resting at
	// the start.
	EXPECT_TRUE(FCurveSequence().IsAtStart());
	EXPECT_EQ(FCurveHandle().GetLerp(), 0.0f);
}

// A delayed curve like the main menu's fade-in: nothing until its start, eased progress, then rest at the end.
TEST_F(CurveSequenceTest, PlayRunsForwardAlongTheClock)
{
	FCurveSequence Sequence;
	const FCurveHandle Curve = Sequence.AddCurve(0.25f, 0.5f, ECurveEaseFunction::QuadInOut);
	Sequence.Play();
	// One value per 0.125 s step. The first three cover the delay up to 0.25 s; at 0.375 s the
	// curve is (0.375 - 0.25) / 0.5 = 0.25 through, which QuadInOut eases to 0.125.
	const float Expected[] = {0.0f, 0.0f, 0.0f, 0.125f, 0.5f, 0.875f};
	for (int32 Step = 0; Step < 6; ++Step)
	{
		EXPECT_FLOAT_EQ(Curve.GetLerp(), Expected[Step]) << "at " << Step * 0.125 << " s";
		EXPECT_TRUE(Sequence.IsPlaying());
		Application.Advance(0.125);
	}
	// Six steps put the clock at exactly 0.75 s, the delay plus the length, and playing must
	// already be over at that instant.
	EXPECT_FLOAT_EQ(Curve.GetLerp(), 1.0f);
	EXPECT_FALSE(Sequence.IsPlaying());
	EXPECT_TRUE(Sequence.IsAtEnd());
	Application.Advance(10.0);
	EXPECT_FLOAT_EQ(Curve.GetLerp(), 1.0f);
	EXPECT_TRUE(Sequence.IsAtEnd());
}

TEST_F(CurveSequenceTest, PlayReverseRunsFromTheEndToTheStart)
{
	FCurveSequence Sequence;
	const FCurveHandle Curve = Sequence.AddCurve(0.0f, 0.5f);
	Sequence.PlayReverse();
	EXPECT_TRUE(Sequence.IsInReverse());
	EXPECT_FLOAT_EQ(Curve.GetLerp(), 1.0f);
	Application.Advance(0.125);
	// Without an easing argument progress is linear, so 0.125 s of 0.5 s takes a quarter off the
	// full value.
	EXPECT_FLOAT_EQ(Curve.GetLerp(), 0.75f);
	Application.Advance(0.375);
	EXPECT_FLOAT_EQ(Curve.GetLerp(), 0.0f);
	EXPECT_TRUE(Sequence.IsAtStart());
}

TEST_F(CurveSequenceTest, ReverseTurnsBackWhereTheSequenceStands)
{
	FCurveSequence Sequence;
	const FCurveHandle Curve = Sequence.AddCurve(0.0f, 0.5f);
	Sequence.Play();
	Application.Advance(0.375);
	ASSERT_FLOAT_EQ(Curve.GetLerp(), 0.75f);

	Sequence.Reverse();
	EXPECT_TRUE(Sequence.IsInReverse());
	EXPECT_TRUE(Sequence.IsPlaying());
	// Turning back must not jump: progress stays at 0.75, then 0.25 s, half the length, brings it
	// down to 0.25.
	EXPECT_FLOAT_EQ(Curve.GetLerp(), 0.75f);
	Application.Advance(0.25);
	EXPECT_FLOAT_EQ(Curve.GetLerp(), 0.25f);
	Application.Advance(0.125);
	EXPECT_FLOAT_EQ(Curve.GetLerp(), 0.0f);
	EXPECT_TRUE(Sequence.IsAtStart());
}

TEST_F(CurveSequenceTest, ReverseOfARestingSequencePlaysItBack)
{
	FCurveSequence Sequence;
	const FCurveHandle Curve = Sequence.AddCurve(0.0f, 0.5f);
	Sequence.Play();
	// Runs to twice the length, so the reversal must count from the end and not from the
	// overshoot: 0.25 s later progress is 0.5.
	Application.Advance(1.0);
	ASSERT_TRUE(Sequence.IsAtEnd());

	Sequence.Reverse();
	EXPECT_TRUE(Sequence.IsPlaying());
	EXPECT_FLOAT_EQ(Curve.GetLerp(), 1.0f);
	Application.Advance(0.25);
	EXPECT_FLOAT_EQ(Curve.GetLerp(), 0.5f);
}

TEST_F(CurveSequenceTest, JumpsRestAtEitherEndAtOnce)
{
	FCurveSequence Sequence;
	const FCurveHandle Curve = Sequence.AddCurve(0.0f, 0.5f);
	Sequence.Play();
	Application.Advance(0.125);

	Sequence.JumpToEnd();
	EXPECT_FALSE(Sequence.IsPlaying());
	EXPECT_TRUE(Sequence.IsAtEnd());
	EXPECT_FLOAT_EQ(Curve.GetLerp(), 1.0f);

	Sequence.JumpToStart();
	EXPECT_FALSE(Sequence.IsPlaying());
	EXPECT_TRUE(Sequence.IsAtStart());
	EXPECT_FLOAT_EQ(Curve.GetLerp(), 0.0f);
}

TEST_F(CurveSequenceTest, TheSequenceLastsUntilItsLastCurveEnds)
{
	FCurveSequence Sequence;
	const FCurveHandle First = Sequence.AddCurve(0.0f, 0.25f);
	const FCurveHandle Second = Sequence.AddCurve(0.25f, 0.5f);
	// The second curve's start plus its length, 0.25 + 0.5. At 0.5 s the first curve holds 1 while
	// the second is (0.5 - 0.25) / 0.5 = 0.5 through.
	EXPECT_FLOAT_EQ(Sequence.GetDuration(), 0.75f);
	Sequence.Play();
	Application.Advance(0.5);
	EXPECT_FLOAT_EQ(First.GetLerp(), 1.0f);
	EXPECT_FLOAT_EQ(Second.GetLerp(), 0.5f);
	EXPECT_TRUE(Sequence.IsPlaying());
}
} // namespace
