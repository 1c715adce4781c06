#pragma once

#include "Containers/Array.h"
#include "Containers/Map.h"
#include "CoreGlobals.h"
#include "CoreTypes.h"
#include "Delegates/Delegate.h"
#include "Modules/ModuleInterface.h"
#include "UObject/NameTypes.h"

#include <memory>

// Keeps the executable's modules: every module registers a factory under its name at static start-up
// (IMPLEMENT_MODULE), and the first LoadModule of that name makes and starts it. Module pointers stay valid until
// the module is unloaded. Game thread only, apart from registration at static start-up.
class FModuleManager
{
public:
	typedef TBaseDelegate<IModuleInterface*()> FInitializeStaticallyLinkedModule;

	// The one manager of the process, made on first use (also during static start-up).
	static FModuleManager& Get();

	// A second registration of a name replaces the factory (the module, if already loaded, stays as it is).
	void RegisterStaticallyLinkedModule(const FName InModuleName, const FInitializeStaticallyLinkedModule& InInitializerDelegate);

	// Returns the loaded module, loading it first when needed: the factory makes it, then StartupModule runs.
	// Null, with a warning in LogModuleManager, when no module of that name is registered or its factory makes none.
	IModuleInterface* LoadModule(const FName InModuleName);
	// Like LoadModule; a missing module stops the process.
	IModuleInterface& LoadModuleChecked(const FName InModuleName);
	// The module when it is loaded, else null; never loads.
	IModuleInterface* GetModule(const FName InModuleName) const;
	bool IsModuleLoaded(const FName InModuleName) const;
	// Registered, whether loaded or not.
	bool ModuleExists(const TCHAR* ModuleName) const;
	int32 GetModuleCount() const { return LoadOrder.Num(); }

	// Calls ShutdownModule and deletes the module. False when it was not loaded.
	bool UnloadModule(const FName InModuleName, bool bIsShutdown = false);
	// Unloads the modules that support automatic shutdown in reverse load order (a module counts as loaded when its
	// StartupModule returns, so modules it loaded from there outlive it): PreUnloadCallback for all of them, then
	// ShutdownModule and deletion one by one.
	void UnloadModulesAtShutdown();

	template <typename TModuleInterface>
	static TModuleInterface* LoadModulePtr(const FName InModuleName)
	{
		return static_cast<TModuleInterface*>(Get().LoadModule(InModuleName));
	}
	template <typename TModuleInterface>
	static TModuleInterface& LoadModuleChecked(const FName InModuleName)
	{
		return static_cast<TModuleInterface&>(Get().LoadModuleChecked(InModuleName));
	}
	template <typename TModuleInterface>
	static TModuleInterface* GetModulePtr(const FName InModuleName)
	{
		return static_cast<TModuleInterface*>(Get().GetModule(InModuleName));
	}
	template <typename TModuleInterface>
	static TModuleInterface& GetModuleChecked(const FName InModuleName)
	{
		IModuleInterface* Module = Get().GetModule(InModuleName);
		checkf(Module != nullptr, TEXT("Module '%s' is not loaded"), *InModuleName.ToString());
		return static_cast<TModuleInterface&>(*Module);
	}

private:
	TMap<FName, FInitializeStaticallyLinkedModule> Initializers;
	TMap<FName, std::unique_ptr<IModuleInterface>> Modules;
	// Names of the loaded modules, oldest first.
	TArray<FName> LoadOrder;
};

// Registers a module's factory at static start-up. The factory is bound to this registrant, which must live as long
// as the module manager may load the module (a static object does).
template <class ModuleClass>
class FStaticallyLinkedModuleRegistrant
{
public:
	explicit FStaticallyLinkedModuleRegistrant(const ANSICHAR* InModuleName)
	{
		FModuleManager::Get().RegisterStaticallyLinkedModule(FName(InModuleName),
		                                                     FModuleManager::FInitializeStaticallyLinkedModule::CreateRaw(
		                                                         this, &FStaticallyLinkedModuleRegistrant<ModuleClass>::InitializeModule));
	}

	IModuleInterface* InitializeModule() { return new ModuleClass(); }
};

// In one source file of each module: registers ModuleImplClass under the name ModuleName, and defines the empty
// function that link tables reference so the file (and its registrations) is always linked in.
#define IMPLEMENT_MODULE(ModuleImplClass, ModuleName)                                                                                      \
	static FStaticallyLinkedModuleRegistrant<ModuleImplClass> ModuleRegistrant##ModuleName(#ModuleName);                                   \
	void EmptyLinkFunctionForStaticInitialization##ModuleName() {}

#define IMPLEMENT_GAME_MODULE(ModuleImplClass, ModuleName) IMPLEMENT_MODULE(ModuleImplClass, ModuleName)

// The primary game module also defines the process-wide game name (GameName is a string literal).
#define IMPLEMENT_PRIMARY_GAME_MODULE(ModuleImplClass, ModuleName, GameName)                                                               \
	TCHAR GGameName[64] = TEXT(GameName);                                                                                                  \
	bool GIsGameAgnosticExe = false;                                                                                                       \
	TCHAR* GForeignEngineDir = nullptr;                                                                                                    \
	IMPLEMENT_MODULE(ModuleImplClass, ModuleName)
