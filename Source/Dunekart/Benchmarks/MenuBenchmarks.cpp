// The main menu as the game shows it (four entries, each with a sub-menu, fully faded in with its preview) over a
// small world and its HUD: one Slate frame (tick, layout, paint), the rasterisation of that frame at 1920 x 1080,
// and the entries' colour getters on their own. Allocations are counted through the global operator new and
// reported per iteration.

#include "CoreMinimal.h"
#include "Engine/Engine.h"
#include "Engine/GameEngine.h"
#include "Engine/World.h"
#include "Framework/Application/SlateApplication.h"
#include "GameFramework/HUD.h"
#include "Image.h"
#include "SlateSoftwareRenderer.h"
#include "Styling/SlateGameResources.h"
#include "Styling/SlateStyleAssetProvider.h"
#include "UI/Menu/SVehicleMenuItem.h"
#include "UI/Menu/SVehicleMenuWidget.h"
#include "UI/Style/VehicleMenuItemWidgetStyle.h"
#include "UI/Style/VehicleStyle.h"
#include "UObject/UObjectGlobals.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace
{
// Runs from program start and is not reset; benchmarks take the difference between two readings.
// It is constant-initialised, so allocations made by static constructors can already count.
std::atomic<int64> GAllocations{0};

// Out of line, so that the compiler does not pair a new expression with free() and warn.
[[gnu::noinline]] void ReleaseMemory(void* Memory) noexcept
{
	std::free(Memory);
}
} // namespace

// The standard library's default array form calls this one, so new[] is counted as well.
void* operator new(std::size_t Size)
{
	// Relaxed order is enough, since the counter guards no other data.
	GAllocations.fetch_add(1, std::memory_order_relaxed);
	// malloc(0) may return null, which would look like a failure, while operator new must return a
	// usable pointer even for size zero.
	if (void* Memory = std::malloc(Size == 0 ? 1 : Size))
	{
		return Memory;
	}
	throw std::bad_alloc();
}

void operator delete(void* Memory) noexcept
{
	ReleaseMemory(Memory);
}

// The compiler may call this form when it knows the size; both must release with free to match the
// malloc above.
void operator delete(void* Memory, std::size_t) noexcept
{
	ReleaseMemory(Memory);
}

namespace
{
constexpr float FrameTime = 1.0f / 60.0f;

class FBenchStyleAssets : public ISlateStyleAssetProvider
{
public:
	FBenchStyleAssets()
	{
		UVehicleMenuItemWidgetStyle* Item = NewObject<UVehicleMenuItemWidgetStyle>();
		// The plain array below does not protect the object from garbage collection, so it is
		// rooted for the life of the program.
		Item->AddToRoot();
		Item->MenuItemStyle.BackgroundBrush.TintColor = FSlateColor(FLinearColor(0.05f, 0.05f, 0.2f, 0.8f));
		Item->MenuItemStyle.HighlightBrush.TintColor = FSlateColor(FLinearColor(1.0f, 0.5f, 0.0f, 1.0f));
		Assets.Add({TEXT("/Game/UI/Styles/DefaultVehicleMenuItemStyle"), Item});
	}
	void GetStyleAssets(const FString&, TArray<FSlateStyleAsset>& OutAssets) override { OutAssets.Append(Assets); }

