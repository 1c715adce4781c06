/*
 * Tests how a style set serves style assets found through a provider alongside styles set in code.
 * The fixture installs a fake provider in FSlateGameResources, AddAsset puts assets on its list,
 * and lookups on a created style pull them in. The provider is static state shared by the tests,
 * so each one installs its own and clears it afterwards. Garbage collection is run explicitly to
 * show what the style keeps alive.
 */
#include "StyleAssetTestTypes.h"
#include "Styling/SlateGameResources.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/WeakObjectPtr.h"

#include <gtest/gtest.h>

UTestTextStyleAsset::UTestTextStyleAsset(const FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}

namespace
{
// Hands out its whole list whatever the directory, and records each request so that a test can
// count the scans.
class FTestAssetProvider : public ISlateStyleAssetProvider
{
public:
	void GetStyleAssets(const FString& Directory, TArray<FSlateStyleAsset>& OutAssets) override
	{
		AskedFor.Add(Directory);
		OutAssets.Append(Assets);
	}

	TArray<FSlateStyleAsset> Assets;
	TArray<FString> AskedFor;
};

class GameResourcesTest : public testing::Test
{
protected:
	void SetUp() override
	{
		// Registers the classes compiled into this program, which has to happen before NewObject
		// can make the test asset.
		ProcessNewlyLoadedUObjects();
		Provider = MakeShared<FTestAssetProvider>();
		FSlateGameResources::SetAssetProvider(Provider);
	}
	void TearDown() override
	{
		// Clearing the static provider keeps this test's assets from reaching the next one.
		FSlateGameResources::SetAssetProvider(nullptr);
		CollectGarbage();
	}

	// The asset is not added to the root set, so it survives a collection only while something
	// else references it.
	UTestTextStyleAsset* AddAsset(const TCHAR* PackageName, int32 FontSize)
	{
		UTestTextStyleAsset* Asset = NewObject<UTestTextStyleAsset>();
		Asset->TextStyle.SetFontSize(FontSize);
		Provider->Assets.Add(FSlateStyleAsset{PackageName, Asset});
		return Asset;
	}

	TSharedPtr<FTestAssetProvider> Provider;
};

TEST_F(GameResourcesTest, ServesTheStyleAssetsOfItsFolderUnderTheirNamesBesidesWhatIsSetInCode)
{
	UTestTextStyleAsset* Menu = AddAsset(TEXT("/Game/UI/Styles/DefaultMenuText"), 20);
	UTestTextStyleAsset* Nested = AddAsset(TEXT("/Game/UI/Styles/Hud/Caption"), 32);
	const TSharedRef<FSlateGameResources> Style =
	    FSlateGameResources::New(TEXT("GameResourcesTestStyle"), TEXT("/Game/UI/Styles"), TEXT("/Game/UI/Styles"));
	Style->Set(TEXT("InCode"), FTextBlockStyle().SetFontSize(8));
	// Neither creating the style nor setting one in code reads the folder; that waits for a
	// lookup.
	EXPECT_EQ(Provider->AskedFor.Num(), 0);

	// Comparing addresses shows that the asset's own record is served, not a copy.
	EXPECT_EQ(&Style->GetWidgetStyle<FTextBlockStyle>(TEXT("DefaultMenuText")), &Menu->TextStyle);
	// The name is the package path below the folder: /Game/UI/Styles/Hud/Caption becomes
	// Hud/Caption.
	EXPECT_EQ(&Style->GetWidgetStyle<FTextBlockStyle>(TEXT("Hud/Caption")), &Nested->TextStyle);
	EXPECT_EQ(Style->GetWidgetStyle<FTextBlockStyle>(TEXT("InCode")).Font.Size, 8);
	EXPECT_EQ(&Style->GetWidgetStyle<FTextBlockStyle>(TEXT("Missing")), &FTextBlockStyle::GetDefault());
	// The name exists but holds a text style, so the requested type's default comes back.
	EXPECT_EQ(&Style->GetWidgetStyle<FTableRowStyle>(TEXT("DefaultMenuText")), &FTableRowStyle::GetDefault());
	// Five lookups, one of them for a missing name, caused a single scan.
	EXPECT_EQ(Provider->AskedFor, (TArray<FString>{TEXT("/Game/UI/Styles")}));
}

TEST_F(GameResourcesTest, KeepsItsStyleAssetsAliveWhileItLives)
{
	const TWeakObjectPtr<UTestTextStyleAsset> Asset = AddAsset(TEXT("/Game/UI/Styles/Kept"), 12);
	TSharedPtr<FSlateGameResources> Style =
	    FSlateGameResources::New(TEXT("GameResourcesTestStyle"), TEXT("/Game/UI/Styles"), TEXT("/Game/UI/Styles"));
	// This lookup makes the style load its assets, so it must come before the provider's list is
	// emptied.
	ASSERT_TRUE(Style->HasWidgetStyle<FTextBlockStyle>(TEXT("Kept")));
	// Leaves the style as the holder under test.
	Provider->Assets.Empty();

	CollectGarbage();
	EXPECT_TRUE(Asset.IsValid());
	Style.Reset();
	CollectGarbage();
	EXPECT_FALSE(Asset.IsValid());
}

TEST_F(GameResourcesTest, WithoutAProviderOnlyWhatIsSetInCodeIsServed)
{
	FSlateGameResources::SetAssetProvider(nullptr);
	// Still goes on the fixture's provider, which the style can no longer reach.
	AddAsset(TEXT("/Game/UI/Styles/Unlisted"), 12);
	const TSharedRef<FSlateGameResources> Style = FSlateGameResources::New(TEXT("GameResourcesTestStyle"), TEXT("/Game/UI/Styles"));
	EXPECT_FALSE(Style->HasWidgetStyle<FTextBlockStyle>(TEXT("Unlisted")));
	EXPECT_FALSE(Style->HasWidgetStyle<FTextBlockStyle>(TEXT("/Game/UI/Styles/Unlisted")));
}
} // namespace
