/*
 * Draws lists of Slate elements into a small in-memory image and checks the pixels that come out.
 * Each test queues elements in the list, hands the list and an image to the renderer once, then
 * compares pixels with the background or with known colours. The font cache and the renderer share
 * one temporary content directory, where the fixture writes a PNG that brushes reach by resource
 * name. Expected bounds are inclusive pixel indices, so a box from 0 to 4 ends at pixel 3.
 */
#include "Brushes/SlateColorBrush.h"
#include "Fonts/FontMeasure.h"
#include "ImageFile.h"
#include "RendererTestHelpers.h"
#include "SlateSoftwareRenderer.h"

#include <gtest/gtest.h>

namespace
{
const FColor Background(10, 20, 30, 255);
const FString RobotoBlack(TEXT("/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Black.ttf"));

// Content with a 3 x 3 picture whose cells are all different, for nine-slicing.
class SlateSoftwareRendererTest : public testing::Test
{
protected:
	// Members are built in the order of their declaration, so Content has to stay ahead of Fonts
	// and Renderer, which take its path.
	SlateSoftwareRendererTest()
	    : Content("SlateSoftwareRendererTests"), Fonts(FString(Content.Path.string())), Renderer(FString(Content.Path.string()), Fonts),
	      Target(60, 40, Background)
	{
		FImage Cells(3, 3);
		for (int32 Y = 0; Y < 3; ++Y)
		{
			for (int32 X = 0; X < 3; ++X)
			{
				Cells.SetPixel(X, Y, CellColor(X, Y));
			}
		}
		// SavePNG writes into UI, so the directory has to exist first. The resource name
		// /Game/UI/Cells.Cells leads to this file.
		std::filesystem::create_directories(Content.Path / "UI");
		SavePNG(Cells, Content / "UI/Cells.png");
	}

	// Red follows the column and green the row, each 40, 130 or 220, so cell (2, 1) is (220, 130,
	// 200). The largest value still fits a uint8, and full alpha lets tests compare for equality.
	static FColor CellColor(int32 X, int32 Y) { return FColor(static_cast<uint8>(40 + X * 90), static_cast<uint8>(40 + Y * 90), 200, 255); }

	static FSlateBrush MakeCellsBrush(ESlateBrushDrawType::Type DrawAs)
	{
		FSlateBrush Brush;
		Brush.DrawAs = DrawAs;
		Brush.ResourceName = FName(TEXT("/Game/UI/Cells.Cells"));
		Brush.ImageSize = FVector2D(3.0f, 3.0f);
		// Margins are fractions of the texture: a third of three texels is one texel a side, which
		// makes each corner exactly one cell.
		Brush.Margin = FMargin(1.0f / 3.0f);
		return Brush;
	}

	// Only queues the box, on layer 0; Target stays as it was until DrawElements runs.
	void AddBox(const FSlateBrush& Brush, const FVector2D& Position, const FVector2D& Size, const FLinearColor& Tint = FLinearColor::White,
	            ESlateDrawEffect::Type Effects = ESlateDrawEffect::None)
	{
		FSlateDrawElement::MakeBox(Elements, 0, FPaintGeometry(Position, Size, 1.0f), &Brush, Unclipped, Effects, Tint);
	}

