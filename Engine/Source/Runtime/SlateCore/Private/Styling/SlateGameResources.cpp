#include "Styling/SlateGameResources.h"

#include "SlateGlobals.h"
#include "Styling/SlateWidgetStyleContainerBase.h"

namespace
{
TSharedPtr<ISlateStyleAssetProvider>& GetProviderInstance()
{
	static TSharedPtr<ISlateStyleAssetProvider> Provider;
	return Provider;
}
} // namespace

TSharedRef<FSlateGameResources> FSlateGameResources::New(const FName& InStyleSetName, const FString& ScopeToDirectory,
                                                         const FString& InBasePath)
{
	return MakeShared<FSlateGameResources>(InStyleSetName, ScopeToDirectory, InBasePath);
}

void FSlateGameResources::SetAssetProvider(const TSharedPtr<ISlateStyleAssetProvider>& InProvider)
{
	GetProviderInstance() = InProvider;
}

TSharedPtr<ISlateStyleAssetProvider> FSlateGameResources::GetAssetProvider()
{
	return GetProviderInstance();
}

FSlateGameResources::FSlateGameResources(const FName& InStyleSetName, const FString& InScopeToDirectory, const FString& InBasePath)
    : FSlateStyleSet(InStyleSetName), ScopeToDirectory(InScopeToDirectory), BasePath(InBasePath)
{
}

void FSlateGameResources::AddReferencedObjects(FReferenceCollector& Collector)
{
	for (auto& Pair : StyleAssets)
	{
		Collector.AddReferencedObject(Pair.Value);
	}
}

const FSlateWidgetStyle* FSlateGameResources::GetWidgetStyleInternal(const FName& DesiredTypeName, const FName& StyleName,
                                                                     bool bWarnIfMissing) const
{
	LoadStyleAssets();
	USlateWidgetStyleContainerBase* const* Found = StyleAssets.Find(StyleName);
	const FSlateWidgetStyle* Style = (Found != nullptr && *Found != nullptr) ? (*Found)->GetStyle() : nullptr;
	if (Style != nullptr && Style->GetTypeName() == DesiredTypeName)
	{
		return Style;
	}
	if (Style != nullptr && bWarnIfMissing)
	{
		UE_LOG(LogSlateStyle, Warning, TEXT("The Slate Widget Style '%s' is not of the desired type. Desired: '%s', Actual: '%s'"),
		       *StyleName.ToString(), *DesiredTypeName.ToString(), *Style->GetTypeName().ToString());
		return nullptr;
	}
	return FSlateStyleSet::GetWidgetStyleInternal(DesiredTypeName, StyleName, bWarnIfMissing);
}

void FSlateGameResources::LoadStyleAssets() const
{
	if (bAssetsLoaded)
	{
		return;
	}
	bAssetsLoaded = true;
	const TSharedPtr<ISlateStyleAssetProvider> Provider = GetAssetProvider();
	if (!Provider.IsValid())
	{
		return;
	}
	TArray<FSlateStyleAsset> Assets;
	Provider->GetStyleAssets(ScopeToDirectory, Assets);
	for (const FSlateStyleAsset& Entry : Assets)
	{
		if (Entry.Asset != nullptr)
		{
			StyleAssets.Add(MakeStyleName(Entry.PackageName), Entry.Asset);
		}
	}
}

FName FSlateGameResources::MakeStyleName(const FString& PackageName) const
{
	FString Relative = PackageName;
	if (!BasePath.IsEmpty() && Relative.StartsWith(BasePath))
	{
		Relative = Relative.RightChop(BasePath.Len());
		while (Relative.StartsWith(TEXT("/")))
		{
			Relative = Relative.RightChop(1);
		}
	}
	return FName(Relative);
}
