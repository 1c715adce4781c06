/*
 * Checks PNG writing and reading against real files in a temporary directory, for an exact round
 * trip and for failures.
 */
#include "ImageFile.h"
#include "RendererTestHelpers.h"

#include <gtest/gtest.h>

#include <fstream>

namespace
{
TEST(ImageFileTest, WrittenPngReadsBackPixelForPixel)
{
	FScopedTempDir Dir("ImageFileTests");
	FImage Written(7, 5);
	for (int32 Y = 0; Y < Written.Height; ++Y)
	{
		for (int32 X = 0; X < Written.Width; ++X)
		{
			// Alpha runs from 255 down to 135, so colours under partial alpha must survive
			// unchanged too.
			Written.SetPixel(X, Y,
			                 FColor(static_cast<uint8>(X * 37), static_cast<uint8>(Y * 51), static_cast<uint8>(X * Y * 13),
			                        static_cast<uint8>(255 - X * 20)));
		}
	}
	ASSERT_TRUE(SavePNG(Written, Dir / "Shot.png"));
	FImage Read;
	ASSERT_TRUE(LoadPNG(Dir / "Shot.png", Read));
	EXPECT_EQ(Read.Width, 7);
	EXPECT_EQ(Read.Height, 5);
	EXPECT_EQ(Read.RGBA, Written.RGBA);
}

TEST(ImageFileTest, FailuresReturnFalseAndLeaveNoImage)
{
	FScopedTempDir Dir("ImageFileTests");
	// The PNG signature is intact, so the damage lies behind it. The temporary stream closes at
	// the end of the statement, before the file is read.
	std::ofstream(Dir.Path / "Damaged.png") << "\x89PNG\r\n\x1a\n but then nothing sensible";
	FImage Image(3, 3, FColor::White);
	EXPECT_FALSE(SavePNG(Image, TEXT("/nonexistent-directory/Shot.png")));
	EXPECT_FALSE(SavePNG(FImage(), Dir / "Empty.png"));
	EXPECT_FALSE(std::filesystem::exists(Dir.Path / "Empty.png"));
	EXPECT_FALSE(LoadPNG(Dir / "Missing.png", Image));
	EXPECT_TRUE(Image.IsEmpty());
	// Filled again so that the last check shows this load emptied the image, not the one before.
	Image.Init(3, 3);
	EXPECT_FALSE(LoadPNG(Dir / "Damaged.png", Image));
	EXPECT_TRUE(Image.IsEmpty());
}
} // namespace
