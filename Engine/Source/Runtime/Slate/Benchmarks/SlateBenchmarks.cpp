// One Slate frame (tick, layout, paint) of a tree the size of the main menu: two borders around a horizontal box of
// two vertical boxes, four entries in all, each an overlay of two sized images and a caption, with the attributes
// bound to getters the way the menus bind them. Allocations are counted through the global operator new.

#include "SlateBasics.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

namespace
{
// Running total that the benchmarks read before and after the measured call. Relaxed order is
// enough because no other data depends on the counter.
std::atomic<int64> GAllocations{0};
}

// Replaces the allocator for the whole program. The standard array form forwards here by default,
// so arrays are counted as well.
void* operator new(std::size_t Size)
{
	GAllocations.fetch_add(1, std::memory_order_relaxed);
	// malloc may return null for zero bytes, which would look like a failure, while operator new
	// must return a distinct pointer; hence at least one byte.
	if (void* Memory = std::malloc(Size == 0 ? 1 : Size))
	{
		return Memory;
	}
	throw std::bad_alloc();
}

// Memory comes from malloc above, so it has to go back through free; replacing one operator
// without the other would mix allocators.
void operator delete(void* Memory) noexcept
{
	std::free(Memory);
}

// Sized deletes may come here instead, so this form needs the same replacement.
void operator delete(void* Memory, std::size_t) noexcept
{
	std::free(Memory);
}

namespace
{
class SBenchEntry : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SBenchEntry) {}
	SLATE_ARGUMENT(int32, Index)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs)
	{
		// Both colour getters read Index to tell the first entry from the rest.
		Index = InArgs._Index;
		TSharedRef<SWidget> BackgroundBox = SNew(SBox).WidthOverride(374.0f).HeightOverride(23.0f)[SNew(SImage).Image(&Background)];
		TSharedRef<SWidget> HighlightImage = SNew(SImage).Image(&Highlight).ColorAndOpacity(this, &SBenchEntry::GetHighlightColor);
		TSharedRef<SWidget> HighlightBox = SNew(SBox).WidthOverride(374.0f).HeightOverride(23.0f)[HighlightImage];
		TSharedRef<SWidget> Caption = SNew(STextBlock).Text(TEXT("PLAY SOLO")).ColorAndOpacity(this, &SBenchEntry::GetTextColor);
		TSharedRef<SOverlay> Overlay = SNew(SOverlay);
		Overlay->AddSlot()[BackgroundBox];
		Overlay->AddSlot()[HighlightBox];
		Overlay->AddSlot().HAlign(HAlign_Left).VAlign(VAlign_Center).Padding(FMargin(40.0f, 0.0f, 0.0f, 0.0f))[Caption];
		ChildSlot[Overlay];
	}

	FSlateColor GetHighlightColor() const
	{
		const float Time = static_cast<float>(FSlateApplication::Get().GetCurrentTime());
		// Entry 0 pulses between alpha 0.7 and 1: at time 0 the sine is 0, giving 0.7. The other
		// entries keep a highlight with alpha 0, so the image stays in their widget tree.
		return FSlateColor(FLinearColor(1.0f, 1.0f, 1.0f, Index == 0 ? std::fabs(std::sin(Time * 1.5f)) * 0.3f + 0.7f : 0.0f));
	}
	FSlateColor GetTextColor() const { return FSlateColor(FLinearColor(1.0f, 1.0f, 1.0f, Index == 0 ? 1.0f : 0.5f)); }

private:
	int32 Index = 0;
	// The images are given the addresses of these two brushes, so the brushes live in the widget
	// and not in Construct.
	FSlateBrush Background;
	FSlateBrush Highlight;
};

