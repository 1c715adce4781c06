#include "Styling/CoreStyle.h"

#include "Brushes/SlateColorBrush.h"
#include "Brushes/SlateNoResource.h"
#include "Styling/SlateStyle.h"
#include "Styling/SlateTypes.h"

#include <memory>

namespace
{
std::unique_ptr<FSlateStyleSet> MakeCoreStyle()
{
	auto Style = std::make_unique<FSlateStyleSet>(FName(TEXT("CoreStyle")));
	Style->Set(TEXT("NoBorder"), new FSlateNoResource());
	Style->Set(TEXT("NoBrush"), new FSlateNoResource());
	Style->Set(TEXT("WhiteBrush"), new FSlateColorBrush(FLinearColor::White));
	Style->Set(TEXT("Border"), new FSlateColorBrush(FLinearColor(0.02f, 0.02f, 0.02f, 0.8f)));
	Style->Set(TEXT("Throbber.Chunk"), new FSlateColorBrush(FLinearColor::White));

	const FSlateFontInfo NormalFont(FName(TEXT("Roboto")), 12);
	Style->Set(TEXT("NormalFont"), NormalFont);
	Style->Set(TEXT("NormalText"), FTextBlockStyle().SetFont(NormalFont).SetColorAndOpacity(FLinearColor::White));
	Style->Set(TEXT("TableView.Row"), FTableRowStyle());
	return Style;
}
} // namespace

const ISlateStyle& FCoreStyle::Get()
{
	static const std::unique_ptr<FSlateStyleSet> Instance = MakeCoreStyle();
	return *Instance;
}
