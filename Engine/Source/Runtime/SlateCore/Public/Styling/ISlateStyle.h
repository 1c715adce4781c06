#pragma once

// A named set of styles: brushes, sounds and widget style records looked up by name.
//
// GetWidgetStyle<T>(Name) returns the record of type T stored under Name; when the set holds none (or one of
// another type) it logs a warning and returns T::GetDefault(), so a missing style never stops a widget from being
// built. Returned references and pointers are owned by the set and live as long as it.

#include "CoreMinimal.h"
#include "Styling/SlateBrush.h"
#include "Styling/SlateSound.h"
#include "Styling/SlateWidgetStyle.h"

class SLATECORE_API ISlateStyle
{
public:
	virtual ~ISlateStyle() = default;

	virtual const FName& GetStyleSetName() const = 0;
	// Appends every brush the set holds, for preloading.
	virtual void GetResources(TArray<const FSlateBrush*>& OutResources) const = 0;

	template <typename WidgetStyleType>
	const WidgetStyleType& GetWidgetStyle(const FName& PropertyName, const ANSICHAR* Specifier = nullptr) const
	{
		const FSlateWidgetStyle* ExistingStyle = GetWidgetStyleInternal(WidgetStyleType::TypeName, Join(PropertyName, Specifier), true);
		if (ExistingStyle == nullptr)
		{
			return WidgetStyleType::GetDefault();
		}
		return *static_cast<const WidgetStyleType*>(ExistingStyle);
	}

	// Whether a record of type WidgetStyleType is stored under the name; logs nothing.
	template <typename WidgetStyleType>
	bool HasWidgetStyle(const FName& PropertyName, const ANSICHAR* Specifier = nullptr) const
	{
		return GetWidgetStyleInternal(WidgetStyleType::TypeName, Join(PropertyName, Specifier), false) != nullptr;
	}

	// The brush under the name; the set's default brush (and a warning) when it has none. Never null.
	virtual const FSlateBrush* GetBrush(const FName& PropertyName, const ANSICHAR* Specifier = nullptr) const = 0;
	// The brush under the name, or DefaultBrush when there is none (no warning).
	virtual const FSlateBrush* GetOptionalBrush(const FName& PropertyName, const ANSICHAR* Specifier = nullptr,
	                                            const FSlateBrush* const DefaultBrush = nullptr) const = 0;
	virtual const FSlateBrush* GetDefaultBrush() const = 0;
	// The sound under the name; an empty sound (and a warning) when there is none.
	virtual const FSlateSound& GetSound(const FName& PropertyName, const ANSICHAR* Specifier = nullptr) const = 0;

	// "Name" or "Name" followed by the specifier ("Button" + ".Pressed").
	static FName Join(const FName& First, const ANSICHAR* Second);

protected:
	// The record of DesiredTypeName under StyleName, or null (with a warning when bWarnIfMissing).
	virtual const FSlateWidgetStyle* GetWidgetStyleInternal(const FName& DesiredTypeName, const FName& StyleName,
	                                                        bool bWarnIfMissing) const = 0;
};
