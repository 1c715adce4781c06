#include "Styling/SlateStyle.h"

#include "Brushes/SlateNoResource.h"
#include "SlateGlobals.h"

FSlateStyleSet::FSlateStyleSet(const FName& InStyleSetName)
    : StyleSetName(InStyleSetName), DefaultBrush(std::make_unique<FSlateNoResource>())
{
}

FSlateStyleSet::~FSlateStyleSet() = default;

void FSlateStyleSet::GetResources(TArray<const FSlateBrush*>& OutResources) const
{
	for (const auto& Pair : BrushResources)
	{
		OutResources.Add(Pair.Value.get());
	}
	for (const auto& Pair : WidgetStyleValues)
	{
		Pair.Value->GetResources(OutResources);
	}
}

const FSlateBrush* FSlateStyleSet::GetBrush(const FName& PropertyName, const ANSICHAR* Specifier) const
{
	const FName StyleName = Join(PropertyName, Specifier);
	if (const std::unique_ptr<FSlateBrush>* Found = BrushResources.Find(StyleName))
	{
		return Found->get();
	}
	LogMissing(TEXT("brush"), StyleName);
	return GetDefaultBrush();
}

const FSlateBrush* FSlateStyleSet::GetOptionalBrush(const FName& PropertyName, const ANSICHAR* Specifier,
                                                    const FSlateBrush* const InDefaultBrush) const
{
	const std::unique_ptr<FSlateBrush>* Found = BrushResources.Find(Join(PropertyName, Specifier));
	return Found != nullptr ? Found->get() : InDefaultBrush;
}

const FSlateSound& FSlateStyleSet::GetSound(const FName& PropertyName, const ANSICHAR* Specifier) const
{
	static const FSlateSound NoSound;
	const FName StyleName = Join(PropertyName, Specifier);
	if (const FSlateSound* Found = Sounds.Find(StyleName))
	{
		return *Found;
	}
	LogMissing(TEXT("sound"), StyleName);
	return NoSound;
}

namespace
{
template <typename ValueType>
ValueType FindOrDefault(const TMap<FName, ValueType>& Values, const FName& Name, const ValueType& Default, const FSlateStyleSet& Style,
                        const TCHAR* What)
{
	if (const ValueType* Found = Values.Find(Name))
	{
		return *Found;
	}
	UE_LOG(LogSlateStyle, Warning, TEXT("Unable to find %s '%s' in style set '%s'."), What, *Name.ToString(),
	       *Style.GetStyleSetName().ToString());
	return Default;
}
} // namespace

FLinearColor FSlateStyleSet::GetColor(const FName& PropertyName, const ANSICHAR* Specifier) const
{
	return FindOrDefault(ColorValues, Join(PropertyName, Specifier), FLinearColor::White, *this, TEXT("colour"));
}

FSlateColor FSlateStyleSet::GetSlateColor(const FName& PropertyName, const ANSICHAR* Specifier) const
{
	return FindOrDefault(SlateColorValues, Join(PropertyName, Specifier), FSlateColor(), *this, TEXT("Slate colour"));
}

FSlateFontInfo FSlateStyleSet::GetFontStyle(const FName& PropertyName, const ANSICHAR* Specifier) const
{
	return FindOrDefault(FontInfoResources, Join(PropertyName, Specifier), FSlateFontInfo(), *this, TEXT("font"));
}

float FSlateStyleSet::GetFloat(const FName& PropertyName, const ANSICHAR* Specifier) const
{
	return FindOrDefault(FloatValues, Join(PropertyName, Specifier), 0.0f, *this, TEXT("float"));
}

FVector2D FSlateStyleSet::GetVector(const FName& PropertyName, const ANSICHAR* Specifier) const
{
	return FindOrDefault(Vector2DValues, Join(PropertyName, Specifier), FVector2D(0.0f, 0.0f), *this, TEXT("vector"));
}

FMargin FSlateStyleSet::GetMargin(const FName& PropertyName, const ANSICHAR* Specifier) const
{
	return FindOrDefault(MarginValues, Join(PropertyName, Specifier), FMargin(0.0f), *this, TEXT("margin"));
}

FString FSlateStyleSet::RootToContentDir(const FString& RelativePath, const TCHAR* Extension) const
{
	FString Result = ContentRootDir / RelativePath;
	if (Extension != nullptr)
	{
		Result += Extension;
	}
	return Result;
}

const FSlateWidgetStyle* FSlateStyleSet::GetWidgetStyleInternal(const FName& DesiredTypeName, const FName& StyleName,
                                                                bool bWarnIfMissing) const
{
	const TSharedRef<FSlateWidgetStyle>* Found = WidgetStyleValues.Find(StyleName);
	if (Found == nullptr)
	{
		if (bWarnIfMissing)
		{
			UE_LOG(LogSlateStyle, Warning, TEXT("Unable to find Slate Widget Style '%s'. Using %s defaults instead."),
			       *StyleName.ToString(), *DesiredTypeName.ToString());
		}
		return nullptr;
	}
	if ((*Found)->GetTypeName() != DesiredTypeName)
	{
		if (bWarnIfMissing)
		{
			UE_LOG(LogSlateStyle, Warning, TEXT("The Slate Widget Style '%s' is not of the desired type. Desired: '%s', Actual: '%s'"),
			       *StyleName.ToString(), *DesiredTypeName.ToString(), *(*Found)->GetTypeName().ToString());
		}
		return nullptr;
	}
	return &Found->Get();
}

void FSlateStyleSet::LogMissing(const TCHAR* What, const FName& Name) const
{
	UE_LOG(LogSlateStyle, Warning, TEXT("Unable to find %s '%s' in style set '%s'."), What, *Name.ToString(), *StyleSetName.ToString());
}

void FSlateStyleSet::SetBrush(const FName& PropertyName, FSlateBrush* InBrush)
{
	BrushResources.Emplace(PropertyName, std::unique_ptr<FSlateBrush>(InBrush));
}
