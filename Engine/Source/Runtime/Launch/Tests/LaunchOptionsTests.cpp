/*
 * Checks FLaunchOptions::Parse on two whole command lines, one well formed and one with bad
 * values, by comparing the resulting fields with literals.
 */
#include "LaunchOptions.h"

#include <gtest/gtest.h>

// The later screenshot is given first, so finding early.png at index 0 proves the sort. The last
// command must read "quit" without the space that follows its comma.
TEST(LaunchOptions, ReadsEveryOptionOfAHeadlessRun)
{
	const FLaunchOptions Options = FLaunchOptions::Parse(
	    TEXT("/Game/Maps/VehicleEntry?listen -headless -ExecCmds=\"trackday.graphics.quality 0, ApplyUserSettings, quit\" "
	         "-Screenshot=2.5:late.png -Screenshot=1:early.png -ExitAfter=3 -FixedFPS=30 -UserDir=/tmp/dk -InputScript=drive.txt"));
	EXPECT_TRUE(Options.bHeadless);
	EXPECT_FALSE(Options.bWindowed);
	EXPECT_EQ(Options.StartupTarget, FString("/Game/Maps/VehicleEntry?listen"));
	ASSERT_EQ(Options.ExecCmds.Num(), 3);
	EXPECT_EQ(Options.ExecCmds[0], FString("trackday.graphics.quality 0"));
	EXPECT_EQ(Options.ExecCmds[2], FString("quit"));
	ASSERT_EQ(Options.Screenshots.Num(), 2);
	EXPECT_DOUBLE_EQ(Options.Screenshots[0].Seconds, 1.0);
	EXPECT_EQ(Options.Screenshots[0].Path, FString("early.png"));
	EXPECT_EQ(Options.Screenshots[1].Path, FString("late.png"));
	EXPECT_DOUBLE_EQ(Options.ExitAfterSeconds, 3.0);
	EXPECT_EQ(Options.FixedFPS, 30);
	EXPECT_EQ(Options.UserDir, FString("/tmp/dk"));
	EXPECT_EQ(Options.InputScript, FString("drive.txt"));
}

// Each bad value fails a different check: "soon" is not a number, 0 is below the lowest rate,
// "nocolon" has no separator and "x" is not a time. The address comes last, so the target search
// must step over every switch before it.
TEST(LaunchOptions, MalformedValuesKeepTheDefaults)
{
	const FLaunchOptions Options =
	    FLaunchOptions::Parse(TEXT("-ExitAfter=soon -FixedFPS=0 -Screenshot=nocolon -Screenshot=x:y.png 127.0.0.1"));
	EXPECT_LT(Options.ExitAfterSeconds, 0.0);
	EXPECT_EQ(Options.FixedFPS, 60);
	EXPECT_EQ(Options.Screenshots.Num(), 0);
	EXPECT_EQ(Options.StartupTarget, FString("127.0.0.1"));
	EXPECT_TRUE(Options.ExecCmds.Num() == 0);
}
