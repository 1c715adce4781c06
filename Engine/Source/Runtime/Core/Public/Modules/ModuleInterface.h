#pragma once

#include "CoreTypes.h"

// A module of the executable. The module manager makes it through its registered factory, calls StartupModule,
// and at unload calls ShutdownModule and deletes it. Game thread only.
class IModuleInterface
{
public:
	virtual ~IModuleInterface() = default;

	// Right after the module object is made.
	virtual void StartupModule() {}
	// Before ShutdownModule at process shutdown, for every module first, so modules can still use each other.
	virtual void PreUnloadCallback() {}
	// After a reload; statically linked modules are never reloaded.
	virtual void PostLoadCallback() {}
	// Right before the module object is deleted.
	virtual void ShutdownModule() {}
	virtual bool SupportsDynamicReloading() { return true; }
	// False keeps the module alive through UnloadModulesAtShutdown (its owner unloads it by hand).
	virtual bool SupportsAutomaticShutdown() { return true; }
	virtual bool IsGameModule() const { return false; }
};

// A module with nothing to start or stop.
class FDefaultModuleImpl : public IModuleInterface
{
};

// The usual base of a game's module.
class FDefaultGameModuleImpl : public FDefaultModuleImpl
{
public:
	bool IsGameModule() const override { return true; }
};
