/*
 * Checks how resource names turn into PNG paths, and that lookups, failed ones included, are
 * remembered until a flush.
 */
#include "ImageFile.h"
#include "RendererTestHelpers.h"
#include "TextureCache.h"

#include <gtest/gtest.h>

namespace
{
TEST(TextureCacheTest, ResourceNamesMapToPngFilesInContent)
{
	const FTextureCache Cache(TEXT("/content/"));
	// An object suffix is dropped from the last path segment alone, so the dot in v1.2 survives.
	// Names already ending in .png keep their form, and an absolute path outside /Game stays out
	// of the content directory.
	const struct
	{
		const TCHAR* ResourceName;
		const TCHAR* Filename;
	} Cases[] = {
	    {TEXT("/Game/UI/Menu/LoadingScreen.LoadingScreen"), TEXT("/content/UI/Menu/LoadingScreen.png")},
	    {TEXT("/Game/UI/HUD/UpButton"), TEXT("/content/UI/HUD/UpButton.png")},
	    {TEXT("/Game/UI/v1.2/Button"), TEXT("/content/UI/v1.2/Button.png")},
	    {TEXT("Slate/Images/Border.png"), TEXT("/content/Slate/Images/Border.png")},
	    {TEXT("/elsewhere/Picture.png"), TEXT("/elsewhere/Picture.png")},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(Cache.GetFilename(Case.ResourceName), FString(Case.Filename)) << Case.ResourceName;
	}
}

TEST(TextureCacheTest, PicturesLoadOnceAndMissingOnesStayMissing)
{
	FScopedTempDir Content("TextureCacheTests");
	std::filesystem::create_directories(Content.Path / "UI");
	ASSERT_TRUE(SavePNG(FImage(3, 2, FColor::Red), Content / "UI/Red.png"));
	FTextureCache Cache(FString(Content.Path.string()));
	const FImage* First = Cache.FindOrLoad(TEXT("/Game/UI/Red.Red"));
	ASSERT_NE(First, nullptr);
	EXPECT_EQ(First->Width, 3);
	EXPECT_EQ(First->GetPixel(2, 1), FColor::Red);
	// The same pointer, not just an equal picture, shows that the second lookup reused the first
	// image.
	EXPECT_EQ(Cache.FindOrLoad(TEXT("/Game/UI/Red.Red")), First);
	EXPECT_EQ(Cache.FindOrLoad(TEXT("/Game/UI/Missing")), nullptr);
	EXPECT_EQ(Cache.FindOrLoad(TEXT("/Game/UI/Missing")), nullptr);
	// The missing name takes an entry too, which makes two.
	EXPECT_EQ(Cache.GetNumLoaded(), 2);
	Cache.Flush();
	EXPECT_EQ(Cache.GetNumLoaded(), 0);
}
} // namespace
