/*
 * Checks style sets, the registry of sets, the core style and the style value types. Lookups that
 * fail are expected to return a usable default and log a warning, so FWarningCapture listens on
 * the global log for as long as it is in scope, and tests create it just before the calls whose
 * warnings they count. The registry is static state that refers to the sets by address, so the
 * registry tests unregister their local sets before these go out of scope.
 */
#include "Brushes/SlateColorBrush.h"
#include "Misc/OutputDevice.h"
#include "Styling/CoreStyle.h"
#include "Styling/SlateStyle.h"
#include "Styling/SlateStyleRegistry.h"
#include "Styling/SlateTypes.h"
#include "Styling/WidgetStyle.h"

#include <gtest/gtest.h>

namespace
{
// Registers itself with the global log on construction and leaves it on destruction, so the log
// does not keep a pointer to a dead object.
class FWarningCapture : public FOutputDevice
{
public:
	FWarningCapture() { GLog->AddOutputDevice(this); }
	~FWarningCapture() override { GLog->RemoveOutputDevice(this); }

	void Serialize(const TCHAR* Message, ELogVerbosity::Type Verbosity, const FName& Category) override
	{
		// Lower verbosity values are more severe, so errors pass this test as well as warnings.
		if (Verbosity <= ELogVerbosity::Warning)
		{
			Lines.Add(Category.ToString() + TEXT(": ") + Message);
		}
	}

