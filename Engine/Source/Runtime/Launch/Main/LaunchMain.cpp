/*
 * Runs the process: joins the arguments into one command line, starts the engine loop in two
 * stages and ticks it until it asks to exit, returning any start-up error code.
 */
#include "LaunchEngineLoop.h"
#include "Misc/CommandLine.h"

// Provided by the executable: references every game module's link anchors.
void UELinkerFixups();

int main(int ArgC, char* ArgV[])
{
	UELinkerFixups();
	const FString CommandLine = FCommandLine::BuildFromArgV(TEXT(""), ArgC, ArgV, TEXT(""));
	FEngineLoop EngineLoop;
	if (const int32 Error = EngineLoop.PreInit(*CommandLine))
	{
		return Error;
	}
	if (const int32 Error = EngineLoop.Init())
	{
		EngineLoop.Exit();
		return Error;
	}
	while (!EngineLoop.ShouldExit())
	{
		EngineLoop.Tick();
	}
	EngineLoop.Exit();
	return 0;
}
