#pragma once

// A style set over the style assets of a content folder: it serves each asset's widget style record under the
// asset's path relative to the base path ("/Game/UI/Styles/DefaultVehicleMenuStyle" under the base path
// "/Game/UI/Styles" is "DefaultVehicleMenuStyle"), besides whatever is Set() on it in code. Assets come from the
// asset provider, asked once, at the first lookup, for the assets in the scope folder; the set keeps them from
// being garbage collected while it lives.

#include "CoreMinimal.h"
#include "Styling/SlateStyle.h"
#include "Styling/SlateStyleAssetProvider.h"
#include "UObject/GCObject.h"

class USlateWidgetStyleContainerBase;

class SLATECORE_API FSlateGameResources : public FSlateStyleSet, public FGCObject
{
public:
	static TSharedRef<FSlateGameResources> New(const FName& InStyleSetName, const FString& ScopeToDirectory,
	                                           const FString& InBasePath = FString());

	// The provider every set asks; empty (the default) means no style assets.
	static void SetAssetProvider(const TSharedPtr<ISlateStyleAssetProvider>& InProvider);
	static TSharedPtr<ISlateStyleAssetProvider> GetAssetProvider();

	FSlateGameResources(const FName& InStyleSetName, const FString& InScopeToDirectory, const FString& InBasePath);

	void AddReferencedObjects(FReferenceCollector& Collector) override;

protected:
	const FSlateWidgetStyle* GetWidgetStyleInternal(const FName& DesiredTypeName, const FName& StyleName,
	                                                bool bWarnIfMissing) const override;

private:
	void LoadStyleAssets() const;
	FName MakeStyleName(const FString& PackageName) const;

	FString ScopeToDirectory;
	FString BasePath;
	mutable bool bAssetsLoaded = false;
	mutable TMap<FName, USlateWidgetStyleContainerBase*> StyleAssets;
};
