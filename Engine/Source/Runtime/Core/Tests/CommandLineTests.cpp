/*
 * Checks how command line text is stored, parsed and rebuilt from program arguments. Most tests
 * read one long sample line through the FParse functions, which take the text as a parameter and
 * so need no setup. The last test builds a line from arguments and reads a value back out of it.
 */
#include "CoreMinimal.h"
#include "Misc/CommandLine.h"
#include "Misc/Parse.h"

#include <gtest/gtest.h>

namespace
{
// Splits into eight tokens, with blanks inside two quoted values and -Screenshot given twice; the
// counts and token indexes below depend on this.
const TCHAR* const GameCommandLine =
    TEXT("/Game/Maps/VehicleEntry?listen -headless -ExecCmds=\"trackday.graphics.quality 0, ApplyUserSettings\" ")
        TEXT("-Screenshot=1.5:/tmp/a.png -FixedFPS=30 -Screenshot=3:/tmp/b.png -UserDir=\"/tmp/my dir\" -ExitAfter=4.25");
}

TEST(CommandLine, SetAndGetKeepTheText)
{
	FCommandLine::Set(TEXT("-headless -FixedFPS=30"));
	EXPECT_STREQ(FCommandLine::Get(), "-headless -FixedFPS=30");
	FCommandLine::Append(TEXT(" -windowed"));
	EXPECT_TRUE(FParse::Param(FCommandLine::Get(), TEXT("windowed")));
	// The text is shared by the whole process, so it is emptied for the tests that follow.
	FCommandLine::Set(TEXT(""));
}

TEST(CommandLine, SwitchesMatchWholeWordsOutsideQuotes)
{
	struct FCase
	{
		const TCHAR* Stream;
		const TCHAR* Param;
		bool bExpected;
	};
	// Case is ignored but the whole word must match: "head" is only the start of -headless. "Game"
	// has no dash before it, and a switch inside quotes belongs to the quoted value.
	const FCase Cases[] = {
	    {GameCommandLine, TEXT("headless"), true},
	    {GameCommandLine, TEXT("HEADLESS"), true},
	    {GameCommandLine, TEXT("head"), false},
	    {GameCommandLine, TEXT("windowed"), false},
	    {GameCommandLine, TEXT("Game"), false},
	    {TEXT("-headlessX"), TEXT("headless"), false},
	    {TEXT("-ExecCmds=\"x -headless\""), TEXT("headless"), false},
	    {TEXT(""), TEXT("headless"), false},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(FParse::Param(Case.Stream, Case.Param), Case.bExpected) << Case.Stream << " / " << Case.Param;
	}
}

TEST(CommandLine, ValuesReadQuotedAndPlainText)
{
	FString Value;
	ASSERT_TRUE(FParse::Value(GameCommandLine, TEXT("ExecCmds="), Value));
	EXPECT_STREQ(*Value, "trackday.graphics.quality 0, ApplyUserSettings");
	ASSERT_TRUE(FParse::Value(GameCommandLine, TEXT("-UserDir="), Value));
	EXPECT_STREQ(*Value, "/tmp/my dir");
	ASSERT_TRUE(FParse::Value(GameCommandLine, TEXT("-screenshot="), Value));
	EXPECT_STREQ(*Value, "1.5:/tmp/a.png");
	EXPECT_FALSE(FParse::Value(GameCommandLine, TEXT("-InputScript="), Value));
	// A comma ends an unquoted value unless the last argument is false; the quoted -ExecCmds=
	// value above kept its comma.
	ASSERT_TRUE(FParse::Value(TEXT("-List=a,b"), TEXT("List="), Value));
	EXPECT_STREQ(*Value, "a");
	ASSERT_TRUE(FParse::Value(TEXT("-List=a,b"), TEXT("List="), Value, false));
	EXPECT_STREQ(*Value, "a,b");
	EXPECT_FALSE(FParse::Value(TEXT("-MyUserDir=x"), TEXT("UserDir="), Value));
}