	TArray<FString> Lines;
};

TEST(StyleSet, AMissingWidgetStyleFallsBackToTheTypesDefaultWithAWarning)
{
	const FSlateStyleSet Style(TEXT("TestStyle"));
	FWarningCapture Capture;
	// The same address as the type's default means that the shared default object is returned, not
	// a copy of it.
	EXPECT_EQ(&Style.GetWidgetStyle<FTextBlockStyle>(TEXT("Missing")), &FTextBlockStyle::GetDefault());
	ASSERT_EQ(Capture.Lines.Num(), 1);
	EXPECT_EQ(Capture.Lines[0],
	          TEXT("LogSlateStyle: Unable to find Slate Widget Style 'Missing'. Using FTextBlockStyle defaults instead."));
	EXPECT_FALSE(Style.HasWidgetStyle<FTextBlockStyle>(TEXT("Missing")));
	// Still one line: asking whether a style exists does not warn.
	EXPECT_EQ(Capture.Lines.Num(), 1);
}

TEST(StyleSet, ServesACopyOfWhatWasSetUnderItsNameAndType)
{
	FSlateStyleSet Style(TEXT("TestStyle"));
	FTextBlockStyle Text;
	Text.SetFont(FSlateFontInfo(FString(TEXT("Fonts/Test.ttf")), 20)).SetShadowOffset(FVector2D(-1.0f, 1.0f));
	Style.Set(TEXT("Menu.Text"), Text);
	// Changes the local after it was set; the checks below expect the old font, which proves that
	// the set holds a copy.
	Text.SetFont(FName(TEXT("Changed")), 8);

	// The name and the suffix are joined, so this asks for Menu.Text.
	ASSERT_TRUE(Style.HasWidgetStyle<FTextBlockStyle>(TEXT("Menu"), ".Text"));
	const FTextBlockStyle& Found = Style.GetWidgetStyle<FTextBlockStyle>(TEXT("Menu.Text"));
	EXPECT_EQ(Found.Font, FSlateFontInfo(FString(TEXT("Fonts/Test.ttf")), 20));
	EXPECT_EQ(Found.ShadowOffset, FVector2D(-1.0f, 1.0f));
	EXPECT_EQ(Found.GetTypeName(), FName(TEXT("FTextBlockStyle")));

	FWarningCapture Capture;
	// Here the name is found but the type differs. The result is again the requested type's
	// default, with a different message from that for a missing name.
	EXPECT_EQ(&Style.GetWidgetStyle<FTableRowStyle>(TEXT("Menu.Text")), &FTableRowStyle::GetDefault());
	ASSERT_EQ(Capture.Lines.Num(), 1);
	EXPECT_TRUE(Capture.Lines[0].Contains(TEXT("is not of the desired type")));
}

TEST(StyleSet, OwnsItsBrushesAndFallsBackToItsDefaultBrush)
{
	FSlateStyleSet Style(TEXT("TestStyle"));
	// Set takes over this pointer, so the test does not delete it.
	FSlateBrush* Red = new FSlateColorBrush(FLinearColor::Red);
	Style.Set(TEXT("Red"), Red);
	EXPECT_EQ(Style.GetBrush(TEXT("Red")), Red);
	// The optional lookup returns the fallback passed by the caller, not the set's default brush.
	EXPECT_EQ(Style.GetOptionalBrush(TEXT("Missing"), nullptr, Red), Red);

	FWarningCapture Capture;
	const FSlateBrush* Missing = Style.GetBrush(TEXT("Missing"));
	ASSERT_NE(Missing, nullptr);
	EXPECT_EQ(Missing, Style.GetDefaultBrush());
	// The default brush is a real object that draws nothing, so callers can use the result without
	// a null check.
	EXPECT_EQ(Missing->DrawAs, ESlateBrushDrawType::NoDrawType);
	EXPECT_EQ(Style.GetSound(TEXT("Missing")).GetResourceObject(), nullptr);
	// One warning for the missing brush and one for the missing sound; fetching the default brush
	// adds none.
	EXPECT_EQ(Capture.Lines.Num(), 2);
}

TEST(StyleSet, JoinsRelativeFileNamesToItsContentRoot)
{
	FSlateStyleSet Style(TEXT("TestStyle"));
	Style.SetContentRoot(TEXT("/Game/UI"));
	// The separator between root and name is supplied by the set, while the extension is appended
	// as it is.
	EXPECT_EQ(Style.RootToContentDir(TEXT("Images/Button"), TEXT(".png")), TEXT("/Game/UI/Images/Button.png"));
}

TEST(StyleRegistry, RegistersAndUnregistersByStyleOrByName)
{
	const FSlateStyleSet First(TEXT("RegistryTestFirst"));
	const FSlateStyleSet Second(TEXT("RegistryTestSecond"));
	FSlateStyleRegistry::RegisterSlateStyle(First);
	FSlateStyleRegistry::RegisterSlateStyle(Second);
	EXPECT_EQ(FSlateStyleRegistry::FindSlateStyle(TEXT("RegistryTestFirst")), &First);
	EXPECT_EQ(FSlateStyleRegistry::FindSlateStyle(TEXT("RegistryTestSecond")), &Second);

	EXPECT_TRUE(FSlateStyleRegistry::UnRegisterSlateStyle(FName(TEXT("RegistryTestFirst"))));
	// A second removal of the same name reports false and does not fail.
	EXPECT_FALSE(FSlateStyleRegistry::UnRegisterSlateStyle(FName(TEXT("RegistryTestFirst"))));
	EXPECT_EQ(FSlateStyleRegistry::FindSlateStyle(TEXT("RegistryTestFirst")), nullptr);

	// The overload that takes the set itself; it also has to run before Second is destroyed.
	FSlateStyleRegistry::UnRegisterSlateStyle(Second);
	EXPECT_EQ(FSlateStyleRegistry::FindSlateStyle(TEXT("RegistryTestSecond")), nullptr);
}

TEST(StyleRegistryDeathTest, RefusesASecondSetOfTheSameName)
{
	const FSlateStyleSet First(TEXT("RegistryTestTwice"));
	const FSlateStyleSet Second(TEXT("RegistryTestTwice"));
	FSlateStyleRegistry::RegisterSlateStyle(First);
	// The death check runs its statement in a child process, so this process still has just First
	// registered and can unregister it afterwards.
	EXPECT_DEATH(FSlateStyleRegistry::RegisterSlateStyle(Second), "registered already");
	FSlateStyleRegistry::UnRegisterSlateStyle(First);
}

TEST(CoreStyle, HoldsWhatTheStockWidgetsUse)
{
	const ISlateStyle& Core = FCoreStyle::Get();
	EXPECT_EQ(Core.GetStyleSetName(), FName(TEXT("CoreStyle")));
	// Both brushes must exist, but NoBorder draws nothing while Border must draw something.
	EXPECT_EQ(Core.GetBrush(TEXT("NoBorder"))->DrawAs, ESlateBrushDrawType::NoDrawType);
	EXPECT_NE(Core.GetBrush(TEXT("Border"))->DrawAs, ESlateBrushDrawType::NoDrawType);
	EXPECT_TRUE(Core.HasWidgetStyle<FTextBlockStyle>(TEXT("NormalText")));
	EXPECT_TRUE(Core.HasWidgetStyle<FTableRowStyle>(TEXT("TableView.Row")));
}

TEST(TableRowStyle, ListsItsBrushesInDeclarationOrder)
{
	const FTableRowStyle Row;
	TArray<const FSlateBrush*> Brushes;
	Row.GetResources(Brushes);
	// The addresses of the row's own nine members. Array equality also compares order, so moving
	// an entry in GetResources fails the test.
	const TArray<const FSlateBrush*> Expected = {&Row.SelectorFocusedBrush,
	                                             &Row.ActiveHoveredBrush,
	                                             &Row.ActiveBrush,
	                                             &Row.InactiveHoveredBrush,
	                                             &Row.InactiveBrush,
	                                             &Row.EvenRowBackgroundHoveredBrush,
	                                             &Row.EvenRowBackgroundBrush,
	                                             &Row.OddRowBackgroundHoveredBrush,
	                                             &Row.OddRowBackgroundBrush};
	EXPECT_EQ(Brushes, Expected);
}

TEST(SlateColor, ResolvesSpecifiedLinkedAndForegroundColours)
{
	FWidgetStyle WidgetStyle;
	// Red stands for the inherited foreground, so a result of red shows that the colour came from
	// the widget style.
	WidgetStyle.SetForegroundColor(FLinearColor::Red);

	const FSlateColor Specified(FLinearColor::Green);
	EXPECT_TRUE(Specified.IsColorSpecified());
	EXPECT_EQ(Specified.GetColor(WidgetStyle), FLinearColor::Green);

	const FSlateColor Foreground = FSlateColor::UseForeground();
	EXPECT_FALSE(Foreground.IsColorSpecified());
	EXPECT_EQ(Foreground.GetColor(WidgetStyle), FLinearColor::Red);

	const TSharedRef<FLinearColor> Shared = MakeShared<FLinearColor>(FLinearColor::Blue);
	// A linked colour keeps the shared pointer, so the change to yellow after its construction
	// must show through. It counts as specified because it does not depend on the widget style.
	const FSlateColor Linked(Shared);
	*Shared = FLinearColor::Yellow;
	EXPECT_TRUE(Linked.IsColorSpecified());
	EXPECT_EQ(Linked.GetSpecifiedColor(), FLinearColor::Yellow);
	EXPECT_EQ(Linked.GetColor(WidgetStyle), FLinearColor::Yellow);
}
} // namespace
