/*
 * Creates, finds and shuts down modules by name, using factories registered beforehand. A load
 * runs the factory, takes ownership of the object and starts it; further loads return that same
 * object until it is unloaded. The recorded load order is walked backwards at shutdown.
 */
#include "Modules/ModuleManager.h"

#include "Logging/LogMacros.h"

FModuleManager& FModuleManager::Get()
{
	static FModuleManager Manager;
	return Manager;
}

void FModuleManager::RegisterStaticallyLinkedModule(const FName InModuleName,
                                                    const FInitializeStaticallyLinkedModule& InInitializerDelegate)
{
	// Stores the factory only; no module exists until LoadModule runs it.
	Initializers.Add(InModuleName, InInitializerDelegate);
}

IModuleInterface* FModuleManager::LoadModule(const FName InModuleName)
{
	if (IModuleInterface* Loaded = GetModule(InModuleName))
	{
		return Loaded;
	}
	const FInitializeStaticallyLinkedModule* Initializer = Initializers.Find(InModuleName);
	if (!Initializer || !Initializer->IsBound())
	{
		UE_LOG(LogModuleManager, Warning, "ModuleManager: Module '%s' not found - it is not linked into this executable",
		       *InModuleName.ToString());
		return nullptr;
	}
	std::unique_ptr<IModuleInterface> Module(Initializer->Execute());
	if (!Module)
	{
		UE_LOG(LogModuleManager, Warning, "ModuleManager: Unable to load module '%s' because its factory made no module",
		       *InModuleName.ToString());
		return nullptr;
	}
	// Taken before the move below. The object stays at this address even if StartupModule loads
	// more modules and the map grows.
	IModuleInterface* Raw = Module.get();
	// Known before StartupModule, so a module that loads itself again from there gets itself back; placed in the
	// load order after it, so modules it loaded from there (which it may still use) are shut down after it.
	Modules.Emplace(InModuleName, std::move(Module));
	Raw->StartupModule();
	LoadOrder.Add(InModuleName);
	return Raw;
}

IModuleInterface& FModuleManager::LoadModuleChecked(const FName InModuleName)
{
	IModuleInterface* Module = LoadModule(InModuleName);
	checkf(Module != nullptr, TEXT("Module '%s' could not be loaded"), *InModuleName.ToString());
	return *Module;
}

IModuleInterface* FModuleManager::GetModule(const FName InModuleName) const
{
	const std::unique_ptr<IModuleInterface>* Found = Modules.Find(InModuleName);
	return Found ? Found->get() : nullptr;
}

bool FModuleManager::IsModuleLoaded(const FName InModuleName) const
{
	return GetModule(InModuleName) != nullptr;
}

bool FModuleManager::ModuleExists(const TCHAR* ModuleName) const
{
	return Initializers.Contains(FName(ModuleName));
}

bool FModuleManager::UnloadModule(const FName InModuleName, bool)
{
	std::unique_ptr<IModuleInterface> Module;
	// Removed from the map before ShutdownModule runs, so lookups made from there no longer find
	// it. The local pointer destroys the object on return.
	if (!Modules.RemoveAndCopyValue(InModuleName, Module))
	{
		return false;
	}
	LoadOrder.Remove(InModuleName);
	Module->ShutdownModule();
	return true;
}

void FModuleManager::UnloadModulesAtShutdown()
{
	// Names are copied out because UnloadModule edits LoadOrder while the later loop runs. Modules
	// loaded as A, B are listed as B, A; those that refuse automatic shutdown stay loaded.
	TArray<FName> ToUnload;
	for (int32 Index = LoadOrder.Num() - 1; Index >= 0; --Index)
	{
		if (GetModule(LoadOrder[Index])->SupportsAutomaticShutdown())
		{
			ToUnload.Add(LoadOrder[Index]);
		}
	}
	// A separate pass, so each listed module gets its callback before the first of them is shut
	// down here.
	for (const FName& Name : ToUnload)
	{
		GetModule(Name)->PreUnloadCallback();
	}
	for (const FName& Name : ToUnload)
	{
		UnloadModule(Name, true);
	}
}
