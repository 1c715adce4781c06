/*
 * Converts console-variable values to and from text. Reading for int32, float and bool goes
 * through TextToDouble, which accepts the switch words or a complete number, after which each
 * overload narrows the double to its own type. The output is left unchanged on failure.
 */
#include "ConsoleValueText.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace
{
bool WordToBool(const FString& Text, bool& OutValue)
{
	if (Text == TEXT("true") || Text == TEXT("yes") || Text == TEXT("on"))
	{
		OutValue = true;
		return true;
	}
	if (Text == TEXT("false") || Text == TEXT("no") || Text == TEXT("off"))
	{
		OutValue = false;
		return true;
	}
	return false;
}

bool TextToDouble(const TCHAR* Text, double& OutValue)
{
	const FString Trimmed = FString(Text).TrimStartAndEnd();
	bool bWord = false;
	if (WordToBool(Trimmed, bWord))
	{
		OutValue = bWord ? 1.0 : 0.0;
		return true;
	}
	// Needed because strtod consumes nothing from an empty string, leaving End at the terminator,
	// and the text would pass as 0.
	if (Trimmed.IsEmpty())
	{
		return false;
	}
	char* End = nullptr;
	// strtod sets errno on a range error but does not clear it, so an older value could be
	// mistaken for a failure.
	errno = 0;
	const double Parsed = std::strtod(*Trimmed, &End);
	// The whole text must be used up, so "12abc" is refused and not read as 12.
	if (*End != '\0' || errno == ERANGE || std::isnan(Parsed))
	{
		return false;
	}
	OutValue = Parsed;
	return true;
}
} // namespace

bool ConsoleValueFromText(const TCHAR* Text, int32& OutValue)
{
	double Parsed = 0.0;
	// The range is tested before the cast, as converting an out-of-range double to int32 is
	// undefined. The cast drops the fraction: "2.9" gives 2.
	if (!TextToDouble(Text, Parsed) || Parsed < -2147483648.0 || Parsed > 2147483647.0)
	{
		return false;
	}
	OutValue = static_cast<int32>(Parsed);
	return true;
}

bool ConsoleValueFromText(const TCHAR* Text, float& OutValue)
{
	double Parsed = 0.0;
	if (!TextToDouble(Text, Parsed))
	{
		return false;
	}
	OutValue = static_cast<float>(Parsed);
	return true;
}

bool ConsoleValueFromText(const TCHAR* Text, bool& OutValue)
{
	double Parsed = 0.0;
	if (!TextToDouble(Text, Parsed))
	{
		return false;
	}
	OutValue = Parsed != 0.0;
	return true;
}

// Accepts whatever text it is given, untrimmed.
bool ConsoleValueFromText(const TCHAR* Text, FString& OutValue)
{
	OutValue = Text;
	return true;
}

FString ConsoleValueToText(int32 Value)
{
	return FString::Printf("%d", Value);
}

FString ConsoleValueToText(float Value)
{
	// Keeps six significant digits, so 0.1234567 becomes "0.123457".
	return FString::Printf("%g", static_cast<double>(Value));
}

FString ConsoleValueToText(bool bValue)
{
	return bValue ? FString(TEXT("true")) : FString(TEXT("false"));
}

FString ConsoleValueToText(const FString& Value)
{
	return Value;
}

// Text that is not a number in int32 range reads as 0.
int32 ConsoleValueToInt(const FString& Value)
{
	int32 Result = 0;
	return ConsoleValueFromText(*Value, Result) ? Result : 0;
}

float ConsoleValueToFloat(const FString& Value)
{
	float Result = 0.0f;
	return ConsoleValueFromText(*Value, Result) ? Result : 0.0f;
}
