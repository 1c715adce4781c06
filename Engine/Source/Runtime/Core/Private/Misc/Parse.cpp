/*
 * Finds switches, key-value pairs and tokens in command-line style text. Lookups by match share
 * one scanner that ignores case and reports hits to a visitor. The typed overloads fetch the value
 * as text, convert it, and leave the output alone if that fails. Token and Command instead read
 * from the front and advance the caller's pointer.
 */
#include "Misc/Parse.h"

#include <cerrno>
#include <cstdlib>

namespace
{
bool IsWordChar(TCHAR C)
{
	return FChar::IsAlnum(C) || C == '_';
}

// Calls Visit with the position just after each occurrence of Match that starts a word outside quotes;
// Visit returns false to stop.
template <typename VisitorType>
void ForEachMatch(const TCHAR* Stream, const TCHAR* Match, VisitorType Visit)
{
	if (!Stream || !Match || !*Match)
	{
		return;
	}
	const SIZE_T MatchLen = std::strlen(Match);
	bool bInQuotes = false;
	for (const TCHAR* Cursor = Stream; *Cursor; ++Cursor)
	{
		// Text between quotes is never searched, so a key inside another key's quoted value gives
		// no hit.
		if (*Cursor == '"')
		{
			bInQuotes = !bInQuotes;
			continue;
		}
		if (bInQuotes)
		{
			continue;
		}
		// Stops a key from matching the tail of a longer one: "Height=" is not found in
		// "MaxHeight=5" because 'x' comes before it.
		const bool bWordStart = Cursor == Stream || !IsWordChar(Cursor[-1]);
		if (bWordStart && FCString::Strnicmp(Cursor, Match, MatchLen) == 0)
		{
			if (!Visit(Cursor + MatchLen))
			{
				return;
			}
		}
	}
}

// A quoted value runs to the closing quote or the end of the text and keeps spaces and commas. For
// "(X=1,Y=2)" and the match "X=", an unquoted read gives "1" with the separator flag and "1,Y=2)"
// without it.
FString ReadValue(const TCHAR* Start, bool bShouldStopOnSeparator)
{
	FString Result;
	if (*Start == '"')
	{
		const TCHAR* End = Start + 1;
		while (*End && *End != '"')
		{
			++End;
		}
		return FString(Start + 1, static_cast<int32>(End - Start - 1));
	}
	const TCHAR* End = Start;
	while (*End && !FChar::IsWhitespace(*End) && !(bShouldStopOnSeparator && (*End == ',' || *End == ')')))
	{
		++End;
	}
	return FString(Start, static_cast<int32>(End - Start));
}

bool ParseDouble(const FString& Text, double& Out)
{
	if (Text.IsEmpty())
	{
		return false;
	}
	char* End = nullptr;
	// strtod reports a range error through errno but never resets it, so an old error would
	// otherwise look like a new one.
	errno = 0;
	const double Parsed = std::strtod(*Text, &End);
	// End must reach the terminator, which refuses trailing text such as "1.5x".
	if (errno != 0 || *End != '\0')
	{
		return false;
	}
	Out = Parsed;
	return true;
}

bool ParseInt64(const FString& Text, int64& Out)
{
	if (Text.IsEmpty())
	{
		return false;
	}
	char* End = nullptr;
	errno = 0;
	// Base 10 is fixed: "010" is ten, and "0x10" fails because parsing stops at the 'x'.
	const long long Parsed = std::strtoll(*Text, &End, 10);
	if (errno != 0 || *End != '\0')
	{
		return false;
	}
	Out = Parsed;
	return true;
}
} // namespace

