/*
 * Checks how FModuleManager finds, creates, starts, unloads and deletes statically linked modules,
 * and how it reports a load that fails. The recording modules append one line per lifecycle step
 * to a shared list, and the tests compare that list with an exact sequence. The IMPLEMENT macros
 * register the modules before any test runs, so tests only need to load them by name. The tests
 * that load modules use the same process-wide manager, so they unload what they loaded before they
 * end.
 */
#include "CoreMinimal.h"
#include "LogCapture.h"
#include "Misc/App.h"
#include "Modules/ModuleManager.h"

#include <gtest/gtest.h>

namespace
{
// A function-local static is built on the first call, so the list is usable whatever order other
// globals are initialised in. Nothing clears it between tests; a test that compares it calls Reset
// first.
TArray<FString>& Events()
{
	static TArray<FString> Recorded;
	return Recorded;
}

// Each override adds "<name> <step>", so one list shows the order of steps both within a module
// and between modules.
class FRecordingModule : public IModuleInterface
{
public:
	explicit FRecordingModule(const TCHAR* InName) : Name(InName) { Events().Add(Name + TEXT(" made")); }
	// Name is still valid here because members are destroyed after the destructor body. The
	// separate entry lets a test tell deletion from shutdown.
	~FRecordingModule() override { Events().Add(Name + TEXT(" deleted")); }
	void StartupModule() override { Events().Add(Name + TEXT(" start")); }
	void PreUnloadCallback() override { Events().Add(Name + TEXT(" preunload")); }
	void ShutdownModule() override { Events().Add(Name + TEXT(" shutdown")); }

	FString Name;
};

class FTestGameModule : public FRecordingModule
{
public:
	FTestGameModule() : FRecordingModule(TEXT("Game")) {}
	bool IsGameModule() const override { return true; }
};

// Starts a second module from inside its own start-up, which gives the shutdown test a nested load
// to put in order.
class FTestDependentModule : public FRecordingModule
{
public:
	FTestDependentModule() : FRecordingModule(TEXT("Dependent")) {}
	// Loads the library during start-up, so it depends on it until its own shutdown.
	void StartupModule() override
	{
		// Recorded before the nested load, so "Dependent start" comes ahead of the library's own
		// entries.
		FRecordingModule::StartupModule();
		FModuleManager::Get().LoadModule(TEXT("TestLibrary"));
	}
};

class FTestLibraryModule : public FRecordingModule
{
public:
	FTestLibraryModule() : FRecordingModule(TEXT("Library")) {}
};

// Returning false from SupportsAutomaticShutdown keeps this module loaded through
// UnloadModulesAtShutdown; an explicit UnloadModule still removes it.
class FTestPinnedModule : public FRecordingModule
{
public:
	FTestPinnedModule() : FRecordingModule(TEXT("Pinned")) {}
	bool SupportsAutomaticShutdown() override { return false; }
};

// Counts calls of the factory that returns null. That factory makes no module, so the event list
// cannot show that it ran.
int32 GGameModuleFactoryCalls = 0;
} // namespace

// The second argument is the name passed to LoadModule; the third is the game name that the first
// test reads back.
IMPLEMENT_PRIMARY_GAME_MODULE(FTestGameModule, TestGame, "Dunekart");
IMPLEMENT_MODULE(FTestDependentModule, TestDependent);
IMPLEMENT_MODULE(FTestLibraryModule, TestLibrary);
IMPLEMENT_MODULE(FTestPinnedModule, TestPinned);
IMPLEMENT_MODULE(FDefaultGameModuleImpl, TestDefaultGame);

TEST(ModuleManager, PrimaryGameModuleDefinesTheGameName)
{
	EXPECT_STREQ(GGameName, "Dunekart");
	EXPECT_STREQ(FApp::GetGameName(), "Dunekart");
	EXPECT_FALSE(GIsGameAgnosticExe);
	EXPECT_EQ(GForeignEngineDir, nullptr);
}

