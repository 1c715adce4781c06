/*
 * Calls the rasterizer directly, with no element list between, and checks coverage, blending,
 * clipping, filtering and text pixel by pixel. The fixture ties a rasterizer to a 40 by 30 image,
 * so each draw shows up in that image as soon as the call returns. Expected values come from the
 * pixel-centre rule, from texel weights or from a reference blend of 8-bit colours. Tests that
 * draw several times either refill the image or use separate places in it.
 */
#include "RendererTestHelpers.h"
#include "SoftwareRasterizer.h"

#include <gtest/gtest.h>

namespace
{
const FColor Background(10, 20, 30, 255);

class SoftwareRasterizerTest : public testing::Test
{
protected:
	SoftwareRasterizerTest() : Target(40, 30, Background), Rasterizer(Target) {}

	// Has to be declared before Rasterizer, which is constructed on it and draws into it.
	FImage Target;
	FSoftwareRasterizer Rasterizer;
};

TEST_F(SoftwareRasterizerTest, SolidBoxFillsThePixelsWhoseCentresItCovers)
{
	// A pixel belongs to the box when its centre, half a pixel in, is covered. In the second case
	// the box spans y 5.6 to 11.6: row 5 has its centre at 5.5 and is left out, row 11 at 11.5 is
	// filled. The last two cases reach past the image and must be cut at its edges.
	const struct
	{
		FVector2D Position;
		FVector2D Size;
		// Both ends are inclusive, which is why the pixel count below adds 1 to each difference.
		int32 MinX, MinY, MaxX, MaxY;
	} Cases[] = {
	    {FVector2D(4.0f, 5.0f), FVector2D(10.0f, 6.0f), 4, 5, 13, 10},
	    {FVector2D(4.4f, 5.6f), FVector2D(10.0f, 6.0f), 4, 6, 13, 11},
	    {FVector2D(-5.0f, -5.0f), FVector2D(8.0f, 7.0f), 0, 0, 2, 1},
	    {FVector2D(35.0f, 28.0f), FVector2D(100.0f, 100.0f), 35, 28, 39, 29},
	};
	const FLinearColor Color(1.0f, 0.5f, 0.0f, 1.0f);
	for (const auto& Case : Cases)
	{
		// Refills the same image in place, so the rasterizer stays valid and pixels of the
		// previous case don't count.
		Target.Init(Target.Width, Target.Height, Background);
		Rasterizer.DrawBox(Case.Position, Case.Size, Color);
		const FChangedPixels Changed = FindChangedPixels(Target, Background);
		EXPECT_EQ(Changed.Count, (Case.MaxX - Case.MinX + 1) * (Case.MaxY - Case.MinY + 1));
		EXPECT_EQ(Changed.MinX, Case.MinX);
		EXPECT_EQ(Changed.MinY, Case.MinY);
		EXPECT_EQ(Changed.MaxX, Case.MaxX);
		EXPECT_EQ(Changed.MaxY, Case.MaxY);
		EXPECT_EQ(Target.GetPixel(Case.MinX, Case.MinY), Color.ToFColor(true));
	}
}

TEST_F(SoftwareRasterizerTest, OverlappingTranslucentBoxesBlendSourceOver)
{
	const FLinearColor Under(1.0f, 0.0f, 0.0f, 1.0f);
	const FLinearColor Over(0.0f, 0.2f, 1.0f, 0.4f);
	Rasterizer.DrawBox(FVector2D(0.0f, 0.0f), FVector2D(20.0f, 20.0f), Under);
	Rasterizer.DrawBox(FVector2D(10.0f, 10.0f), FVector2D(20.0f, 20.0f), Over);
	EXPECT_EQ(Target.GetPixel(5, 5), Under.ToFColor(true));
	// Pixel (15, 15) lies in both boxes and (25, 25) in the second alone. The reference mixes
	// colours already converted to 8 bits, so blending is expected on the stored values and not on
	// the linear ones.
	EXPECT_TRUE(NearlyEqual(Target.GetPixel(15, 15), ReferenceBlend(Over.ToFColor(true), Under.ToFColor(true)), 1));
	EXPECT_TRUE(NearlyEqual(Target.GetPixel(25, 25), ReferenceBlend(Over.ToFColor(true), Background), 1));
}

TEST_F(SoftwareRasterizerTest, BlendingOntoTransparentPixelsKeepsTheColourAndAddsAlpha)
{
	Rasterizer.Clear(FColor::Transparent);
	const FLinearColor First(0.0f, 1.0f, 0.0f, 0.5f);
	const FLinearColor Second(0.0f, 0.0f, 1.0f, 0.5f);
	Rasterizer.DrawBox(FVector2D(0.0f, 0.0f), FVector2D(4.0f, 4.0f), First);
	// A pixel with zero alpha must add nothing of its own colour: the result is the source with
	// its own alpha, not a version darkened towards black.
	EXPECT_TRUE(NearlyEqual(Target.GetPixel(1, 1), First.ToFColor(true), 1));
	Rasterizer.DrawBox(FVector2D(0.0f, 0.0f), FVector2D(4.0f, 4.0f), Second);
	// Half over half leaves alpha at about 0.5 + 0.5 * 0.5 = 0.75. Two roundings, one per draw,
	// explain the wider tolerance.
	EXPECT_TRUE(NearlyEqual(Target.GetPixel(1, 1), ReferenceBlend(Second.ToFColor(true), First.ToFColor(true)), 2));
	EXPECT_EQ(Target.GetPixel(5, 5), FColor::Transparent);
}

TEST_F(SoftwareRasterizerTest, ClipRectangleCutsShapes)
{
	// The far edges are exclusive: columns 8 to 15 and rows 6 to 11 remain, 48 pixels.
	Rasterizer.SetClipRect(FBox2D(FVector2D(8.0f, 6.0f), FVector2D(16.0f, 12.0f)));
	Rasterizer.DrawBox(FVector2D(0.0f, 0.0f), FVector2D(40.0f, 30.0f), FLinearColor::White);
	const FChangedPixels Changed = FindChangedPixels(Target, Background);
	EXPECT_EQ(Changed.Count, 8 * 6);
	EXPECT_EQ(Changed.MinX, 8);
	EXPECT_EQ(Changed.MinY, 6);
	EXPECT_EQ(Changed.MaxX, 15);
	EXPECT_EQ(Changed.MaxY, 11);

	// This rectangle lies wholly outside the image. The count must stay at the 48 pixels of the
	// first draw, or black has leaked in.
	Rasterizer.SetClipRect(FBox2D(FVector2D(-100.0f, 50.0f), FVector2D(-20.0f, 90.0f)));
	Rasterizer.DrawBox(FVector2D(0.0f, 0.0f), FVector2D(40.0f, 30.0f), FLinearColor::Black);
	EXPECT_EQ(FindChangedPixels(Target, Background).Count, 8 * 6);

	// A ForceInit box is marked invalid, which lifts the clipping, so all 1200 pixels change.
	Rasterizer.SetClipRect(FBox2D(ForceInit));
	Rasterizer.DrawBox(FVector2D(0.0f, 0.0f), FVector2D(40.0f, 30.0f), FLinearColor::White);
	EXPECT_EQ(FindChangedPixels(Target, Background).Count, 40 * 30);
}

TEST_F(SoftwareRasterizerTest, ImagesAreSampledBilinearlyAndTinted)
{
	FImage Texture(2, 1);
	Texture.SetPixel(0, 0, FColor::Black);
	Texture.SetPixel(1, 0, FColor::White);
	Rasterizer.DrawImage(FVector2D(0.0f, 0.0f), FVector2D(2.0f, 1.0f), Texture, FLinearColor::White);
	EXPECT_EQ(Target.GetPixel(0, 0), FColor::Black);
	EXPECT_EQ(Target.GetPixel(1, 0), FColor::White);

	Rasterizer.DrawImage(FVector2D(0.0f, 2.0f), FVector2D(4.0f, 1.0f), Texture, FLinearColor::White);
	// Four pixels share two texels, so pixel centres fall at 0.25, 0.75, 1.25 and 1.75 texels,
	// while the texel centres are at 0.5 and 1.5. White therefore weighs 0, 1/4, 3/4 and 1, with
	// the ends clamped.
	const uint8 Expected[] = {0, 64, 191, 255};
	for (int32 X = 0; X < 4; ++X)
	{
		EXPECT_NEAR(Target.GetPixel(X, 2).R, Expected[X], 1) << X;
	}

	Rasterizer.DrawImage(FVector2D(0.0f, 4.0f), FVector2D(2.0f, 1.0f), Texture, FLinearColor::Red);
	EXPECT_EQ(Target.GetPixel(1, 4), FColor::Red);

	// The right half of the texture stretched over four pixels: the first centre falls 5/8 of the way from the
	// black texel's centre to the white one's, the last beyond the white one's.
	Rasterizer.DrawImage(FVector2D(0.0f, 6.0f), FVector2D(4.0f, 1.0f), Texture, FLinearColor::White, FVector2D(0.5f, 0.0f),
	                     FVector2D(1.0f, 1.0f));
	// 5/8 of 255 is about 159.
	EXPECT_NEAR(Target.GetPixel(0, 6).R, 159, 1);
	EXPECT_EQ(Target.GetPixel(3, 6), FColor::White);
}

TEST_F(SoftwareRasterizerTest, TransparentTexelsDoNotDarkenFilteredEdges)
{
	FImage Texture(2, 1);
	Texture.SetPixel(0, 0, FColor(255, 255, 255, 255));
	Texture.SetPixel(1, 0, FColor(0, 0, 0, 0));
	Rasterizer.Clear(FColor::Transparent);
	Rasterizer.DrawImage(FVector2D(0.0f, 0.0f), FVector2D(4.0f, 1.0f), Texture, FLinearColor::White);
	// The centre of pixel 2 falls at 1.25 texels: a quarter opaque white, three quarters
	// transparent black. Alpha drops to 64, but red must stay 255, so colours have to be weighted
	// by alpha while filtering; a plain average would give red 64 as well.
	const FColor Edge = Target.GetPixel(2, 0);
	EXPECT_EQ(Edge.R, 255);
	EXPECT_NEAR(Edge.A, 64, 1);
}

TEST_F(SoftwareRasterizerTest, TextCoverageStaysInsideItsMeasuredBox)
{
	const FString Roboto(TEXT("/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Black.ttf"));
	if (!std::filesystem::exists(*Roboto))
	{
		GTEST_SKIP() << "Roboto Black is not installed";
	}
	// The font is named by its full path, so the cache needs no real content directory.
	FSlateFontCache Fonts(TEXT("/nonexistent"));
	FImage Wide(200, 60, Background);
	FSoftwareRasterizer WideRasterizer(Wide);
	FShapedText Shaped;
	Fonts.ShapeText(TEXT("PLAY SOLO"), Roboto, 20.0f, Shaped);
	const FVector2D Position(30.0f, 17.0f);
	WideRasterizer.DrawText(Position, Shaped, FLinearColor::White);
	const FChangedPixels Changed = FindChangedPixels(Wide, Background);
	EXPECT_GT(Changed.Count, 300);
	EXPECT_GE(Changed.MinX, 30);
	EXPECT_GE(Changed.MinY, 17);
	EXPECT_LT(Changed.MaxX, 30 + static_cast<int32>(Shaped.Size.X));
	EXPECT_LT(Changed.MaxY, 17 + static_cast<int32>(Shaped.Size.Y));
	// Capitals stand on the baseline.
	EXPECT_GE(Changed.MaxY, 17 + Shaped.Metrics.Ascender - 1);

	WideRasterizer.SetClipRect(FBox2D(FVector2D(0.0f, 0.0f), FVector2D(200.0f, 30.0f)));
	// The unclipped text has to be wiped first, or its lower rows would still count.
	Wide.Init(Wide.Width, Wide.Height, Background);
	WideRasterizer.DrawText(Position, Shaped, FLinearColor::White);
	// Clipping ends at y = 30, exclusive, and the text reaches further down, so row 29 is the last
	// one drawn.
	EXPECT_EQ(FindChangedPixels(Wide, Background).MaxY, 29);
}
} // namespace
