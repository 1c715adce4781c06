#pragma once

#include "CoreMinimal.h"

// What the game's command line asks of a run (see README, Command line).
struct FLaunchOptions
{
	// Back end: -headless, -windowed; neither picks desktop when a display is available.
	bool bHeadless = false;
	bool bWindowed = false;
	// The first argument that is not an option: a map path or a server address.
	FString StartupTarget;
	// -ExecCmds="a, b": console commands run once the engine is up, in order.
	TArray<FString> ExecCmds;
	FString InputScript;
	struct FScreenshot
	{
		double Seconds = 0.0;
		FString Path;
	};
	// -Screenshot=<seconds>:<file.png>, repeatable, sorted by time.
	TArray<FScreenshot> Screenshots;
	// -ExitAfter=<seconds> of game-loop time; negative when not given.
	double ExitAfterSeconds = -1.0;
	// -FixedFPS=<n>: the fixed step of headless runs.
	int32 FixedFPS = 60;
	FString UserDir;

	// Parses a whole command line. Malformed values are logged and ignored.
	static FLaunchOptions Parse(const TCHAR* CommandLine);
};
