/*
 * Checks the vehicle style when its assets come from text files on disk, first the game's own
 * content and then damaged files in a temporary directory. UseAssetFilesOf rebuilds the style from
 * a given directory, and the lookups that follow see only that set. A style reference taken before
 * the rebuild must not be used after it.
 */
#include "Engine/StyleAssetFiles.h"
#include "HAL/FileManager.h"
#include "MenuWidgetTestFixture.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

#include <filesystem>

class VehicleStyleContentTest : public MenuTest
{
protected:
	// The order matters: Initialize keeps a set that already exists, so the old one is shut down
	// first, and the provider must be in place before the new set is built.
	void UseAssetFilesOf(const FString& ContentDir)
	{
		FVehicleStyle::Shutdown();
		FSlateGameResources::SetAssetProvider(MakeStyleAssetFileProvider(ContentDir));
		FVehicleStyle::Initialize();
	}
};

TEST_F(VehicleStyleContentTest, TheShippedStyleAssetsGiveReadableEntriesAndSilentSounds)
{
	UseAssetFilesOf(FPaths::GameContentDir());
	const ISlateStyle& Style = FVehicleStyle::Get();
	// A missing entry would make GetWidgetStyle hand out the type's default, so without these
	// assertions the checks below could measure defaults.
	ASSERT_TRUE(Style.HasWidgetStyle<FVehicleMenuStyle>(TEXT("DefaultVehicleMenuStyle")));
	ASSERT_TRUE(Style.HasWidgetStyle<FVehicleMenuItemStyle>(TEXT("DefaultVehicleMenuItemStyle")));
	ASSERT_TRUE(Style.HasWidgetStyle<FVehicleMenuSoundsStyle>(TEXT("DefaultVehicleMenuSoundsStyle")));

	const FVehicleMenuItemStyle& Item = Style.GetWidgetStyle<FVehicleMenuItemStyle>(TEXT("DefaultVehicleMenuItemStyle"));
	// Brightness is judged by the sum of red, green and blue. For a bar of 0.1 in each channel,
	// sum 0.3, the caption's sum must be above 1.3.
	const FLinearColor Background = Item.BackgroundBrush.TintColor.GetSpecifiedColor();
	const FLinearColor Highlight = Item.HighlightBrush.TintColor.GetSpecifiedColor();
	const FLinearColor Text = Item.ControlsListTableRowStyle.TextColor.GetSpecifiedColor();
	const FLinearColor Selected = Item.ControlsListTableRowStyle.SelectedTextColor.GetSpecifiedColor();
	// Captions stand out from the bar they are drawn on, and the highlight from the bar.
	EXPECT_GT(Text.R + Text.G + Text.B, Background.R + Background.G + Background.B + 1.0f);
	EXPECT_GT(Selected.R + Selected.G + Selected.B, Highlight.R + Highlight.G + Highlight.B);
	// Only red is compared, so a highlight that differs from the bar in green or blue alone does
	// not pass.
	EXPECT_GT(Highlight.R, Background.R + 0.5f);
	EXPECT_EQ(Item.BackgroundBrush.ImageSize, FVector2D(374.0f, 23.0f));

	EXPECT_EQ(Style.GetWidgetStyle<FVehicleMenuStyle>(TEXT("DefaultVehicleMenuStyle")).MenuEnterSound.GetResourceObject(), nullptr);
	EXPECT_EQ(Style.GetWidgetStyle<FVehicleMenuSoundsStyle>(TEXT("DefaultVehicleMenuSoundsStyle")).StartGameSound.GetResourceObject(),
	          nullptr);
}

TEST_F(VehicleStyleContentTest, ADamagedStyleAssetFileKeepsWhatItCouldRead)
{
	const FString ContentDir = FString(testing::TempDir().c_str()) / TEXT("VehicleStyleContent");
	const FString Folder = ContentDir / TEXT("UI/Styles");
	std::filesystem::create_directories(*Folder);
	// The unknown property stands before the good one, so the brush colour is reached only if
	// reading goes on past the bad line.
	ASSERT_TRUE(FFileHelper::SaveStringToFile(
	    FString(TEXT("Begin Object Class=/Script/Dunekart.VehicleMenuItemWidgetStyle Name=DefaultVehicleMenuItemStyle\n"
	                 "\tNoSuchProperty=1\n"
	                 "\tMenuItemStyle=(BackgroundBrush=(TintColor=(SpecifiedColor=(R=0,G=1,B=0,A=1))))\n"
	                 "End Object\n")),
	    *(Folder / TEXT("DefaultVehicleMenuItemStyle.uasset.txt"))));
	// This file names a class that does not exist, so it yields no entry at all.
	ASSERT_TRUE(FFileHelper::SaveStringToFile(
	    FString(TEXT("Begin Object Class=/Script/Dunekart.NoSuchStyle Name=DefaultVehicleMenuStyle\nEnd Object\n")),
	    *(Folder / TEXT("DefaultVehicleMenuStyle.uasset.txt"))));

	UseAssetFilesOf(ContentDir);
	const ISlateStyle& Style = FVehicleStyle::Get();
	ASSERT_TRUE(Style.HasWidgetStyle<FVehicleMenuItemStyle>(TEXT("DefaultVehicleMenuItemStyle")));
	EXPECT_EQ(
	    Style.GetWidgetStyle<FVehicleMenuItemStyle>(TEXT("DefaultVehicleMenuItemStyle")).BackgroundBrush.TintColor.GetSpecifiedColor(),
	    FLinearColor(0.0f, 1.0f, 0.0f, 1.0f));
	EXPECT_FALSE(Style.HasWidgetStyle<FVehicleMenuStyle>(TEXT("DefaultVehicleMenuStyle")));
	// The addresses are compared: the fallback is the shared default object itself, not a copy
	// with equal values.
	EXPECT_EQ(&Style.GetWidgetStyle<FVehicleMenuStyle>(TEXT("DefaultVehicleMenuStyle")), &FVehicleMenuStyle::GetDefault());
}