	FScopedTempDir Content;
	FSlateFontCache Fonts;
	FSlateSoftwareRenderer Renderer;
	FImage Target;
	FSlateWindowElementList Elements;
	// Same size as Target, so it cuts nothing that lies inside the image.
	const FSlateRect Unclipped = FSlateRect(0.0f, 0.0f, 60.0f, 40.0f);
};

TEST_F(SlateSoftwareRendererTest, SolidBrushesFillTheirBoxWithinTheClippingRectangle)
{
	const FSlateColorBrush Solid(FLinearColor::White);
	// The box covers columns 5 to 24 and rows 5 to 14. Clipping at x = 10 leaves columns 10 to 24,
	// which is 15 by 10 pixels.
	FSlateDrawElement::MakeBox(Elements, 0, FPaintGeometry(FVector2D(5.0f, 5.0f), FVector2D(20.0f, 10.0f), 1.0f), &Solid,
	                           FSlateRect(10.0f, 0.0f, 60.0f, 40.0f), ESlateDrawEffect::None, FLinearColor::Red);
	// Left and right of this clipping rectangle are both 30. Having no width, it must hide the box
	// completely and not count as "no clipping".
	FSlateDrawElement::MakeBox(Elements, 0, FPaintGeometry(FVector2D(0.0f, 20.0f), FVector2D(60.0f, 20.0f), 1.0f), &Solid,
	                           FSlateRect(30.0f, 30.0f, 30.0f, 40.0f), ESlateDrawEffect::None, FLinearColor::Green);
	Renderer.DrawElements(Elements, Target);
	const FChangedPixels Changed = FindChangedPixels(Target, Background);
	EXPECT_EQ(Changed.Count, 15 * 10);
	EXPECT_EQ(Changed.MinX, 10);
	EXPECT_EQ(Changed.MaxX, 24);
	EXPECT_EQ(Target.GetPixel(10, 5), FColor::Red);
}

TEST_F(SlateSoftwareRendererTest, NoDrawBrushesAndMissingTexturesDrawNothing)
{
	FSlateBrush Nothing;
	Nothing.DrawAs = ESlateBrushDrawType::NoDrawType;
	FSlateBrush Missing = MakeCellsBrush(ESlateBrushDrawType::Image);
	// No such PNG is in the content directory. Both boxes span the whole target, so a single drawn
	// pixel would fail the test.
	Missing.ResourceName = FName(TEXT("/Game/UI/NotThere"));
	AddBox(Nothing, FVector2D(0.0f, 0.0f), FVector2D(60.0f, 40.0f));
	AddBox(Missing, FVector2D(0.0f, 0.0f), FVector2D(60.0f, 40.0f));
	Renderer.DrawElements(Elements, Target);
	EXPECT_EQ(FindChangedPixels(Target, Background).Count, 0);
}

TEST_F(SlateSoftwareRendererTest, ImageBrushesStretchTheirTextureAndBoxBrushesNineSliceIt)
{
	// Three texels on three pixels put each pixel centre on a texel centre, so filtering mixes
	// nothing in and the colours match exactly.
	AddBox(MakeCellsBrush(ESlateBrushDrawType::Image), FVector2D(0.0f, 0.0f), FVector2D(3.0f, 3.0f));
	// The Box fills columns 10 to 39 of rows 0 to 19 and the Border the same columns of rows 20 to
	// 39, so neither touches the other or the image.
	AddBox(MakeCellsBrush(ESlateBrushDrawType::Box), FVector2D(10.0f, 0.0f), FVector2D(30.0f, 20.0f));
	AddBox(MakeCellsBrush(ESlateBrushDrawType::Border), FVector2D(10.0f, 20.0f), FVector2D(30.0f, 20.0f));
	Renderer.DrawElements(Elements, Target);
	for (int32 Y = 0; Y < 3; ++Y)
	{
		for (int32 X = 0; X < 3; ++X)
		{
			EXPECT_EQ(Target.GetPixel(X, Y), CellColor(X, Y)) << X << ", " << Y;
		}
	}
	// One-pixel corners, the edges and the centre stretched (filtering blends a little of the neighbours in).
	EXPECT_EQ(Target.GetPixel(10, 0), CellColor(0, 0));
	EXPECT_EQ(Target.GetPixel(39, 19), CellColor(2, 2));
	EXPECT_EQ(Target.GetPixel(39, 20), CellColor(2, 0));
	EXPECT_TRUE(NearlyEqual(Target.GetPixel(25, 0), CellColor(1, 0), 3));
	EXPECT_TRUE(NearlyEqual(Target.GetPixel(10, 10), CellColor(0, 1), 3));
	EXPECT_TRUE(NearlyEqual(Target.GetPixel(25, 10), CellColor(1, 1), 3));
	EXPECT_TRUE(NearlyEqual(Target.GetPixel(25, 39), CellColor(1, 2), 3));
	// A Border leaves out the middle cell, so the background shows through there, while the Box
	// above fills its own middle.
	EXPECT_EQ(Target.GetPixel(25, 30), Background);
}

TEST_F(SlateSoftwareRendererTest, TextureObjectsComeThroughTheResolver)
{
	FImage Blue(1, 1, FColor::Blue);
	int32 Dummy = 0;
	// The resolver compares nothing but the address, so a local variable can supply a unique one.
	UObject* const TextureObject = reinterpret_cast<UObject*>(&Dummy);
	Renderer.SetTextureObjectResolver([&](UObject* Object) { return Object == TextureObject ? &Blue : nullptr; });
	FSlateBrush ByObject = MakeCellsBrush(ESlateBrushDrawType::Image);
	// With no name left to look up, the picture can come only from the resource object.
	ByObject.ResourceName = NAME_None;
	ByObject.SetResourceObject(TextureObject);
	AddBox(ByObject, FVector2D(0.0f, 0.0f), FVector2D(4.0f, 4.0f));
	Renderer.DrawElements(Elements, Target);
	EXPECT_EQ(Target.GetPixel(3, 3), FColor::Blue);
	EXPECT_EQ(Target.GetPixel(4, 4), Background);
}

TEST_F(SlateSoftwareRendererTest, DisabledElementsDrawAtHalfOpacity)
{
	const FSlateColorBrush Solid(FLinearColor::White);
	AddBox(Solid, FVector2D(0.0f, 0.0f), FVector2D(4.0f, 4.0f), FLinearColor::White, ESlateDrawEffect::DisabledEffect);
	Renderer.DrawElements(Elements, Target);
	// Half of 255 is 127 in whole numbers; the tolerance of 1 allows for rounding either way.
	EXPECT_TRUE(NearlyEqual(Target.GetPixel(0, 0), ReferenceBlend(FColor(255, 255, 255, 127), Background), 1));
}

TEST_F(SlateSoftwareRendererTest, TextAndItsShadowLandInsideTheirMeasuredBoxes)
{
	if (!std::filesystem::exists(*RobotoBlack))
	{
		GTEST_SKIP() << "Roboto Black is not installed";
	}
	FImage Wide(240, 60, Background);
	const FSlateFontInfo Font(RobotoBlack, 15);
	const FVector2D Size = FSlateFontMeasure(Fonts).Measure(TEXT("PLAY SOLO"), Font);
	const FVector2D Position(20.0f, 10.0f);
	const FSlateRect Everything(0.0f, 0.0f, 240.0f, 60.0f);
	// The shadow sits one pixel left and one down, at (19, 11), on layer 0 so that the white text
	// on layer 1 covers it.
	FSlateDrawElement::MakeText(Elements, 0, FPaintGeometry(Position + FVector2D(-1.0f, 1.0f), Size, 1.0f), TEXT("PLAY SOLO"), Font,
	                            Everything, ESlateDrawEffect::None, FLinearColor::Black);
	FSlateDrawElement::MakeText(Elements, 1, FPaintGeometry(Position, Size, 1.0f), TEXT("PLAY SOLO"), Font, Everything);
	Renderer.DrawElements(Elements, Wide);
	const FChangedPixels Changed = FindChangedPixels(Wide, Background);
	EXPECT_GT(Changed.Count, 300);
	// The limits join both boxes: the shadow sets the left and bottom edges, the text the top and
	// right ones.
	EXPECT_GE(Changed.MinX, 19);
	EXPECT_GE(Changed.MinY, 10);
	EXPECT_LT(Changed.MaxX, 20 + static_cast<int32>(Size.X));
	EXPECT_LT(Changed.MaxY, 11 + static_cast<int32>(Size.Y));
	int32 WhitePixels = 0;
	int32 BlackPixels = 0;
	for (int32 Y = 0; Y < Wide.Height; ++Y)
	{
		for (int32 X = 0; X < Wide.Width; ++X)
		{
			// Pixels partly covered by a glyph edge are mixtures and count as neither. Most of the
			// shadow lies under the text, hence the much lower limit for black.
			WhitePixels += Wide.GetPixel(X, Y) == FColor::White ? 1 : 0;
			BlackPixels += Wide.GetPixel(X, Y) == FColor::Black ? 1 : 0;
		}
	}
	EXPECT_GT(WhitePixels, 100);
	EXPECT_GT(BlackPixels, 10);
}
} // namespace
