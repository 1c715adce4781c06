/*
 * Checks the life of the registered style set and the entries it serves. The tests build on the
 * MenuTest fixture, which has already initialized the style from the assets of its Provider: menu,
 * item and sounds, in that order. Where a test must show that the very same set or record is
 * handed out, it compares addresses and not values. Tests that shut the style down or rebuild it
 * fetch it again afterwards.
 */
#include "MenuWidgetTestFixture.h"
#include "Misc/OutputDevice.h"
#include "Misc/Paths.h"
#include "Styling/SlateTypes.h"

struct FVehicleStyleTestAccess
{
	// Returns a copy of the shared pointer, so a caller that keeps it becomes a second holder and
	// the style's own pointer is no longer unique.
	static TSharedPtr<FSlateStyleSet> Share() { return FVehicleStyle::VehicleStyleInstance; }
};

namespace
{
// Collects error lines for as long as it is in scope. The destructor takes it off the log again,
// so GLog keeps no pointer to a dead object.
class FErrorCapture : public FOutputDevice
{
public:
	FErrorCapture() { GLog->AddOutputDevice(this); }
	~FErrorCapture() override { GLog->RemoveOutputDevice(this); }

	void Serialize(const TCHAR* Message, ELogVerbosity::Type Verbosity, const FName&) override
	{
		// More severe levels have lower values, so errors and fatal lines pass and warnings do
		// not.
		if (Verbosity <= ELogVerbosity::Error)
		{
			Lines.Add(Message);
		}
	}

	TArray<FString> Lines;
};
} // namespace

using VehicleStyleTest = MenuTest;

TEST_F(VehicleStyleTest, IsRegisteredOnceUnderItsNameAndASecondInitializeKeepsIt)
{
	const ISlateStyle* First = FSlateStyleRegistry::FindSlateStyle(TEXT("VehicleStyle"));
	ASSERT_NE(First, nullptr);
	EXPECT_EQ(First, &FVehicleStyle::Get());

	// A second call must leave the existing set alone; rebuilding it would invalidate references
	// handed out earlier.
	FVehicleStyle::Initialize();
	EXPECT_EQ(FSlateStyleRegistry::FindSlateStyle(TEXT("VehicleStyle")), First);
	EXPECT_EQ(&FVehicleStyle::Get(), First);
	EXPECT_EQ(FVehicleStyle::GetStyleSetName(), FName(TEXT("VehicleStyle")));
	EXPECT_EQ(FVehicleStyle::GetStyleSetName(), FVehicleStyle::GetStyleSetName());
}

TEST_F(VehicleStyleTest, ShutdownWhileAnotherHolderSharesTheSetReportsItAndStillLetsGo)
{
	TSharedPtr<FSlateStyleSet> Holder = FVehicleStyleTestAccess::Share();
	{
		// The capture covers the shutdown alone, so errors logged by the later steps cannot change
		// the count.
		FErrorCapture Capture;
		FVehicleStyle::Shutdown();
		ASSERT_EQ(Capture.Lines.Num(), 1);
		// The report quotes the failed condition, so renaming the member or rewording that check
		// changes the expected text.
		EXPECT_TRUE(Capture.Lines[0].Contains(TEXT("VehicleStyleInstance.IsUnique()"))) << *Capture.Lines[0];
	}
	EXPECT_EQ(FSlateStyleRegistry::FindSlateStyle(TEXT("VehicleStyle")), nullptr);
	EXPECT_FALSE(FVehicleStyleTestAccess::Share().IsValid());
	// Holder being the last owner proves that the style gave up its reference in spite of the
	// report.
	EXPECT_TRUE(Holder.IsUnique());

	FVehicleStyle::Initialize();
	// Holder keeps the old set alive, so the new one cannot be given the same address and the
	// inequality means something.
	EXPECT_NE(&FVehicleStyle::Get(), static_cast<const ISlateStyle*>(Holder.Get()));
	EXPECT_EQ(FSlateStyleRegistry::FindSlateStyle(TEXT("VehicleStyle")), &FVehicleStyle::Get());
}

