#include "CoreMinimal.h"
#include "Modules/ModuleManager.h"

// The loading screen's module. It registers with the module manager under its own name; the screen itself is
// built by the movie player integration.
class FDunekartLoadingScreenModule : public IModuleInterface
{
public:
	virtual ~FDunekartLoadingScreenModule() override = default;
	virtual bool IsGameModule() const override { return true; }
};

IMPLEMENT_MODULE(FDunekartLoadingScreenModule, DunekartLoadingScreen);
