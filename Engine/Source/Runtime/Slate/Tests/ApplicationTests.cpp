/*
 * Runs frames through the fixture's application and checks its clock, its sound routing and the
 * throbber's animation. The first two tests use recorders: a leaf widget keeps the time, delta and
 * size of each tick it gets, and a sound device keeps what it is asked to play. The throbber is
 * judged from its pulse values and the last element drawn.
 */
#include "SlateTestFixture.h"

namespace
{
class FRecordingSoundDevice : public ISlateSoundDevice
{
public:
	void PlaySound(const FSlateSound& Sound, int32 UserIndex) const override { Played.Add(FPlayed{Sound, UserIndex}); }
	float GetSoundDuration(const FSlateSound&) const override { return 1.5f; }

	struct FPlayed
	{
		FSlateSound Sound;
		int32 UserIndex;
	};
	// Mutable because PlaySound is const and still has to record.
	mutable TArray<FPlayed> Played;
};

class STicker : public SLeafWidget
{
public:
	SLATE_BEGIN_ARGS(STicker) {}
	SLATE_END_ARGS()

	void Construct(const FArguments&) {}
	FVector2D ComputeDesiredSize(float) const override { return FVector2D(10.0f, 10.0f); }
	void Tick(const FGeometry& AllottedGeometry, const double InCurrentTime, const float InDeltaTime) override
	{
		Times.Add(InCurrentTime);
		LastSize = AllottedGeometry.GetLocalSize();
		LastDelta = InDeltaTime;
	}

	TArray<double> Times;
	FVector2D LastSize = FVector2D(0.0f, 0.0f);
	float LastDelta = 0.0f;

protected:
	int32 OnPaint(const FPaintArgs&, const FGeometry&, const FSlateRect&, FSlateWindowElementList&, int32 LayerId, const FWidgetStyle&,
	              bool) const override
	{
		// Draws nothing, so the layer comes back as it was given.
		return LayerId;
	}
};

TEST_F(SlateTest, TickAdvancesTheClockAndTicksVisibleWidgetsWithTheirGeometry)
{
	TSharedRef<STicker> Shown = SNew(STicker);
	TSharedRef<STicker> Hidden = SNew(STicker);
	Hidden->SetVisibility(EVisibility::Hidden);
	// Left and top alignment gives Shown its desired 10 by 10 size, which LastSize is compared
	// with below.
	App().AddViewportWidgetContent(SNew(SOverlay) + SOverlay::Slot().HAlign(HAlign_Left).VAlign(VAlign_Top)[Shown] +
	                               SOverlay::Slot()[Hidden]);
	Frame();
	Frame();
	EXPECT_EQ(App().GetCurrentTime(), 2.0 * FrameTime);
	EXPECT_EQ(Shown->Times, (TArray<double>{FrameTime, 2.0 * FrameTime}));
	EXPECT_EQ(Shown->LastSize, FVector2D(10.0f, 10.0f));
	EXPECT_EQ(Shown->LastDelta, FrameTime);
	EXPECT_EQ(Hidden->Times.Num(), 0);
}

TEST_F(SlateTest, SoundsGoToTheSoundDevice)
{
	const FSlateSound Sound;
	// With no device set yet the duration is 0, so the 1.5 read later can only come from the
	// recorder.
	EXPECT_EQ(App().GetSoundDuration(Sound), 0.0f);

	const TSharedRef<FRecordingSoundDevice> Device = MakeShared<FRecordingSoundDevice>();
	App().InitializeSound(Device);
	App().PlaySound(Sound, 3);
	ASSERT_EQ(Device->Played.Num(), 1);
	EXPECT_EQ(Device->Played[0].UserIndex, 3);
	EXPECT_EQ(App().GetSoundDuration(Sound), 1.5f);
}

TEST_F(SlateTest, ThrobberPiecesPulseOneAfterAnother)
{
	TSharedRef<SThrobber> Throbber = SNew(SThrobber);
	App().AddViewportWidgetContent(SNew(SOverlay) + SOverlay::Slot().HAlign(HAlign_Right).VAlign(VAlign_Bottom).Padding(10.0f)[Throbber]);
	Frame();
	const float FirstBefore = Throbber->GetPiecePulse(0);
	// Both pulses are read in the same frame, so a difference means the pieces are out of step.
	EXPECT_NE(FirstBefore, Throbber->GetPiecePulse(1));
	for (int32 Step = 0; Step < 8; ++Step)
	{
		Frame();
	}
	EXPECT_NE(Throbber->GetPiecePulse(0), FirstBefore);
	// The last element drawn stands for the throbber; 790 and 590 are the edges of an 800 by 600
	// view less the padding of 10.
	const FSlateDrawElement& Piece = App().GetDrawElements().GetDrawElements().Last();
	EXPECT_LE(Piece.Position.X + Piece.Size.X, 790.0f);
	EXPECT_LE(Piece.Position.Y + Piece.Size.Y, 590.0f);
}
} // namespace
