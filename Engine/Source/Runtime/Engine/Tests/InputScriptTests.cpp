#include "Engine/InputScript.h"

#include "Engine/GameViewportClient.h"
#include "Framework/Application/SlateApplication.h"
#include "GameFramework/PlayerInput.h"
#include "GameModeTestWorld.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>

namespace
{
// Turns each event into one line of text, so that order and content can be compared in a single
// step.
struct FRecordingSink : public IInputScriptSink
{
	void OnScriptKey(const FKey& Key, bool bPressed) override
	{
		Lines.Add(FString::Printf(TEXT("%s %s"), bPressed ? "press" : "release", *Key.ToString()));
	}
	void OnScriptAxis(const FKey& Key, float Value) override { Lines.Add(FString::Printf(TEXT("axis %s %g"), *Key.ToString(), Value)); }
	TArray<FString> Lines;
};
} // namespace

TEST(InputScript, EventsArriveInTimeOrderWhenTheirTimeComes)
{
	FInputScript Script;
	Script.LoadFromString(TEXT("# warm-up\n"
	                           "1.5 release SpaceBar\n"
	                           "\n"
	                           "0.5 press SpaceBar\r\n"
	                           "0.5 axis Gamepad_LeftX -0.75\n"
	                           "2 press Escape\n"),
	                      TEXT("test.txt"));
	// The comment and the blank line yield no event, and a line ending in CR LF reads like the
	// others.
	ASSERT_EQ(Script.GetEvents().Num(), 4);

	FRecordingSink Sink;
	// Pump takes an absolute time and returns how many events it delivered. An event is due when
	// its time is reached, so 0.5 delivers both events of that time, in file order; 1.9 delivers
	// the release written first in the file, and 10 the last one.
	EXPECT_EQ(Script.Pump(0.25, Sink), 0);
	EXPECT_EQ(Script.Pump(0.5, Sink), 2);
	EXPECT_EQ(Script.Pump(1.9, Sink), 1);
	EXPECT_FALSE(Script.IsFinished());
	EXPECT_EQ(Script.Pump(10.0, Sink), 1);
	EXPECT_TRUE(Script.IsFinished());
	const TArray<FString> Expected = {TEXT("press SpaceBar"), TEXT("axis Gamepad_LeftX -0.75"), TEXT("release SpaceBar"),
	                                  TEXT("press Escape")};
	EXPECT_EQ(Sink.Lines, Expected);
}

TEST(InputScript, BadLinesAndUnknownKeysAreSkipped)
{
	FInputScript Script;
	// In order: unknown key, time that is no number, unknown verb, missing key, missing value,
	// value that is no number, negative time, surplus word. Only the last line is valid.
	Script.LoadFromString(TEXT("1 press NoSuchKey\n"
	                           "soon press W\n"
	                           "1 jump W\n"
	                           "1 press\n"
	                           "1 axis MouseX\n"
	                           "1 axis MouseX fast\n"
	                           "-1 press W\n"
	                           "1 press W extra\n"
	                           "3 press W\n"),
	                      TEXT("bad.txt"));
	ASSERT_EQ(Script.GetEvents().Num(), 1);
	EXPECT_EQ(Script.GetEvents()[0].Time, 3.0);
	EXPECT_EQ(Script.GetEvents()[0].Key, EKeys::W);
}

TEST(InputScript, LoadReadsAFileAndFailsCleanlyWithoutOne)
{
	const FString Path = FString(::testing::TempDir().c_str()) + TEXT("input_script_test.txt");
	{
		// The enclosing block closes the stream, so the text is on disk before Load reads it.
		std::ofstream File(*Path);
		File << "0 press R\n0.1 release R\n";
	}
	FInputScript Script;
	EXPECT_TRUE(Script.Load(Path));
	EXPECT_EQ(Script.GetEvents().Num(), 2);
	std::remove(*Path);

	EXPECT_FALSE(Script.Load(Path));
	// The two events loaded before were never pumped, so this also shows that a failed load leaves
	// none of them pending.
	EXPECT_TRUE(Script.IsFinished());
}

namespace
{
// The game's view as the launcher sets it up: the user-interface application, then the engine's game viewport.
class InputScriptGameTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		FSlateApplication::Create();
		Test = std::make_unique<FGameModeTestWorld>();
		// The viewport is in place before the player is added, and TearDown goes the opposite way:
		// viewport, world, then application.
		GEngine->GameViewport = NewObject<UGameViewportClient>(GEngine);
		Test->AddPlayerStart(FVector(0.0f, 0.0f, 100.0f));
		Controller = Test->AddLocalPlayer();
		Test->BeginPlay();
	}

	void TearDown() override
	{
		GEngine->GameViewport = nullptr;
		Test.reset();
		FSlateApplication::Shutdown();
	}

	std::unique_ptr<FGameModeTestWorld> Test;
	APlayerController* Controller = nullptr;
};
} // namespace

TEST_F(InputScriptGameTest, KeysReachTheFirstPlayerWithAndWithoutAFocusedView)
{
	FInputScript Script;
	Script.LoadFromString(TEXT("0 press W\n1 release W\n2 press W\n2 axis Gamepad_LeftX 0.5\n"), TEXT("game.txt"));
	FGameInputScriptSink Sink;

	Script.Pump(0.0, Sink);
	EXPECT_TRUE(Controller->PlayerInput->IsPressed(EKeys::W));
	Script.Pump(1.0, Sink);
	EXPECT_FALSE(Controller->PlayerInput->IsPressed(EKeys::W));

	// Up to here no view had the focus and the keys still arrived; from now on they have to take
	// the route through the focused game viewport.
	FSlateApplication::Get().SetFocusToGameViewport();
	Script.Pump(2.0, Sink);
	EXPECT_TRUE(Controller->PlayerInput->IsPressed(EKeys::W));
	// The key state is visible right after Pump, but the axis value is read after a tick has
	// processed the input.
	Test->Tick();
	EXPECT_FLOAT_EQ(Controller->PlayerInput->GetKeyValue(EKeys::Gamepad_LeftX), 0.5f);
}