TEST(CommandLine, NumberValuesRejectText)
{
	int32 Fps = -1;
	EXPECT_TRUE(FParse::Value(GameCommandLine, TEXT("-FixedFPS="), Fps));
	EXPECT_EQ(Fps, 30);
	float ExitAfter = 0.0f;
	EXPECT_TRUE(FParse::Value(GameCommandLine, TEXT("-ExitAfter="), ExitAfter));
	EXPECT_FLOAT_EQ(ExitAfter, 4.25f);

	// None of the three failures may write to the variable. 99999999999 is above 2147483647, the
	// largest int32, and is refused.
	int32 Untouched = 7;
	EXPECT_FALSE(FParse::Value(TEXT("-FixedFPS=fast"), TEXT("-FixedFPS="), Untouched));
	EXPECT_FALSE(FParse::Value(TEXT("-FixedFPS=30x"), TEXT("-FixedFPS="), Untouched));
	EXPECT_FALSE(FParse::Value(TEXT("-FixedFPS=99999999999"), TEXT("-FixedFPS="), Untouched));
	EXPECT_EQ(Untouched, 7);

	bool bOn = false;
	EXPECT_TRUE(FParse::Bool(TEXT("-Sound=On"), TEXT("Sound="), bOn));
	EXPECT_TRUE(bOn);
	EXPECT_FALSE(FParse::Bool(TEXT("-Sound=maybe"), TEXT("Sound="), bOn));
}

TEST(CommandLine, RepeatedOptionsGiveEveryValueInOrder)
{
	TArray<FString> Shots;
	EXPECT_EQ(FParse::Values(GameCommandLine, TEXT("-Screenshot="), Shots), 2);
	ASSERT_EQ(Shots.Num(), 2);
	EXPECT_STREQ(*Shots[0], "1.5:/tmp/a.png");
	EXPECT_STREQ(*Shots[1], "3:/tmp/b.png");
	EXPECT_EQ(FParse::Values(GameCommandLine, TEXT("-InputScript="), Shots), 0);
}

TEST(CommandLine, TokensKeepQuotedPartsTogether)
{
	const TCHAR* Cursor = GameCommandLine;
	TArray<FString> Tokens;
	FString Token;
	while (FParse::Token(Cursor, Token))
	{
		Tokens.Add(Token);
	}
	ASSERT_EQ(Tokens.Num(), 8);
	EXPECT_STREQ(*Tokens[0], "/Game/Maps/VehicleEntry?listen");
	EXPECT_STREQ(*Tokens[2], "-ExecCmds=\"trackday.graphics.quality 0, ApplyUserSettings\"");
	EXPECT_STREQ(*Tokens[6], "-UserDir=\"/tmp/my dir\"");

	// With true as the last argument the outer quotes go and an escaped quote becomes a plain one.
	const TCHAR* Quoted = TEXT("  \"a \\\"b\\\" c\" d");
	ASSERT_TRUE(FParse::Token(Quoted, Token, true));
	EXPECT_STREQ(*Token, "a \"b\" c");
	ASSERT_TRUE(FParse::Token(Quoted, Token, true));
	EXPECT_STREQ(*Token, "d");
	EXPECT_FALSE(FParse::Token(Quoted, Token, true));
}

TEST(CommandLine, CommandConsumesALeadingWord)
{
	const TCHAR* Cursor = TEXT("  open /Game/Maps/VehicleEntry");
	EXPECT_FALSE(FParse::Command(&Cursor, TEXT("op")));
	// Matches only if the refused "op" left the cursor in front of the word.
	EXPECT_TRUE(FParse::Command(&Cursor, TEXT("OPEN")));
	EXPECT_STREQ(Cursor, "/Game/Maps/VehicleEntry");
}

TEST(CommandLine, BuildFromArgVQuotesValuesWithBlanks)
{
	TCHAR Exe[] = "Dunekart";
	TCHAR Headless[] = "-headless";
	TCHAR Exec[] = "-ExecCmds=r.A 1, quit";
	TCHAR Map[] = "My Map";
	TCHAR* Args[] = {Exe, Headless, Exec, Map};
	// The count of 4 includes the program name, which is left out of the line. After an equals
	// sign only the value is quoted, so FParse::Value can read it back.
	const FString Line = FCommandLine::BuildFromArgV(nullptr, 4, Args, nullptr);
	EXPECT_STREQ(*Line, "-headless -ExecCmds=\"r.A 1, quit\" \"My Map\"");
	FString Value;
	ASSERT_TRUE(FParse::Value(*Line, TEXT("ExecCmds="), Value));
	EXPECT_STREQ(*Value, "r.A 1, quit");
}