TEST_F(VehicleStyleTest, MenuTextStyleIsRobotoBlackTwentyWhiteWithABlackShadowDownLeft)
{
	ASSERT_TRUE(FVehicleStyle::Get().HasWidgetStyle<FTextBlockStyle>(TEXT("Dunekart.MenuTextStyle")));
	const FTextBlockStyle& Text = FVehicleStyle::Get().GetWidgetStyle<FTextBlockStyle>(TEXT("Dunekart.MenuTextStyle"));
	EXPECT_EQ(Text.Font.FontName, FName(FPaths::GameContentDir() + TEXT("Slate/Fonts/Roboto-Black.ttf")));
	// The content directory already ends in a slash; another one in front of "Slate" would show up
	// here as a double slash.
	EXPECT_FALSE(Text.Font.FontName.ToString().Contains(TEXT("//")));
	EXPECT_EQ(Text.Font.Size, 20);
	EXPECT_TRUE(Text.ColorAndOpacity.IsColorSpecified());
	EXPECT_EQ(Text.ColorAndOpacity.GetSpecifiedColor(), FLinearColor::White);
	// Y grows downwards on screen, so (-1, 1) is one unit left and one unit down.
	EXPECT_EQ(Text.ShadowOffset, FVector2D(-1.0f, 1.0f));
	EXPECT_EQ(Text.ShadowColorAndOpacity, FLinearColor::Black);
}

TEST_F(VehicleStyleTest, ServesEachStyleAssetsRecordUnderTheAssetsName)
{
	const ISlateStyle& Style = FVehicleStyle::Get();
	const FVehicleMenuStyle& MenuStyle = Style.GetWidgetStyle<FVehicleMenuStyle>(TEXT("DefaultVehicleMenuStyle"));
	const FVehicleMenuItemStyle& ItemStyle = Style.GetWidgetStyle<FVehicleMenuItemStyle>(TEXT("DefaultVehicleMenuItemStyle"));
	const FVehicleMenuSoundsStyle& SoundsStyle = Style.GetWidgetStyle<FVehicleMenuSoundsStyle>(TEXT("DefaultVehicleMenuSoundsStyle"));

	// Equal addresses mean that the style serves the asset's own record and makes no copy of it.
	EXPECT_EQ(&MenuStyle, Provider->Assets[0].Asset->GetStyle());
	EXPECT_EQ(&ItemStyle, Provider->Assets[1].Asset->GetStyle());
	EXPECT_EQ(&SoundsStyle, Provider->Assets[2].Asset->GetStyle());
	EXPECT_EQ(MenuStyle.MenuEnterSound.GetResourceObject()->GetName(), TEXT("MenuEnter"));
	EXPECT_EQ(ItemStyle.HighlightBrush.TintColor.GetSpecifiedColor(), HighlightTint());
	EXPECT_EQ(SoundsStyle.MenuItemChangeSound.GetResourceObject()->GetName(), TEXT("ItemChange"));
}

TEST_F(VehicleStyleTest, RecordsAreNamedByTheirTypeNotByTheKeyTheyAreStoredUnder)
{
	const ISlateStyle& Style = FVehicleStyle::Get();
	// The type name is what tells records apart on lookup: the key is DefaultVehicleMenuStyle,
	// while the record calls itself FVehicleMenuStyle.
	EXPECT_EQ(Style.GetWidgetStyle<FVehicleMenuStyle>(TEXT("DefaultVehicleMenuStyle")).GetTypeName(), FName(TEXT("FVehicleMenuStyle")));
	EXPECT_EQ(Style.GetWidgetStyle<FVehicleMenuItemStyle>(TEXT("DefaultVehicleMenuItemStyle")).GetTypeName(),
	          FName(TEXT("FVehicleMenuItemStyle")));
	EXPECT_EQ(Style.GetWidgetStyle<FVehicleMenuSoundsStyle>(TEXT("DefaultVehicleMenuSoundsStyle")).GetTypeName(),
	          FName(TEXT("FVehicleMenuSoundsStyle")));
	// A record asked for under another type's key is not served as that type.
	EXPECT_FALSE(Style.HasWidgetStyle<FVehicleMenuSoundsStyle>(TEXT("DefaultVehicleMenuStyle")));
}

