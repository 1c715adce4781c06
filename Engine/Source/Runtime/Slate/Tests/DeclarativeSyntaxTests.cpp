/*
 * Builds a menu with the declarative syntax and checks that its bindings stay live after
 * construction. Captions, clicks and visibility are delegates back into the menu, so a test
 * changes the menu's fields, runs a frame or sends a press, and then reads the drawn text or the
 * recorded clicks. The fixture builds the menu and draws it once before each test body.
 */
#include "SlateTestFixture.h"

namespace
{
// A small menu built the way the game's menus are: entries whose click and caption are bound to the menu with the
// entry's index as payload, a text style looked up in a style set, a visibility bound to the menu.
class SEntry : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SEntry) {}
	SLATE_EVENT(FOnClicked, OnClicked)
	SLATE_ATTRIBUTE(FString, Text)
	SLATE_ARGUMENT(TOptional<float>, InactiveTextAlpha)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs, const ISlateStyle& Style)
	{
		OnClicked = InArgs._OnClicked;
		// An entry that sets no alpha gets 1.0; the PREVIEW entry passes 0.3.
		InactiveTextAlpha = InArgs._InactiveTextAlpha.Get(1.0f);
		ChildSlot.HAlign(HAlign_Fill)
		    .VAlign(VAlign_Fill)[SNew(SBox).WidthOverride(200.0f).HeightOverride(
		        20.0f)[SNew(STextBlock).TextStyle(Style, TEXT("Menu.Text")).Text(InArgs._Text)]];
	}

	FReply OnMouseButtonDown(const FGeometry&, const FPointerEvent&) override
	{
		// An entry without a handler still takes the press, so a click on PREVIEW is reported as
		// handled but records nothing.
		return OnClicked.IsBound() ? OnClicked.Execute() : FReply::Handled();
	}

	float InactiveTextAlpha = 0.0f;

private:
	FOnClicked OnClicked;
};

class SMenu : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SMenu) {}
	SLATE_END_ARGS()

	void Construct(const FArguments&, const ISlateStyle& Style)
	{
		Visibility.Bind(this, &SMenu::GetSlateVisibility);
		ChildSlot[SAssignNew(Column, SVerticalBox)];
		for (int32 Index = 0; Index < Captions.Num(); ++Index)
		{
			// Each entry keeps its index for good, so Captions must not become shorter than it was
			// here, or GetItemText would read past its end.
			Column->AddSlot().AutoHeight().HAlign(
			    HAlign_Left)[SNew(SEntry, Style).OnClicked(this, &SMenu::ButtonClicked, Index).Text(this, &SMenu::GetItemText, Index)];
		}
		Column->AddSlot().AutoHeight()[SNew(SEntry, Style).Text(TEXT("PREVIEW")).InactiveTextAlpha(0.3f)];
	}

	// Lets the focus asked for in ButtonClicked land on the menu itself.
	bool SupportsKeyboardFocus() const override { return true; }
	FReply ButtonClicked(int32 Index)
	{
		Clicked.Add(Index);
		return FReply::Handled().SetKeyboardFocus(SharedThis(this), EKeyboardFocusCause::SetDirectly);
	}
	FString GetItemText(int32 Index) const { return Captions[Index]; }
	EVisibility GetSlateVisibility() const { return bConsoleOpen ? EVisibility::HitTestInvisible : EVisibility::Visible; }

	// Filled by its initialiser, before Construct loops over it to make the entries.
	TArray<FString> Captions = {TEXT("PLAY SOLO"), TEXT("HOST"), TEXT("QUIT")};
	TArray<int32> Clicked;
	bool bConsoleOpen = false;
	TSharedPtr<SVerticalBox> Column;
};

class DeclarativeSyntaxTest : public SlateTest
{
protected:
	void SetUp() override
	{
		SlateTest::SetUp();
		FTextBlockStyle Text;
		Text.SetFont(FName(TEXT("UI_Vehicle_Font")), 20);
		// Has to be set before the menu is made, because the entries look up Menu.Text while they
		// are constructed.
		Style.Set(TEXT("Menu.Text"), Text);
		Menu = SNew(SMenu, Style);
		App().AddViewportWidgetContent(Menu.ToSharedRef());
		Frame();
	}
	void TearDown() override
	{
		// Lets go of the fixture's reference to the menu before the base tears down.
		Menu.Reset();
		SlateTest::TearDown();
	}

	TArray<FString> Captions() const
	{
		TArray<FString> Result;
		for (const FSlateDrawElement& Element : App().GetDrawElements().GetDrawElements())
		{
			if (Element.ElementType == FSlateDrawElement::ET_Text)
			{
				Result.Add(Element.Text);
				EXPECT_EQ(Element.Font, FSlateFontInfo(FName(TEXT("UI_Vehicle_Font")), 20));
			}
		}
		return Result;
	}

	FSlateStyleSet Style = FSlateStyleSet(TEXT("DeclarativeSyntaxTestStyle"));
	TSharedPtr<SMenu> Menu;
};

TEST_F(DeclarativeSyntaxTest, BoundCaptionsReadTheMenuWithTheirPayload)
{
	EXPECT_EQ(Captions(), (TArray<FString>{TEXT("PLAY SOLO"), TEXT("HOST"), TEXT("QUIT"), TEXT("PREVIEW")}));
	// Only the array changes; the new caption can reach the screen only if the bound getter is
	// read again.
	Menu->Captions[1] = TEXT("JOIN");
	Frame();
	EXPECT_EQ(Captions(), (TArray<FString>{TEXT("PLAY SOLO"), TEXT("JOIN"), TEXT("QUIT"), TEXT("PREVIEW")}));
}

TEST_F(DeclarativeSyntaxTest, ClicksRunTheBoundHandlerWithTheEntrysIndexAndApplyItsReply)
{
	// Entries are 20 high, so y 30 falls in entry 1 (20 to 40), y 50 in entry 2 and y 70 in
	// PREVIEW, which has no handler. That gives the recorded clicks 1 and 2.
	EXPECT_TRUE(App().ProcessMouseButtonDownEvent(MouseAt(FVector2D(10.0f, 30.0f))));
	EXPECT_TRUE(App().ProcessMouseButtonDownEvent(MouseAt(FVector2D(10.0f, 50.0f))));
	EXPECT_TRUE(App().ProcessMouseButtonDownEvent(MouseAt(FVector2D(10.0f, 70.0f))));
	EXPECT_EQ(Menu->Clicked, (TArray<int32>{1, 2}));
	EXPECT_TRUE(Menu->HasKeyboardFocus());
}

TEST_F(DeclarativeSyntaxTest, ABoundVisibilityLetsClicksThroughWhileHitTestInvisible)
{
	Menu->bConsoleOpen = true;
	Frame();
	// All four captions are still drawn in this state; just the hit test skips the menu.
	EXPECT_EQ(Captions().Num(), 4);
	App().ProcessMouseButtonDownEvent(MouseAt(FVector2D(10.0f, 30.0f)));
	EXPECT_EQ(Menu->Clicked.Num(), 0);
}
} // namespace
