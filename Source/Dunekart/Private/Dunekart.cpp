/*
 * Ties the vehicle style's lifetime to the game module: set up when the module starts and shut
 * down with it.
 */
#include "Dunekart.h"

#include "Styling/SlateStyleRegistry.h"
#include "UI/Style/VehicleStyle.h"

class FDunekartModule : public FDefaultGameModuleImpl
{
public:
	virtual ~FDunekartModule() override = default;
	virtual void StartupModule() override;
	virtual void ShutdownModule() override;
};

void FDunekartModule::StartupModule()
{
	// Clears any set left under this name, because registering a duplicate is fatal.
	FSlateStyleRegistry::UnRegisterSlateStyle(FVehicleStyle::GetStyleSetName());
	FVehicleStyle::Initialize();
}

void FDunekartModule::ShutdownModule()
{
	FVehicleStyle::Shutdown();
}

IMPLEMENT_PRIMARY_GAME_MODULE(FDunekartModule, Dunekart, "Dunekart");

DEFINE_LOG_CATEGORY(LogVehicle);