TEST_F(VehicleStyleTest, WithoutStyleAssetsEveryLookupGivesTheTypesDefaultWithSilentSounds)
{
	// The style is fetched only after this call, which changes what the set is built from.
	UseNoStyleAssets();
	const ISlateStyle& Style = FVehicleStyle::Get();
	EXPECT_EQ(&Style.GetWidgetStyle<FVehicleMenuStyle>(TEXT("DefaultVehicleMenuStyle")), &FVehicleMenuStyle::GetDefault());
	EXPECT_EQ(&Style.GetWidgetStyle<FVehicleMenuItemStyle>(TEXT("DefaultVehicleMenuItemStyle")), &FVehicleMenuItemStyle::GetDefault());
	const FVehicleMenuSoundsStyle& Sounds = Style.GetWidgetStyle<FVehicleMenuSoundsStyle>(TEXT("DefaultVehicleMenuSoundsStyle"));
	EXPECT_EQ(&Sounds, &FVehicleMenuSoundsStyle::GetDefault());
	for (const FSlateSound* Sound : {&Sounds.StartGameSound, &Sounds.ExitGameSound, &Sounds.AcceptChangesSound, &Sounds.DiscardChangesSound,
	                                 &Sounds.MenuItemChangeSound})
	{
		EXPECT_EQ(Sound->GetResourceObject(), nullptr);
	}
	const FVehicleMenuStyle& Menu = FVehicleMenuStyle::GetDefault();
	EXPECT_EQ(Menu.MenuEnterSound.GetResourceObject(), nullptr);
	EXPECT_EQ(Menu.MenuExitSound.GetResourceObject(), nullptr);
	EXPECT_EQ(FVehicleMenuItemStyle::GetDefault().BackgroundBrush, FSlateBrush());
	EXPECT_EQ(FVehicleMenuItemStyle::GetDefault().ControlsListTableRowStyle.TextColor, FTableRowStyle::GetDefault().TextColor);
	// The text style does not come from an asset, so it is there even when no assets are.
	EXPECT_TRUE(Style.HasWidgetStyle<FTextBlockStyle>(TEXT("Dunekart.MenuTextStyle")));
}

TEST(VehicleMenuItemStyle, ListsItsBrushesBackgroundFirstThenHighlightThenTheRowStyles)
{
	FVehicleMenuItemStyle Style;
	TArray<const FSlateBrush*> Brushes;
	Style.GetResources(Brushes);

	// The row brushes are listed from the same Style object, so their addresses can be compared
	// with the tail of the full list: row brush 0 is expected at index 2, row brush 1 at index 3.
	TArray<const FSlateBrush*> RowBrushes;
	Style.ControlsListTableRowStyle.GetResources(RowBrushes);
	ASSERT_EQ(Brushes.Num(), 2 + RowBrushes.Num());
	EXPECT_EQ(Brushes[0], &Style.BackgroundBrush);
	EXPECT_EQ(Brushes[1], &Style.HighlightBrush);
	for (int32 Index = 0; Index < RowBrushes.Num(); ++Index)
	{
		EXPECT_EQ(Brushes[2 + Index], RowBrushes[Index]);
	}

	// One array goes through both calls and stays empty only if neither adds a brush, so it never
	// holds pointers into the two temporaries.
	TArray<const FSlateBrush*> None;
	FVehicleMenuStyle().GetResources(None);
	FVehicleMenuSoundsStyle().GetResources(None);
	EXPECT_EQ(None.Num(), 0);
}
