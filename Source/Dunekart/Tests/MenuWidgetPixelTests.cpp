#include "Image.h"
#include "MenuWidgetTestFixture.h"
#include "SlateSoftwareRenderer.h"

namespace
{
// Rasterises the last Slate frame over a black screen.
FImage RenderFrame()
{
	FImage Target(1280, 720, FColor::Black);
	FSlateSoftwareRenderer Renderer;
	Renderer.DrawElements(FSlateApplication::Get().GetDrawElements(), Target);
	return Target;
}

// The highlight pulses between 70 % and full opacity over the background: orange whatever the phase.
bool IsHighlight(const FColor& Pixel)
{
	return Pixel.R > 180 && Pixel.G > 60 && Pixel.B < 110;
}

bool IsNear(const FColor& Pixel, const FColor& Expected)
{
	return FMath::Abs(Pixel.R - Expected.R) <= 2 && FMath::Abs(Pixel.G - Expected.G) <= 2 && FMath::Abs(Pixel.B - Expected.B) <= 2;
}
} // namespace

using MenuPixelTest = MenuTest;

TEST_F(MenuPixelTest, TheSelectedEntryIsHighlightedAndACollapsedPreviewTakesNoWidth)
{
	TSharedPtr<TArray<FVehicleMenuItem>> Root;
	FVehicleMenuItem& Solo = SVehicleMenuWidget::AddMenuItem(Root, FText::FromString(TEXT("PLAY SOLO")));
	SVehicleMenuWidget::AddMenuItem(Solo.SubMenu, FText::FromString(TEXT("MOUNTAINS")));
	SVehicleMenuWidget::AddMenuItem(Root, FText::FromString(TEXT("CREDITS")));
	ShowMenu(Root, true);
	Wait(0.8f);

	const TArray<const FSlateDrawElement*> Entries = Boxes(BackgroundTint());
	ASSERT_EQ(Entries.Num(), 3);
	const FVector2D First = Entries[0]->Position;
	const FVector2D Second = Entries[1]->Position;
	const FVector2D Preview = Entries[2]->Position;
	ASSERT_GE(Preview.X, First.X + 374.0f);

	// Left of each caption, inside the entry: the highlight over the selected one, the background under the other.
	const FColor Background = BackgroundTint().ToFColor(true);
	FImage Frame1 = RenderFrame();
	EXPECT_TRUE(IsHighlight(Frame1.GetPixel(int32(First.X) + 10, int32(First.Y) + 5)));
	EXPECT_TRUE(IsNear(Frame1.GetPixel(int32(Second.X) + 10, int32(Second.Y) + 5), Background));
	EXPECT_TRUE(IsNear(Frame1.GetPixel(int32(Preview.X) + 10, int32(Preview.Y) + 5), Background));
	// The preview's dimmed caption is drawn: some pixel of its row is lighter than the background.
	bool bPreviewCaption = false;
	for (int32 X = int32(Preview.X) + 40; X < int32(Preview.X) + 200 && !bPreviewCaption; ++X)
	{
		const FColor Pixel = Frame1.GetPixel(X, int32(Preview.Y + Entries[2]->Size.Y * 0.5f));
		bPreviewCaption = Pixel.R > Background.R + 25;
	}
	EXPECT_TRUE(bPreviewCaption);

	PressKey(EKeys::Down);
	Wait(0.5f);
	FImage Frame2 = RenderFrame();
	EXPECT_TRUE(IsNear(Frame2.GetPixel(int32(First.X) + 10, int32(First.Y) + 5), Background));
	EXPECT_TRUE(IsHighlight(Frame2.GetPixel(int32(Second.X) + 10, int32(Second.Y) + 5)));
	// Right of the left panel nothing is drawn any more.
	for (int32 Y = int32(First.Y); Y < int32(Second.Y + Entries[1]->Size.Y); ++Y)
	{
		for (int32 X = int32(First.X) + 374; X < 1280; ++X)
		{
			ASSERT_EQ(Frame2.GetPixel(X, Y), FColor::Black) << X << ", " << Y;
		}
	}
}