TEST(ModuleManager, RegistrantsMakeModulesOnlyWhenLoaded)
{
	FModuleManager& Manager = FModuleManager::Get();
	EXPECT_TRUE(Manager.ModuleExists(TEXT("TestGame")));
	EXPECT_FALSE(Manager.IsModuleLoaded(TEXT("TestGame")));
	// Drops entries left by earlier tests, since the comparisons below match the whole list.
	Events().Reset();

	IModuleInterface* Game = Manager.LoadModule(TEXT("TestGame"));
	ASSERT_NE(Game, nullptr);
	EXPECT_TRUE(Game->IsGameModule());
	EXPECT_EQ(Events(), (TArray<FString>{TEXT("Game made"), TEXT("Game start")}));
	// A repeated load returns the existing object, and the lookup ignores case. The count staying
	// at 2 shows that neither call made or started another module.
	EXPECT_EQ(FModuleManager::LoadModulePtr<FTestGameModule>(TEXT("TestGame")), Game);
	EXPECT_EQ(FModuleManager::GetModulePtr<FTestGameModule>(TEXT("testgame")), Game);
	EXPECT_EQ(Events().Num(), 2);

	EXPECT_TRUE(Manager.UnloadModule(TEXT("TestGame")));
	// There is no "preunload" entry: a direct UnloadModule goes straight to shutdown and deletion,
	// unlike UnloadModulesAtShutdown.
	EXPECT_EQ(Events(), (TArray<FString>{TEXT("Game made"), TEXT("Game start"), TEXT("Game shutdown"), TEXT("Game deleted")}));
	EXPECT_FALSE(Manager.IsModuleLoaded(TEXT("TestGame")));
	EXPECT_FALSE(Manager.UnloadModule(TEXT("TestGame")));

	IModuleInterface& Default = FModuleManager::LoadModuleChecked<IModuleInterface>(TEXT("TestDefaultGame"));
	EXPECT_TRUE(Default.IsGameModule());
	EXPECT_TRUE(Manager.UnloadModule(TEXT("TestDefaultGame")));
}

TEST(ModuleManager, ShutdownUnloadsNewestFirstAndSkipsPinnedModules)
{
	FModuleManager& Manager = FModuleManager::Get();
	Manager.LoadModule(TEXT("TestPinned"));
	Manager.LoadModule(TEXT("TestDependent"));
	Manager.LoadModule(TEXT("TestGame"));
	// Cleared after loading, so only the unload steps are compared.
	Events().Reset();

	Manager.UnloadModulesAtShutdown();
	// Two passes are expected: every preunload callback runs first, then each module is shut down
	// and deleted in turn. Dependent precedes Library although Library was requested later,
	// because Library finished starting inside Dependent's start-up and so counts as older.
	EXPECT_EQ(Events(), (TArray<FString>{TEXT("Game preunload"), TEXT("Dependent preunload"), TEXT("Library preunload"),
	                                     TEXT("Game shutdown"), TEXT("Game deleted"), TEXT("Dependent shutdown"), TEXT("Dependent deleted"),
	                                     TEXT("Library shutdown"), TEXT("Library deleted")}));
	EXPECT_TRUE(Manager.IsModuleLoaded(TEXT("TestPinned")));
	EXPECT_TRUE(Manager.UnloadModule(TEXT("TestPinned")));
}

TEST(ModuleManager, MissingModulesAreLoggedAndGiveNull)
{
	FLogCapture Log;
	EXPECT_EQ(FModuleManager::LoadModulePtr<IModuleInterface>(TEXT("NoSuchModule")), nullptr);
	EXPECT_EQ(Log.Count(TEXT("Module 'NoSuchModule' not found"), ELogVerbosity::Warning, TEXT("LogModuleManager")), 1);

	// This name is registered but its factory yields null, so the load fails with "Unable to load"
	// rather than the "not found" warning of an unknown name.
	FModuleManager::Get().RegisterStaticallyLinkedModule(TEXT("TestEmptyFactory"),
	                                                     FModuleManager::FInitializeStaticallyLinkedModule::CreateLambda(
	                                                         []() -> IModuleInterface*
	                                                         {
		                                                         ++GGameModuleFactoryCalls;
		                                                         return nullptr;
	                                                         }));
	EXPECT_EQ(FModuleManager::Get().LoadModule(TEXT("TestEmptyFactory")), nullptr);
	EXPECT_EQ(GGameModuleFactoryCalls, 1);
	EXPECT_EQ(Log.Count(TEXT("Unable to load module 'TestEmptyFactory'"), ELogVerbosity::Warning, TEXT("LogModuleManager")), 1);
}

TEST(ModuleManagerDeathTest, CheckedLoadOfAMissingModuleStops)
{
	// EXPECT_DEATH runs the statement in a child process and matches the text against its error
	// output, so the test program itself carries on.
	EXPECT_DEATH(FModuleManager::LoadModuleChecked<IModuleInterface>(TEXT("NoSuchModule")), "could not be loaded");
}

TEST(ModuleManagerDeathTest, RawFactoryWithoutAnObjectStops)
{
	typedef FStaticallyLinkedModuleRegistrant<FDefaultModuleImpl> FRegistrant;
	FRegistrant* const NoRegistrant = nullptr;
	// The delegate is never executed, so the null object has to be caught while CreateRaw binds
	// it.
	EXPECT_DEATH(FModuleManager::FInitializeStaticallyLinkedModule::CreateRaw(NoRegistrant, &FRegistrant::InitializeModule),
	             "Object != nullptr");
}