	TArray<FSlateStyleAsset> Assets;
};

// Everything the menu needs, made once for the whole program.
class FMenuBench
{
public:
	// Order matters here: the Slate application exists before any widget, and the asset provider
	// is in place before the vehicle style is initialised. The world and HUD come before the menu,
	// which is given the HUD as its owner.
	FMenuBench()
	{
		FSlateApplication::Create();
		FSlateApplication::Get().SetViewportSize(FVector2D(1920.0f, 1080.0f));
		GEngine = NewObject<UGameEngine>();
		GEngine->AddToRoot();
		FSlateGameResources::SetAssetProvider(MakeShared<FBenchStyleAssets>());
		FVehicleStyle::Initialize();
		World = UWorld::CreateWorld(TEXT("/Game/Maps/MenuBench"));
		World->AddToRoot();
		HUD = World->SpawnActor<AHUD>();

		const TCHAR* Captions[4][2] = {
		    {TEXT("PLAY SOLO"), TEXT("MOUNTAINS")},
		    {TEXT("MULTIPLAYER"), TEXT("HOST")},
		    {TEXT("OPTIONS"), TEXT("HIGH QUALITY")},
		    {TEXT("QUIT"), TEXT("YES")},
		};
		for (const auto& Entry : Captions)
		{
			// Root starts as a null pointer and is filled by the first call. The returned
			// reference is used before the next entry is added, because growing an array can move
			// its elements.
			FVehicleMenuItem& Item = SVehicleMenuWidget::AddMenuItem(Root, FText::FromString(Entry[0]));
			SVehicleMenuWidget::AddMenuItem(Item.SubMenu, FText::FromString(Entry[1]));
		}
		SAssignNew(Menu, SVehicleMenuWidget).OwnerHUD(TWeakObjectPtr<AHUD>(HUD)).IsGameMenu(false);
		// The entries have to be in place before BuildAndShowMenu is called.
		Menu->CurrentMenu = Root;
		FSlateApplication::Get().AddViewportWidgetContent(Menu.ToSharedRef());
		Menu->BuildAndShowMenu();
		// 90 frames of 1/60 s let 1.5 seconds pass, so that the opening animation is not part of
		// the measurements.
		for (int32 Frame = 0; Frame < 90; ++Frame)
		{
			Step();
		}
	}

	// One game frame: the world moves first, so Slate then works with this frame's state.
	void Step()
	{
		World->Tick(LEVELTICK_All, FrameTime);
		FSlateApplication::Get().Tick(FrameTime);
	}

	UWorld* World = nullptr;
	AHUD* HUD = nullptr;
	TSharedPtr<TArray<FVehicleMenuItem>> Root;
	TSharedPtr<SVehicleMenuWidget> Menu;
};

// Built on the first call, once main is running, and then shared, so state left by one benchmark
// carries over to the next.
FMenuBench& Bench()
{
	static FMenuBench Instance;
	return Instance;
}

// kAvgIterations divides the difference by the iteration count: 600 allocations over 200
// iterations are reported as 3.
void ReportAllocations(benchmark::State& State, int64 Before)
{
	State.counters["allocs/iter"] =
	    benchmark::Counter(static_cast<double>(GAllocations.load() - Before), benchmark::Counter::kAvgIterations);
}

void BM_MainMenuSlateFrame(benchmark::State& State)
{
	FMenuBench& Menu = Bench();
	// Read after Bench(), whose first call builds the whole menu and would otherwise swamp the
	// count.
	const int64 Before = GAllocations.load();
	for (auto _ : State)
	{
		Menu.Step();
	}
	ReportAllocations(State, Before);
}
BENCHMARK(BM_MainMenuSlateFrame);

void BM_MainMenuRasterise1080p(benchmark::State& State)
{
	// Called for its side effect: it makes sure that there is a painted frame to draw.
	Bench();
	FSlateSoftwareRenderer Renderer;
	FImage Target(1920, 1080, FColor::Black);
	// An untimed first draw keeps one-off work, such as filling caches, out of the figures.
	Renderer.DrawElements(FSlateApplication::Get().GetDrawElements(), Target);
	const int64 Before = GAllocations.load();
	for (auto _ : State)
	{
		// Each pass starts from black again, so clearing the image is part of the measured time.
		// The draw elements stay the same, because nothing ticks inside the loop.
		Target.Init(1920, 1080, FColor::Black);
		Renderer.DrawElements(FSlateApplication::Get().GetDrawElements(), Target);
		benchmark::DoNotOptimize(Target.RGBA.GetData());
	}
	ReportAllocations(State, Before);
}
BENCHMARK(BM_MainMenuRasterise1080p)->Unit(benchmark::kMillisecond);

void BM_MenuEntryColourGetters(benchmark::State& State)
{
	FMenuBench& Menu = Bench();
	const TSharedPtr<SVehicleMenuItem> Entry = (*Menu.Root)[0].ButtonWidget;
	const int64 Before = GAllocations.load();
	for (auto _ : State)
	{
		// Without this the compiler could drop calls whose results are unused.
		benchmark::DoNotOptimize(Entry->GetButtonBgColor());
		benchmark::DoNotOptimize(Entry->GetButtonTextColor());
	}
	ReportAllocations(State, Before);
}
BENCHMARK(BM_MenuEntryColourGetters);
} // namespace

BENCHMARK_MAIN();
