/*
 * Times two jobs of the software renderer: drawing a whole menu frame into a 1920 x 1080 image,
 * and measuring one caption. The frame's elements are built once before timing starts, so only the
 * drawing is counted. Both benchmarks load their font from a fixed path.
 */
#include "Brushes/SlateColorBrush.h"
#include "Fonts/FontMeasure.h"
#include "Image.h"
#include "SlateSoftwareRenderer.h"

#include <benchmark/benchmark.h>

namespace
{
// One frame of a main menu at 1920 x 1080: a backdrop, two panels, eight entry backgrounds, a highlight and eight
// captions with their shadows, in the menu's font.
void BuildMenuFrame(FSlateWindowElementList& Elements, const FSlateBrush& Solid, const FSlateFontInfo& Font)
{
	const FSlateRect Screen(0.0f, 0.0f, 1920.0f, 1080.0f);
	const TCHAR* const Captions[] = {TEXT("PLAY SOLO"),        TEXT("HOST"),    TEXT("JOIN"),
	                                 TEXT("MOUNTAINS"),        TEXT("OPTIONS"), TEXT("CONTROLS"),
	                                 TEXT("GRAPHICS QUALITY"), TEXT("QUIT")};
	// The element gets the brush's address, so Solid has to outlive the list; the benchmark holds
	// both until it ends.
	auto Box = [&](int32 Layer, float X, float Y, float W, float H, const FLinearColor& Tint)
	{
		FSlateDrawElement::MakeBox(Elements, Layer, FPaintGeometry(FVector2D(X, Y), FVector2D(W, H), 1.0f), &Solid, Screen,
		                           ESlateDrawEffect::None, Tint);
	};
	Box(0, 0.0f, 0.0f, 1920.0f, 1080.0f, FLinearColor(0.05f, 0.07f, 0.1f, 1.0f));
	Box(1, 160.0f, 200.0f, 520.0f, 680.0f, FLinearColor(0.0f, 0.0f, 0.0f, 0.6f));
	Box(1, 700.0f, 200.0f, 520.0f, 680.0f, FLinearColor(0.0f, 0.0f, 0.0f, 0.4f));
	for (int32 Index = 0; Index < 8; ++Index)
	{
		// Entries are 60 high at a step of 76, leaving gaps of 16. The last runs from 772 to 832,
		// inside the panel that ends at 880.
		const float Y = 240.0f + Index * 76.0f;
		Box(2, 200.0f, Y, 440.0f, 60.0f, FLinearColor(0.2f, 0.2f, 0.25f, 0.8f));
		if (Index == 2)
		{
			Box(3, 200.0f, Y, 440.0f, 60.0f, FLinearColor(1.0f, 0.6f, 0.1f, 0.5f));
		}
		const FSlateRect EntryClip(200.0f, Y, 640.0f, Y + 60.0f);
		// The shadow sits one pixel left of and below the caption, one layer under it.
		FSlateDrawElement::MakeText(Elements, 4, FPaintGeometry(FVector2D(239.0f, Y + 16.0f), FVector2D(400.0f, 30.0f), 1.0f),
		                            Captions[Index], Font, EntryClip, ESlateDrawEffect::None, FLinearColor::Black);
		FSlateDrawElement::MakeText(Elements, 5, FPaintGeometry(FVector2D(240.0f, Y + 15.0f), FVector2D(400.0f, 30.0f), 1.0f),
		                            Captions[Index], Font, EntryClip, ESlateDrawEffect::None, FLinearColor::White);
	}
}

void BM_RasteriseMenuFrame(benchmark::State& State)
{
	const FSlateColorBrush Solid(FLinearColor::White);
	const FSlateFontInfo Font(TEXT("/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Black.ttf"), 20);
	FSlateWindowElementList Elements;
	BuildMenuFrame(Elements, Solid, Font);
	FSlateSoftwareRenderer Renderer;
	// Never cleared between iterations: the opaque backdrop covers every pixel, so each pass
	// starts its blending from the same picture.
	FImage Target(1920, 1080);
	for (auto _ : State)
	{
		Renderer.DrawElements(Elements, Target);
		// Keeps the compiler from dropping the drawing because its result is never read.
		benchmark::DoNotOptimize(Target.RGBA.GetData());
	}
	State.counters["Elements"] = static_cast<double>(Elements.GetDrawElements().Num());
}
BENCHMARK(BM_RasteriseMenuFrame)->Unit(benchmark::kMillisecond);

void BM_MeasureCaption(benchmark::State& State)
{
	const FSlateFontInfo Font(TEXT("/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Black.ttf"), 20);
	FSlateFontMeasure& Measure = FSlateFontMeasure::Get();
	for (auto _ : State)
	{
		// The same text is measured each time through a shared instance, so the figure describes
		// repeated measuring, not a first call.
		benchmark::DoNotOptimize(Measure.Measure(TEXT("GRAPHICS QUALITY"), Font));
	}
}
BENCHMARK(BM_MeasureCaption);
} // namespace

BENCHMARK_MAIN();