class SBenchMenu : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SBenchMenu) {}
	SLATE_END_ARGS()

	void Construct(const FArguments&)
	{
		Sequence = FCurveSequence();
		// Starts at 0 and runs for half a second. The getters below derive their values from this
		// one curve.
		Curve = Sequence.AddCurve(0.0f, 0.5f, ECurveEaseFunction::QuadInOut);
		Sequence.Play();

		TSharedRef<SHorizontalBox> Panels = SNew(SHorizontalBox);
		// SAssignNew sets LeftBox while the slot is built. The offset getters dereference LeftBox
		// and RightBox unchecked, so both must be set before the first layout pass.
		Panels->AddSlot().AutoWidth().Padding(this, &SBenchMenu::GetLeftOffset)[SAssignNew(LeftBox, SVerticalBox)];
		Panels->AddSlot().AutoWidth().Padding(this, &SBenchMenu::GetRightOffset)[SAssignNew(RightBox, SVerticalBox)];
		TSharedRef<SWidget> Inner =
		    SNew(SBorder).BorderImage(FCoreStyle::Get().GetBrush(TEXT("NoBorder"))).ColorAndOpacity(this, &SBenchMenu::GetColor)[Panels];
		TSharedRef<SWidget> Outer = SNew(SBorder)
		                                .BorderImage(FCoreStyle::Get().GetBrush(TEXT("NoBorder")))
		                                .Padding(20.0f)
		                                .DesiredSizeScale(this, &SBenchMenu::GetScale)[Inner];
		TSharedRef<SVerticalBox> Column = SNew(SVerticalBox);
		Column->AddSlot().HAlign(HAlign_Left).VAlign(VAlign_Center).Padding(this, &SBenchMenu::GetMenuOffset)[Outer];
		ChildSlot[Column];

		// Entries 0 and 1 go to the left box, 2 and 3 to the right one.
		for (int32 EntryIndex = 0; EntryIndex < 4; ++EntryIndex)
		{
			(EntryIndex < 2 ? LeftBox : RightBox)->AddSlot().AutoHeight().HAlign(HAlign_Left)[SNew(SBenchEntry).Index(EntryIndex)];
		}
	}

	// Slides from -820 at the start of the curve to 380 at its end.
	FMargin GetMenuOffset() const { return FMargin(Curve.GetLerp() * 1200.0f - 820.0f, 0.0f, 0.0f, 0.0f); }
	FVector2D GetScale() const { return FVector2D(Curve.GetLerp(), Curve.GetLerp()); }
	FLinearColor GetColor() const { return FLinearColor(1.0f, 1.0f, 1.0f, Curve.GetLerp()); }
	// A negative right margin takes back the part of the box not yet unfolded: with a width of 374
	// and the curve at 0.5 it is -187, and at 1 it is 0.
	FMargin GetLeftOffset() const
	{
		const float Width = LeftBox->GetDesiredSize().X;
		return FMargin(0.0f, 0.0f, Width * Curve.GetLerp() - Width, 0.0f);
	}
	FMargin GetRightOffset() const
	{
		const float Width = RightBox->GetDesiredSize().X;
		return FMargin(0.0f, 0.0f, Width * Curve.GetLerp() - Width, 0.0f);
	}

	TSharedPtr<SVerticalBox> LeftBox;
	TSharedPtr<SVerticalBox> RightBox;
	FCurveSequence Sequence;
	FCurveHandle Curve;
};

// Holds the application singleton for one benchmark run. Scenes can't overlap, as Create checks
// that no application exists yet.
struct FBenchScene
{
	FBenchScene()
	{
		FSlateApplication::Create();
		Menu = SNew(SBenchMenu);
		FSlateApplication::Get().AddViewportWidgetContent(Menu.ToSharedRef());
		// The first frame runs here, outside the measured loops, so its allocations are not
		// counted.
		FSlateApplication::Get().Tick(1.0f / 60.0f);
	}
	~FBenchScene()
	{
		// Drops the scene's own reference while the application still exists; the overlay's
		// reference goes with the application.
		Menu.Reset();
		FSlateApplication::Shutdown();
	}
	TSharedPtr<SBenchMenu> Menu;
};

// Simulated time advances by 1/60 of a second per iteration, however long the frame really takes.
// Reading the counter right around Tick keeps allocations made elsewhere out of the sum.
void BM_SlateFrame(benchmark::State& State)
{
	FBenchScene Scene;
	int64 Allocations = 0;
	for (auto _ : State)
	{
		const int64 Before = GAllocations.load(std::memory_order_relaxed);
		FSlateApplication::Get().Tick(1.0f / 60.0f);
		Allocations += GAllocations.load(std::memory_order_relaxed) - Before;
		benchmark::DoNotOptimize(FSlateApplication::Get().GetDrawElements().GetDrawElements().Num());
	}
	// Tick resets the element list, so this is the count of the last frame and not a total.
	State.counters["elements"] = static_cast<double>(FSlateApplication::Get().GetDrawElements().GetDrawElements().Num());
	// kAvgIterations divides by the number of iterations: 300 allocations in 100 frames show as 3.
	State.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(Allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SlateFrame);

// The bound getters alone, called through their attributes as layout and paint call them: they must not allocate.
void BM_BoundAttributeGetters(benchmark::State& State)
{
	FBenchScene Scene;
	SBenchMenu& Menu = *Scene.Menu;
	// The attributes are bound before the loop, so the cost of binding is not part of the
	// measurement.
	const TAttribute<FMargin> MenuOffset(&Menu, &SBenchMenu::GetMenuOffset);
	const TAttribute<FVector2D> Scale(&Menu, &SBenchMenu::GetScale);
	const TAttribute<FLinearColor> Color(&Menu, &SBenchMenu::GetColor);
	const TAttribute<FMargin> LeftOffset(&Menu, &SBenchMenu::GetLeftOffset);
	const TAttribute<FMargin> RightOffset(&Menu, &SBenchMenu::GetRightOffset);
	int64 Allocations = 0;
	for (auto _ : State)
	{
		const int64 Before = GAllocations.load(std::memory_order_relaxed);
		// Adding one field from each result makes all five calls count; otherwise the compiler
		// could drop unused ones.
		benchmark::DoNotOptimize(MenuOffset.Get().Left + Scale.Get().X + Color.Get().A + LeftOffset.Get().Right + RightOffset.Get().Right);
		Allocations += GAllocations.load(std::memory_order_relaxed) - Before;
	}
	State.counters["allocs/call"] = benchmark::Counter(static_cast<double>(Allocations), benchmark::Counter::kAvgIterations);
	// A single allocation in the whole run is enough to report the benchmark as failed.
	if (Allocations != 0)
	{
		State.SkipWithError("a bound attribute getter allocated");
	}
}
BENCHMARK(BM_BoundAttributeGetters);
} // namespace

BENCHMARK_MAIN();
