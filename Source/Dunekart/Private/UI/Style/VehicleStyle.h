#pragma once

// The game's one style set, "VehicleStyle": the widget styles of the style assets in "/Game/UI/Styles" under their
// asset names, plus the text style "Dunekart.MenuTextStyle" (Roboto Black 20, white, black shadow at (-1, 1)).
//
// The game module registers it at start-up (Initialize) and removes it at shut-down (Shutdown); every Get()
// happens between the two. Widgets look their styles up by name and fall back to the record type's GetDefault()
// when the set lacks one. Game thread only.

#include "CoreMinimal.h"

class FSlateStyleSet;
class ISlateStyle;

class FVehicleStyle
{
public:
	// Creates and registers the set unless it already exists.
	static void Initialize();
	// Unregisters the set and lets go of it; reports (non-fatally) when another holder still shares it.
	static void Shutdown();
	// The renderer reloads its textures.
	static void ReloadTextures();
	// The registered set; Initialize must have run.
	static const ISlateStyle& Get();
	// "VehicleStyle".
	static FName GetStyleSetName();
	// A new set over the style assets, with the menu text style.
	static TSharedRef<FSlateStyleSet> Create();

private:
	// Lets the tests share the set the way a widget that kept a reference would.
	friend struct FVehicleStyleTestAccess;

	static TSharedPtr<FSlateStyleSet> VehicleStyleInstance;
};
