#pragma once

#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "CoreTypes.h"

// Reads switches, values and tokens out of command lines and console input. Matching ignores case.
struct FParse
{
	// True when Stream holds the switch -Param as a whole word outside quotes: "-headless" does not match "-headlessX".
	// A slash does not start a switch, so map paths ("/Game/Maps/...") never read as one.
	static bool Param(const TCHAR* Stream, const TCHAR* Param);

	// Finds Match ("UserDir=") at the start of a word and reads what follows: a quoted value up to its closing quote
	// (-ExecCmds="a, b" gives a, b), else up to the next blank, and with bShouldStopOnSeparator also up to ',' or ')'.
	// False when Match is absent; the first occurrence wins.
	static bool Value(const TCHAR* Stream, const TCHAR* Match, FString& Value, bool bShouldStopOnSeparator = true);
	// The number versions leave Value untouched and return false when the text after Match is not a number.
	static bool Value(const TCHAR* Stream, const TCHAR* Match, int32& Value);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, uint32& Value);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, float& Value);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, double& Value);
	// Every value of a repeatable option, in order (-Screenshot=a -Screenshot=b gives a, b). Returns how many.
	static int32 Values(const TCHAR* Stream, const TCHAR* Match, TArray<FString>& OutValues, bool bShouldStopOnSeparator = true);
	// Reads "Match=true/false/yes/no/on/off/1/0".
	static bool Bool(const TCHAR* Stream, const TCHAR* Match, bool& OnOff);

	// Reads the next blank-separated token, a quoted one without its quotes, and moves Stream past it.
	// With UseEscape, \" inside quotes is a quote. False at the end of the stream.
	static bool Token(const TCHAR*& Stream, FString& Arg, bool UseEscape = false);
	// When Stream starts with the word Match (after blanks), moves Stream past it and the blanks after it.
	static bool Command(const TCHAR** Stream, const TCHAR* Match, bool bParseMightTriggerExecution = true);
};
