#pragma once

// FSlateStyleSet: a style set filled in code with Set(Name, value). Brushes passed by pointer become the set's;
// sounds, fonts, colours and widget style records are copied. Setting a name again replaces the earlier value of
// that kind. The content root turns relative file names into paths (RootToContentDir).

#include "CoreMinimal.h"
#include "Styling/ISlateStyle.h"
#include "Styling/SlateColor.h"
#include "Styling/SlateFontInfo.h"

#include <memory>
#include <type_traits>

class SLATECORE_API FSlateStyleSet : public ISlateStyle
{
public:
	explicit FSlateStyleSet(const FName& InStyleSetName);
	~FSlateStyleSet() override;
	FSlateStyleSet(const FSlateStyleSet&) = delete;
	FSlateStyleSet& operator=(const FSlateStyleSet&) = delete;

	const FName& GetStyleSetName() const override { return StyleSetName; }
	void GetResources(TArray<const FSlateBrush*>& OutResources) const override;
	const FSlateBrush* GetBrush(const FName& PropertyName, const ANSICHAR* Specifier = nullptr) const override;
	const FSlateBrush* GetOptionalBrush(const FName& PropertyName, const ANSICHAR* Specifier = nullptr,
	                                    const FSlateBrush* const DefaultBrush = nullptr) const override;
	const FSlateBrush* GetDefaultBrush() const override { return DefaultBrush.get(); }
	const FSlateSound& GetSound(const FName& PropertyName, const ANSICHAR* Specifier = nullptr) const override;

	// Colours, fonts, floats, vectors and margins; the default value (and a warning) when missing.
	FLinearColor GetColor(const FName& PropertyName, const ANSICHAR* Specifier = nullptr) const;
	FSlateColor GetSlateColor(const FName& PropertyName, const ANSICHAR* Specifier = nullptr) const;
	FSlateFontInfo GetFontStyle(const FName& PropertyName, const ANSICHAR* Specifier = nullptr) const;
	float GetFloat(const FName& PropertyName, const ANSICHAR* Specifier = nullptr) const;
	FVector2D GetVector(const FName& PropertyName, const ANSICHAR* Specifier = nullptr) const;
	FMargin GetMargin(const FName& PropertyName, const ANSICHAR* Specifier = nullptr) const;

	void SetContentRoot(const FString& InContentRootDir) { ContentRootDir = InContentRootDir; }
	const FString& GetContentRootDir() const { return ContentRootDir; }
	// ContentRootDir / RelativePath, with the extension appended when given (".png").
	FString RootToContentDir(const FString& RelativePath, const TCHAR* Extension = nullptr) const;

	// A widget style record (FTextBlockStyle, FTableRowStyle or a game record), copied.
	template <typename DefinitionType>
	void Set(const FName& PropertyName, const DefinitionType& InStyleDefinition)
	{
		static_assert(std::is_base_of_v<FSlateWidgetStyle, DefinitionType>, "Set by value takes widget style records");
		WidgetStyleValues.Add(PropertyName, TSharedRef<FSlateWidgetStyle>(std::make_shared<DefinitionType>(InStyleDefinition)));
	}
	// A brush, owned by the set from now on.
	template <typename BrushType>
	void Set(const FName& PropertyName, BrushType* InBrush)
	{
		static_assert(std::is_base_of_v<FSlateBrush, BrushType>, "Set by pointer takes brushes");
		SetBrush(PropertyName, InBrush);
	}
	void Set(const FName& PropertyName, const FSlateSound& InSound) { Sounds.Add(PropertyName, InSound); }
	void Set(const FName& PropertyName, const FSlateFontInfo& InFontInfo) { FontInfoResources.Add(PropertyName, InFontInfo); }
	void Set(const FName& PropertyName, const FLinearColor& InColor) { ColorValues.Add(PropertyName, InColor); }
	void Set(const FName& PropertyName, const FSlateColor& InColor) { SlateColorValues.Add(PropertyName, InColor); }
	void Set(const FName& PropertyName, float InFloat) { FloatValues.Add(PropertyName, InFloat); }
	void Set(const FName& PropertyName, const FVector2D& InVector) { Vector2DValues.Add(PropertyName, InVector); }
	void Set(const FName& PropertyName, const FMargin& InMargin) { MarginValues.Add(PropertyName, InMargin); }

protected:
	const FSlateWidgetStyle* GetWidgetStyleInternal(const FName& DesiredTypeName, const FName& StyleName,
	                                                bool bWarnIfMissing) const override;
	void LogMissing(const TCHAR* What, const FName& Name) const;

private:
	void SetBrush(const FName& PropertyName, FSlateBrush* InBrush);

	FName StyleSetName;
	FString ContentRootDir;
	std::unique_ptr<FSlateBrush> DefaultBrush;
	TMap<FName, TSharedRef<FSlateWidgetStyle>> WidgetStyleValues;
	TMap<FName, std::unique_ptr<FSlateBrush>> BrushResources;
	TMap<FName, FSlateSound> Sounds;
	TMap<FName, FSlateFontInfo> FontInfoResources;
	TMap<FName, FLinearColor> ColorValues;
	TMap<FName, FSlateColor> SlateColorValues;
	TMap<FName, float> FloatValues;
	TMap<FName, FVector2D> Vector2DValues;
	TMap<FName, FMargin> MarginValues;
};
