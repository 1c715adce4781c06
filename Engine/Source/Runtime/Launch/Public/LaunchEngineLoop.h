#pragma once

#include "CoreMinimal.h"
#include "Engine/InputScript.h"
#include "LaunchOptions.h"

class FSlateSoftwareRenderer;

// The engine loop of the game executable: start-up, one frame at a time, shut-down. Game thread only.
// A frame: scripted input, the engine (travel, world, timers), Slate (tick, layout, paint), screenshots.
class FEngineLoop
{
public:
	FEngineLoop();
	~FEngineLoop();

	// Reads the command line, sets up paths and configuration, processes the compiled-in reflection, starts the
	// user-interface application and loads the game's modules. Returns 0 on success.
	int32 PreInit(const TCHAR* CommandLine);
	// Makes and starts the engine (viewport, players, settings, the first map), then runs the -ExecCmds commands.
	// Returns 0 on success.
	int32 Init();
	// Advances one frame by the fixed step, then waits until the clock has caught up with the game.
	void Tick();
	// True once something asked to quit or -ExitAfter has passed.
	bool ShouldExit() const;
	// Lets go of the engine, unloads the modules in reverse load order and closes the user-interface application.
	void Exit();

	const FLaunchOptions& GetOptions() const { return Options; }
	// Seconds of loop time since Init.
	double GetLoopTime() const { return LoopTime; }

private:
	// Runs one console command as the first local player would, or as the engine's when there is no player yet.
	void RunCommand(const FString& Command);
	void TakeDueScreenshots();
	void WaitForFrameTime();

	FLaunchOptions Options;
	FInputScript InputScript;
	// One sink for the whole run, so keys held across frames stay held.
	FGameInputScriptSink InputSink;
	TSharedPtr<FSlateSoftwareRenderer> Renderer;
	double LoopTime = 0.0;
	// The clock (FPlatformTime::Seconds) when the first frame began.
	double StartSeconds = 0.0;
	int32 NextScreenshot = 0;
};
