#include "Dunekart.h"

class FDunekartModule : public FDefaultGameModuleImpl
{
public:
	virtual ~FDunekartModule() override = default;
	virtual void StartupModule() override;
	virtual void ShutdownModule() override;
};

void FDunekartModule::StartupModule()
{
}

void FDunekartModule::ShutdownModule()
{
}

IMPLEMENT_PRIMARY_GAME_MODULE(FDunekartModule, Dunekart, "Dunekart");

DEFINE_LOG_CATEGORY(LogVehicle);
