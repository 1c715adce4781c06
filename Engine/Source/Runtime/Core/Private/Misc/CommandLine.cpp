/*
 * Holds the process command line as one string. BuildFromArgV only returns joined text; it takes
 * effect once passed to Set, which alone makes IsInitialized true.
 */
#include "Misc/CommandLine.h"

namespace
{
FString& CommandLineStorage()
{
	static FString Storage;
	return Storage;
}
bool bCommandLineSet = false;

FString QuoteArgument(const FString& Argument)
{
	if (!Argument.Contains(TEXT(" ")) && !Argument.Contains(TEXT("\t")))
	{
		return Argument;
	}
	int32 Equals = INDEX_NONE;
	// Only the value is quoted when the part before '=' has no space: -Map=My Level becomes
	// -Map="My Level". Otherwise the whole argument is quoted.
	if (Argument.FindChar('=', Equals) && !Argument.Left(Equals).Contains(TEXT(" ")))
	{
		return Argument.Left(Equals + 1) + TEXT("\"") + Argument.Mid(Equals + 1) + TEXT("\"");
	}
	return FString(TEXT("\"")) + Argument + TEXT("\"");
}
} // namespace

void FCommandLine::Set(const TCHAR* NewCommandLine)
{
	CommandLineStorage() = NewCommandLine;
	bCommandLineSet = true;
}

void FCommandLine::Append(const TCHAR* AppendString)
{
	CommandLineStorage() += AppendString;
}

const TCHAR* FCommandLine::Get()
{
	return *CommandLineStorage();
}

bool FCommandLine::IsInitialized()
{
	return bCommandLineSet;
}

FString FCommandLine::BuildFromArgV(const TCHAR* Prefix, int32 ArgC, TCHAR* ArgV[], const TCHAR* Suffix)
{
	FString Result = Prefix ? Prefix : TEXT("");
	// Starts at 1 because ArgV[0] is conventionally the program name.
	for (int32 Index = 1; Index < ArgC; ++Index)
	{
		if (!Result.IsEmpty())
		{
			Result += TEXT(" ");
		}
		Result += QuoteArgument(FString(ArgV[Index]));
	}
	if (Suffix && *Suffix)
	{
		if (!Result.IsEmpty())
		{
			Result += TEXT(" ");
		}
		Result += Suffix;
	}
	return Result;
}