bool FParse::Param(const TCHAR* Stream, const TCHAR* Param)
{
	bool bFound = false;
	const FString Switch = FString(TEXT("-")) + Param;
	ForEachMatch(Stream, *Switch,
	             [&bFound](const TCHAR* After)
	             {
		             // For "-log", a hit in "-logfile" is refused because a word character
		             // follows, and the scan goes on to later hits. "-log=1" does count as the
		             // switch.
		             bFound = !IsWordChar(*After);
		             return !bFound;
	             });
	return bFound;
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, FString& Value, bool bShouldStopOnSeparator)
{
	bool bFound = false;
	ForEachMatch(Stream, Match,
	             [&](const TCHAR* After)
	             {
		             Value = ReadValue(After, bShouldStopOnSeparator);
		             bFound = true;
		             // Only the first hit is used; without one, Value keeps its old content.
		             return false;
	             });
	return bFound;
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, int32& Value)
{
	FString Text;
	int64 Parsed = 0;
	// The range is tested at 64 bits before narrowing, so 3000000000 is refused instead of
	// wrapping to a negative number.
	if (!FParse::Value(Stream, Match, Text) || !ParseInt64(Text, Parsed) || Parsed < INT32_MIN || Parsed > INT32_MAX)
	{
		return false;
	}
	Value = static_cast<int32>(Parsed);
	return true;
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, uint32& Value)
{
	FString Text;
	int64 Parsed = 0;
	// Here 3000000000 is accepted and -1 is refused.
	if (!FParse::Value(Stream, Match, Text) || !ParseInt64(Text, Parsed) || Parsed < 0 || Parsed > UINT32_MAX)
	{
		return false;
	}
	Value = static_cast<uint32>(Parsed);
	return true;
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, float& Value)
{
	double Parsed = 0.0;
	if (!FParse::Value(Stream, Match, Parsed))
	{
		return false;
	}
	Value = static_cast<float>(Parsed);
	return true;
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, double& Value)
{
	FString Text;
	return FParse::Value(Stream, Match, Text) && ParseDouble(Text, Value);
}

int32 FParse::Values(const TCHAR* Stream, const TCHAR* Match, TArray<FString>& OutValues, bool bShouldStopOnSeparator)
{
	// Cleared first, so no hit means an empty array and a return of 0, not leftovers from an
	// earlier call.
	OutValues.Reset();
	ForEachMatch(Stream, Match,
	             [&](const TCHAR* After)
	             {
		             OutValues.Add(ReadValue(After, bShouldStopOnSeparator));
		             return true;
	             });
	return OutValues.Num();
}

bool FParse::Bool(const TCHAR* Stream, const TCHAR* Match, bool& OnOff)
{
	FString Text;
	if (!FParse::Value(Stream, Match, Text))
	{
		return false;
	}
	if (Text == TEXT("true") || Text == TEXT("yes") || Text == TEXT("on") || Text == TEXT("1"))
	{
		OnOff = true;
		return true;
	}
	if (Text == TEXT("false") || Text == TEXT("no") || Text == TEXT("off") || Text == TEXT("0"))
	{
		OnOff = false;
		return true;
	}
	// Unknown text is reported like a missing key, with OnOff unchanged.
	return false;
}

bool FParse::Token(const TCHAR*& Stream, FString& Arg, bool UseEscape)
{
	Arg.Empty();
	while (*Stream && FChar::IsWhitespace(*Stream))
	{
		++Stream;
	}
	if (!*Stream)
	{
		return false;
	}
	if (*Stream == '"')
	{
		++Stream;
		while (*Stream && *Stream != '"')
		{
			// Skips the backslash so that the quote is added as text and does not end the token.
			// Other backslashes are kept.
			if (UseEscape && Stream[0] == '\\' && Stream[1] == '"')
			{
				++Stream;
			}
			Arg += *Stream++;
		}
		if (*Stream == '"')
		{
			++Stream;
		}
		// An empty pair of quotes is still a token, so this returns true with an empty Arg. A
		// missing closing quote takes the rest of the text.
		return true;
	}
	// An unquoted token may hold a quoted part (-ExecCmds="a, b"), which stays intact with its quotes.
	bool bInQuotes = false;
	while (*Stream && (bInQuotes || !FChar::IsWhitespace(*Stream)))
	{
		if (*Stream == '"')
		{
			bInQuotes = !bInQuotes;
		}
		Arg += *Stream++;
	}
	return true;
}

bool FParse::Command(const TCHAR** Stream, const TCHAR* Match, bool)
{
	const TCHAR* Cursor = *Stream;
	while (*Cursor && FChar::IsWhitespace(*Cursor))
	{
		++Cursor;
	}
	const SIZE_T MatchLen = std::strlen(Match);
	// The prefix test runs first, which guarantees that Cursor[MatchLen] lies within the text or
	// on its terminator. The second test keeps "stat" from matching "statistics". On failure the
	// caller's pointer does not move.
	if (FCString::Strnicmp(Cursor, Match, MatchLen) != 0 || IsWordChar(Cursor[MatchLen]))
	{
		return false;
	}
	Cursor += MatchLen;
	while (*Cursor && FChar::IsWhitespace(*Cursor))
	{
		++Cursor;
	}
	*Stream = Cursor;
	return true;
}
