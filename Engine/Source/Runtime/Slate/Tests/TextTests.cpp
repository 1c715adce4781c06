/*
 * Checks how text blocks measure themselves, which text elements they paint, and where. The tests
 * add text blocks to the viewport, run a frame, and then read desired sizes from the widgets or
 * the text elements from the draw list in paint order. A bound text is read again by the next
 * frame, so a changed caption needs another Frame before it shows.
 */
#include "SlateTestFixture.h"

namespace
{
class FCaption : public TSharedFromThis<FCaption>
{
public:
	FString GetText() const { return Text; }
	FString Text = TEXT("PLAY SOLO");
};

class TextTest : public SlateTest
{
protected:
	// Collects the text elements in paint order. The pointers lead into the application's own draw
	// elements, so the tests call this again after a further Frame and do not keep an older
	// result.
	static TArray<const FSlateDrawElement*> Texts()
	{
		TArray<const FSlateDrawElement*> Result;
		for (const FSlateDrawElement& Element : App().GetDrawElements().GetDrawElements())
		{
			if (Element.ElementType == FSlateDrawElement::ET_Text)
			{
				Result.Add(&Element);
			}
		}
		return Result;
	}
};

TEST_F(TextTest, MeasuresItsTextWithTheFontService)
{
	TSharedPtr<STextBlock> Short;
	TSharedPtr<STextBlock> Long;
	TSharedPtr<STextBlock> Large;
	App().AddViewportWidgetContent(
	    SNew(SVerticalBox) + SVerticalBox::Slot().AutoHeight()[SAssignNew(Short, STextBlock).Text(TEXT("PLAY"))] +
	    SVerticalBox::Slot().AutoHeight()[SAssignNew(Long, STextBlock).Text(TEXT("PLAY SOLO"))] +
	    SVerticalBox::Slot().AutoHeight()[SAssignNew(Large, STextBlock).Text(TEXT("PLAY")).Font(FSlateFontInfo(FName(NAME_None), 48))]);
	Frame();
	// Sizes are compared with each other and with zero, not with exact numbers, which depend on
	// the font. More letters must widen the text without making it taller, and a larger font must
	// make it taller.
	EXPECT_GT(Short->GetDesiredSize().X, 0.0f);
	EXPECT_GT(Short->GetDesiredSize().Y, 0.0f);
	EXPECT_GT(Long->GetDesiredSize().X, Short->GetDesiredSize().X);
	EXPECT_EQ(Long->GetDesiredSize().Y, Short->GetDesiredSize().Y);
	EXPECT_GT(Large->GetDesiredSize().Y, Short->GetDesiredSize().Y);
}

TEST_F(TextTest, DrawsTheStylesShadowFirstAndLetsGivenValuesReplaceTheStyles)
{
	FTextBlockStyle Style;
	Style.SetFont(FName(NAME_None), 20)
	    .SetColorAndOpacity(FLinearColor::White)
	    .SetShadowOffset(FVector2D(-1.0f, 1.0f))
	    .SetShadowColorAndOpacity(FLinearColor::Black);
	App().AddViewportWidgetContent(SNew(SBorder).BorderImage(nullptr).Padding(0.0f).ColorAndOpacity(
	    FLinearColor(1.0f, 1.0f, 1.0f, 0.5f))[SNew(STextBlock)
	                                              .TextStyle(&Style)
	                                              .Text(FText::FromString(TEXT("GO")))
	                                              .ColorAndOpacity(FLinearColor(1.0f, 0.0f, 0.0f, 0.8f))
	                                              .Font(FSlateFontInfo(FName(TEXT("UI_Vehicle_Font")), 32))]);
	Frame();
	const TArray<const FSlateDrawElement*> Elements = Texts();
	// One text block paints two elements here, the shadow and then the text; the indexing below
	// needs both.
	ASSERT_EQ(Elements.Num(), 2);
	const FSlateDrawElement& Shadow = *Elements[0];
	const FSlateDrawElement& Text = *Elements[1];
	EXPECT_EQ(Text.Text, TEXT("GO"));
	EXPECT_EQ(Text.Font, FSlateFontInfo(FName(TEXT("UI_Vehicle_Font")), 32));
	// The block's alpha of 0.8 is multiplied by the border's 0.5, giving 0.4. The red comes from
	// the block and not from the style's white.
	EXPECT_TRUE(Text.Tint.Equals(FLinearColor(1.0f, 0.0f, 0.0f, 0.4f)));
	EXPECT_EQ(Shadow.Position, Text.Position + FVector2D(-1.0f, 1.0f));
	// The shadow fades with its text: the style's opaque black is multiplied by the text's 0.8 and
	// the border's 0.5, which is again 0.4.
	EXPECT_TRUE(Shadow.Tint.Equals(FLinearColor(0.0f, 0.0f, 0.0f, 0.4f)));
	EXPECT_LT(Shadow.LayerId, Text.LayerId);
}

TEST_F(TextTest, ABoundTextChangesAtTheNextFrame)
{
	const TSharedRef<FCaption> Caption = MakeShared<FCaption>();
	App().AddViewportWidgetContent(SNew(STextBlock).Text(&Caption.Get(), &FCaption::GetText));
	Frame();
	ASSERT_EQ(Texts().Num(), 1);
	EXPECT_EQ(Texts()[0]->Text, TEXT("PLAY SOLO"));
	Caption->Text = TEXT("QUIT");
	Frame();
	EXPECT_EQ(Texts()[0]->Text, TEXT("QUIT"));
	// An empty text paints no element at all, rather than an element with an empty string.
	Caption->Text.Empty();
	Frame();
	EXPECT_EQ(Texts().Num(), 0);
}

TEST_F(TextTest, JustificationPlacesTheTextInAWiderBox)
{
	TSharedPtr<STextBlock> Left;
	TSharedPtr<STextBlock> Center;
	TSharedPtr<STextBlock> Right;
	App().AddViewportWidgetContent(
	    SNew(SVerticalBox) + SVerticalBox::Slot().AutoHeight()[SAssignNew(Left, STextBlock).Text(TEXT("A"))] +
	    SVerticalBox::Slot().AutoHeight()[SAssignNew(Center, STextBlock).Text(TEXT("B")).Justification(ETextJustify::Center)] +
	    SVerticalBox::Slot().AutoHeight()[SAssignNew(Right, STextBlock).Text(TEXT("C")).Justification(ETextJustify::Right)]);
	Frame();
	const TArray<const FSlateDrawElement*> Elements = Texts();
	ASSERT_EQ(Elements.Num(), 3);
	EXPECT_EQ(Elements[0]->Position.X, 0.0f);
	// The slots stretch their blocks to the full 800, which leaves room to justify in. The free
	// width is 800 less the text's own width: half of it lies before centred text, and the whole
	// of it before right-justified text.
	EXPECT_FLOAT_EQ(Elements[1]->Position.X, (800.0f - Center->GetDesiredSize().X) * 0.5f);
	EXPECT_FLOAT_EQ(Elements[2]->Position.X, 800.0f - Right->GetDesiredSize().X);
}
} // namespace
