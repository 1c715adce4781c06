/*
 * Starts the engine, steps it frame by frame and shuts it down. PreInit prepares the command line,
 * configuration, renderer, Slate and game modules, and must succeed before Init creates the engine
 * and runs the start-up commands. Each Tick moves LoopTime on by one fixed step and pumps the
 * input script before the game updates; Slate follows, and screenshots come after both so that
 * they show the finished frame.
 */
#include "LaunchEngineLoop.h"

#include "CoreGlobals.h"
#include "Engine/GameEngine.h"
#include "Framework/Application/SlateApplication.h"
#include "GameFramework/PlayerController.h"
#include "HAL/PlatformTime.h"
#include "Image.h"
#include "ImageFile.h"
#include "Misc/App.h"
#include "Misc/CommandLine.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "RendererModule.h"
#include "SlateSoftwareRenderer.h"
#include "Templates/Casts.h"
#include "UObject/UObjectGlobals.h"

#include <chrono>
#include <thread>

DEFINE_LOG_CATEGORY_STATIC(LogLaunch, Log, All);

namespace
{
// The game's modules, in load order.
const TCHAR* const GameModules[] = {TEXT("Dunekart"), TEXT("DunekartLoadingScreen")};

// Console output of commands goes to the log.
class FLogOutputDevice : public FOutputDevice
{
public:
	void Serialize(const TCHAR* Message, ELogVerbosity::Type Verbosity, const FName& Category) override
	{
		// A message without a category is logged as a console response. It goes through "%s" so
		// that a percent sign in it is not taken as a format.
		FMsg::Logf(__FILE__, __LINE__, Category.IsNone() ? LogConsoleResponse.GetCategoryName() : Category, Verbosity, TEXT("%s"), Message);
	}
};
} // namespace

FEngineLoop::FEngineLoop() = default;
FEngineLoop::~FEngineLoop() = default;

int32 FEngineLoop::PreInit(const TCHAR* CommandLine)
{
	SetCurrentThreadAsGameThread();
	FCommandLine::Set(CommandLine);
	Options = FLaunchOptions::Parse(CommandLine);
	if (!Options.UserDir.IsEmpty())
	{
		FPaths::SetUserDir(Options.UserDir);
	}
	FApp::SetUseFixedTimeStep(true);
	// Seconds per frame, so FixedFPS must not be zero; 50 gives steps of 0.02 s.
	FApp::SetFixedDeltaTime(1.0 / Options.FixedFPS);

	FConfigCacheIni::InitializeConfigSystem();
	ProcessNewlyLoadedUObjects();

	InitRenderer();
	FSlateApplication::Create();
	Renderer = MakeShared<FSlateSoftwareRenderer>();
	FSlateApplication::Get().InitializeRenderer(Renderer.ToSharedRef());

	for (const TCHAR* ModuleName : GameModules)
	{
		if (!FModuleManager::Get().LoadModule(ModuleName))
		{
			UE_LOG(LogLaunch, Error, TEXT("The module %s is not part of this executable"), ModuleName);
			return 1;
		}
	}
	if (!Options.InputScript.IsEmpty() && !InputScript.Load(Options.InputScript))
	{
		return 1;
	}
	return 0;
}

int32 FEngineLoop::Init()
{
	GEngine = NewObject<UGameEngine>();
	// Rooting keeps the garbage collector from freeing the engine until Exit unroots it.
	GEngine->AddToRoot();
	GEngine->Init();

	for (const FString& Command : Options.ExecCmds)
	{
		RunCommand(Command);
	}
	// Taken last, so that the time spent on start-up does not count as the loop being behind.
	StartSeconds = FPlatformTime::Seconds();
	return 0;
}

void FEngineLoop::RunCommand(const FString& Command)
{
	// As the player typed it: the controller's, pawn's and HUD's exec functions first, then the engine's commands.
	if (APlayerController* Player = GEngine->GetFirstLocalPlayerController(GEngine->GetGameWorld()))
	{
		TArray<FString> Lines;
		Player->ConsoleCommand(Command).ParseIntoArray(Lines, TEXT("\n"), true);
		for (const FString& Line : Lines)
		{
			UE_LOG(LogConsoleResponse, Log, TEXT("%s"), *Line);
		}
		return;
	}
	FLogOutputDevice Output;
	if (!GEngine->Exec(GEngine->GetGameWorld(), *Command, Output))
	{
		UE_LOG(LogLaunch, Warning, TEXT("Command not recognized: %s"), *Command);
	}
}

void FEngineLoop::Tick()
{
	const double DeltaTime = FApp::GetFixedDeltaTime();
	FApp::SetDeltaTime(DeltaTime);
	LoopTime += DeltaTime;
	FApp::SetCurrentTime(LoopTime);
	++GFrameCounter;

	InputScript.Pump(LoopTime, InputSink);
	CastChecked<UGameEngine>(GEngine)->Tick(static_cast<float>(DeltaTime));
	FSlateApplication::Get().Tick(static_cast<float>(DeltaTime));
	TakeDueScreenshots();
	WaitForFrameTime();
}

void FEngineLoop::WaitForFrameTime()
{
	// The simulation steps by a fixed time, and the loop keeps pace with the clock so that a run lasts as long as it
	// says and an idle game does not spin.
	const double Ahead = LoopTime - (FPlatformTime::Seconds() - StartSeconds);
	// With LoopTime at 2.00 and 1.98 s gone by on the clock, the loop sleeps 0.02 s. When it is
	// behind it does not sleep, so the following frames catch up.
	if (Ahead > 0.0)
	{
		std::this_thread::sleep_for(std::chrono::duration<double>(Ahead));
	}
}

void FEngineLoop::TakeDueScreenshots()
{
	// The index only moves forward, so an entry waits until those before it are taken, and one
	// whose file could not be saved is not tried again. The small tolerance keeps rounding in the
	// summed LoopTime from delaying a shot by a frame.
	while (NextScreenshot < Options.Screenshots.Num() && Options.Screenshots[NextScreenshot].Seconds <= LoopTime + KINDA_SMALL_NUMBER)
	{
		const FLaunchOptions::FScreenshot& Screenshot = Options.Screenshots[NextScreenshot++];
		const FVector2D Size = FSlateApplication::Get().GetViewportSize();
		FImage Frame(FMath::RoundToInt(Size.X), FMath::RoundToInt(Size.Y), FColor::Black);
		Renderer->DrawElements(FSlateApplication::Get().GetDrawElements(), Frame);
		if (SavePNG(Frame, Screenshot.Path))
		{
			UE_LOG(LogLaunch, Display, TEXT("Screenshot at %.3f s written to %s"), LoopTime, *Screenshot.Path);
		}
	}
}

bool FEngineLoop::ShouldExit() const
{
	// A negative ExitAfterSeconds means no time limit.
	return GIsRequestingExit || (Options.ExitAfterSeconds >= 0.0 && LoopTime >= Options.ExitAfterSeconds - KINDA_SMALL_NUMBER);
}

void FEngineLoop::Exit()
{
	if (GEngine)
	{
		GEngine->PreExit();
		GEngine->RemoveFromRoot();
		GEngine = nullptr;
	}
	FModuleManager::Get().UnloadModulesAtShutdown();
	// Runs after the engine is unrooted and GEngine cleared, so that neither keeps the engine
	// object alive through this collection.
	CollectGarbage(RF_NoFlags);
	FSlateApplication::Shutdown();
}
