#pragma once

// Style assets as content files, for FSlateGameResources.
//
// A style asset "/Game/UI/Styles/DefaultVehicleMenuStyle" lives in "<content dir>/UI/Styles/DefaultVehicleMenuStyle.uasset.txt",
// written in the text map format (MapFormat.h) as one object block of a style asset class:
//
//     Begin Object Class=/Script/Dunekart.VehicleMenuWidgetStyle Name=DefaultVehicleMenuStyle
//         MenuStyle=(MenuEnterSound=(ResourceObject=None))
//     End Object
//
// The object is made in the asset's package on first request and found there afterwards. Files of a folder's
// subfolders are not listed. A damaged file is logged with its name and line and gives what it could read; a file
// without a style asset object gives no asset. Game thread only.

#include "CoreMinimal.h"
#include "Styling/SlateStyleAssetProvider.h"

// The provider over the files of ContentDir (empty: the game's content directory). The engine installs one over the
// game's content while its statics are made, before any style set looks for assets; tests may make their own.
ENGINE_API TSharedRef<ISlateStyleAssetProvider> MakeStyleAssetFileProvider(const FString& ContentDir);
