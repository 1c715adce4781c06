/*
 * Holds the one shared style set through its whole life: Initialize builds and registers it, Get
 * hands it out by reference, Shutdown removes it. Get and Shutdown dereference the shared pointer,
 * so both need a preceding Initialize.
 */
#include "UI/Style/VehicleStyle.h"

#include "CoreGlobals.h"
#include "Framework/Application/SlateApplication.h"
#include "Misc/Paths.h"
#include "Styling/SlateGameResources.h"
#include "Styling/SlateStyleRegistry.h"
#include "Styling/SlateTypes.h"

TSharedPtr<FSlateStyleSet> FVehicleStyle::VehicleStyleInstance;

void FVehicleStyle::Initialize()
{
	if (!VehicleStyleInstance.IsValid())
	{
		VehicleStyleInstance = Create();
		FSlateStyleRegistry::RegisterSlateStyle(*VehicleStyleInstance);
	}
}

void FVehicleStyle::Shutdown()
{
	// Unregistering needs the live set, so it comes before the Reset. The uniqueness check must
	// also precede it, because an empty pointer does not count as unique.
	FSlateStyleRegistry::UnRegisterSlateStyle(*VehicleStyleInstance);
	ensure(VehicleStyleInstance.IsUnique());
	VehicleStyleInstance.Reset();
}

FName FVehicleStyle::GetStyleSetName()
{
	static const FName StyleSetName(TEXT("VehicleStyle"));
	return StyleSetName;
}

TSharedRef<FSlateStyleSet> FVehicleStyle::Create()
{
	TSharedRef<FSlateStyleSet> StyleRef = FSlateGameResources::New(GetStyleSetName(), TEXT("/Game/UI/Styles"), TEXT("/Game/UI/Styles"));
	FSlateStyleSet& Style = StyleRef.Get();

	// The / operator binds tighter than +, so the extension joins the finished path without a
	// separator: "Slate/Fonts/Roboto-Black.ttf" under the content directory.
	const FString FontFile = FPaths::GameContentDir() / TEXT("Slate") / TEXT("Fonts/Roboto-Black") + TEXT(".ttf");
	const FTextBlockStyle MenuTextStyle = FTextBlockStyle()
	                                          .SetFont(FSlateFontInfo(FontFile, 20))
	                                          .SetColorAndOpacity(FLinearColor::White)
	                                          .SetShadowOffset(FVector2D(-1.0f, 1.0f))
	                                          .SetShadowColorAndOpacity(FLinearColor::Black);
	Style.Set(TEXT("Dunekart.MenuTextStyle"), MenuTextStyle);

	return StyleRef;
}

const ISlateStyle& FVehicleStyle::Get()
{
	return *VehicleStyleInstance;
}

void FVehicleStyle::ReloadTextures()
{
	check(IsInGameThread());
	FSlateApplication::Get().GetRenderer()->ReloadTextureResources();
}
