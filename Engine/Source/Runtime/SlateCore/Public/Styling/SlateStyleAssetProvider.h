#pragma once

// Lists the style assets of a content folder, for FSlateGameResources. The Engine's content loader implements it;
// tests supply their own.

#include "CoreMinimal.h"

class USlateWidgetStyleContainerBase;

struct FSlateStyleAsset
{
	// The asset's package path, "/Game/UI/Styles/DefaultVehicleMenuStyle".
	FString PackageName;
	// Loaded and kept alive by whoever references it (FSlateGameResources reports it to the garbage collector).
	USlateWidgetStyleContainerBase* Asset = nullptr;
};

class SLATECORE_API ISlateStyleAssetProvider
{
public:
	virtual ~ISlateStyleAssetProvider() = default;
	// Appends the style assets whose packages lie in Directory ("/Game/UI/Styles") or below it, loaded.
	virtual void GetStyleAssets(const FString& Directory, TArray<FSlateStyleAsset>& OutAssets) = 0;
};
