#include "Styling/SlateStyleRegistry.h"

#include "Styling/ISlateStyle.h"

namespace
{
TMap<FName, const ISlateStyle*>& GetRepository()
{
	static TMap<FName, const ISlateStyle*> Repository;
	return Repository;
}
} // namespace

void FSlateStyleRegistry::RegisterSlateStyle(const ISlateStyle& InSlateStyle)
{
	const FName& StyleSetName = InSlateStyle.GetStyleSetName();
	checkf(!StyleSetName.IsNone(), TEXT("A style set needs a name to be registered"));
	checkf(!GetRepository().Contains(StyleSetName), TEXT("A style set named '%s' is registered already"), *StyleSetName.ToString());
	GetRepository().Add(StyleSetName, &InSlateStyle);
}

void FSlateStyleRegistry::UnRegisterSlateStyle(const ISlateStyle& InSlateStyle)
{
	const ISlateStyle* const* Found = GetRepository().Find(InSlateStyle.GetStyleSetName());
	if (Found != nullptr && *Found == &InSlateStyle)
	{
		GetRepository().Remove(InSlateStyle.GetStyleSetName());
	}
}

bool FSlateStyleRegistry::UnRegisterSlateStyle(const FName& StyleSetName)
{
	return GetRepository().Remove(StyleSetName) > 0;
}

const ISlateStyle* FSlateStyleRegistry::FindSlateStyle(const FName& InSlateStyleName)
{
	const ISlateStyle* const* Found = GetRepository().Find(InSlateStyleName);
	return Found != nullptr ? *Found : nullptr;
}
