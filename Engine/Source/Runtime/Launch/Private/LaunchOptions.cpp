/*
 * Builds an FLaunchOptions by searching the same command line text once for each option, so the
 * options may come in any order. Values that need a form or range are checked before they are
 * stored; a bad one is logged and leaves the default, so parsing as a whole cannot fail. Only the
 * startup target depends on position: it is the first token without a leading dash.
 */
#include "LaunchOptions.h"

#include "Misc/Parse.h"

DEFINE_LOG_CATEGORY_STATIC(LogLaunch, Log, All);

namespace
{
// The first token that is not a switch: "/Game/Maps/VehicleEntry?listen" or "127.0.0.1".
FString FindStartupTarget(const TCHAR* CommandLine)
{
	const TCHAR* Stream = CommandLine;
	FString Token;
	while (FParse::Token(Stream, Token))
	{
		if (!Token.StartsWith(TEXT("-")))
		{
			return Token;
		}
	}
	return FString();
}

void ParseScreenshots(const TCHAR* CommandLine, TArray<FLaunchOptions::FScreenshot>& OutScreenshots)
{
	TArray<FString> Values;
	// The false keeps commas inside a value instead of ending it there.
	FParse::Values(CommandLine, TEXT("-Screenshot="), Values, false);
	for (const FString& Value : Values)
	{
		FString Seconds;
		FString Path;
		if (!Value.Split(TEXT(":"), &Seconds, &Path) || !Seconds.IsNumeric() || Path.IsEmpty())
		{
			UE_LOG(LogLaunch, Warning, TEXT("Ignoring -Screenshot=%s: expected <seconds>:<file.png>"), *Value);
			continue;
		}
		// "2.5:late.png" becomes 2.5 seconds and "late.png".
		OutScreenshots.Add(FLaunchOptions::FScreenshot{FCString::Atod(*Seconds), Path});
	}
	// A stable sort keeps screenshots due at the same second in command-line order.
	OutScreenshots.StableSort([](const FLaunchOptions::FScreenshot& A, const FLaunchOptions::FScreenshot& B)
	                          { return A.Seconds < B.Seconds; });
}
} // namespace

FLaunchOptions FLaunchOptions::Parse(const TCHAR* CommandLine)
{
	FLaunchOptions Options;
	Options.bHeadless = FParse::Param(CommandLine, TEXT("headless"));
	Options.bWindowed = FParse::Param(CommandLine, TEXT("windowed"));
	Options.StartupTarget = FindStartupTarget(CommandLine);

	FString ExecCmds;
	// Must not stop at separators: the commas divide the commands split below.
	if (FParse::Value(CommandLine, TEXT("-ExecCmds="), ExecCmds, false))
	{
		TArray<FString> Commands;
		ExecCmds.ParseIntoArray(Commands, TEXT(","), true);
		for (const FString& Command : Commands)
		{
			const FString Trimmed = Command.TrimStartAndEnd();
			if (!Trimmed.IsEmpty())
			{
				Options.ExecCmds.Add(Trimmed);
			}
		}
	}

	FParse::Value(CommandLine, TEXT("-InputScript="), Options.InputScript, false);
	FParse::Value(CommandLine, TEXT("-UserDir="), Options.UserDir, false);
	ParseScreenshots(CommandLine, Options.Screenshots);

	FString Number;
	if (FParse::Value(CommandLine, TEXT("-ExitAfter="), Number))
	{
		// Atod turns text such as "soon" into 0, which would pass as a valid time, so IsNumeric
		// has to be checked too.
		if (Number.IsNumeric() && FCString::Atod(*Number) >= 0.0)
		{
			Options.ExitAfterSeconds = FCString::Atod(*Number);
		}
		else
		{
			UE_LOG(LogLaunch, Warning, TEXT("Ignoring -ExitAfter=%s: expected a number of seconds"), *Number);
		}
	}
	if (FParse::Value(CommandLine, TEXT("-FixedFPS="), Number))
	{
		const int32 FPS = FCString::Atoi(*Number);
		if (Number.IsNumeric() && FPS > 0 && FPS <= 1000)
		{
			Options.FixedFPS = FPS;
		}
		else
		{
			UE_LOG(LogLaunch, Warning, TEXT("Ignoring -FixedFPS=%s: expected a whole number from 1 to 1000"), *Number);
		}
	}
	return Options;
}
