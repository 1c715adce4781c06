/*
 * Checks how objects take config values when they are constructed and write them back with
 * SaveConfig(). The fixture points GConfig at its own cache and gives each test a temporary
 * directory, with DefaultGame.ini as the layer below and Game.ini as the saved file. A test writes
 * the defaults, loads them, and only then constructs objects, while a log collector counts the
 * warnings raised by damaged text.
 */
#include "Misc/ConfigCacheIni.h"
#include "ReflectionTestTypes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace
{
// Collects the warnings of one log category.
struct FWarningCollector : FOutputDevice
{
	// Only messages logged during the collector's lifetime are seen, so create it before the step
	// under test. The destructor must unregister it, since GLog would otherwise keep a pointer to
	// a dead object.
	explicit FWarningCollector(const TCHAR* InCategory) : Category(InCategory) { GLog->AddOutputDevice(this); }
	~FWarningCollector() override { GLog->RemoveOutputDevice(this); }
	void Serialize(const TCHAR* Message, ELogVerbosity::Type Verbosity, const FName& InCategory) override
	{
		if (Verbosity == ELogVerbosity::Warning && InCategory == Category)
		{
			Lines.Add(FString(Message));
		}
	}
	FName Category;
	TArray<FString> Lines;
};
} // namespace

class ConfigTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		ProcessNewlyLoadedUObjects();
		// Process id and test name together keep tests running at the same time out of each
		// other's files.
		Directory = std::filesystem::temp_directory_path() / ("CoreUObjectConfig." + std::to_string(getpid()) + "." +
		                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
		std::filesystem::remove_all(Directory);
		std::filesystem::create_directories(Directory);
		SavedConfig = GConfig;
		GConfig = &Cache;
	}

	void TearDown() override
	{
		// Restored before the fixture, and Cache with it, is destroyed; otherwise GConfig would be
		// left dangling.
		GConfig = SavedConfig;
		std::filesystem::remove_all(Directory);
	}

	// The temporary stream closes at the end of the statement, so the text is on disk before a
	// load follows.
	void WriteDefaults(const char* Text) { std::ofstream(Directory / "DefaultGame.ini") << Text; }

	void LoadGameConfig(FConfigCacheIni& Into)
	{
		TArray<FString> Layers;
		Layers.Add(FString((Directory / "DefaultGame.ini").string()));
		Into.LoadLayeredConfig(TEXT("Game"), Layers, FString((Directory / "Game.ini").string()));
	}

	std::filesystem::path Directory;
	FConfigCacheIni Cache;
	FConfigCacheIni* SavedConfig = nullptr;
};

TEST_F(ConfigTest, ArrayOfStructsRoundTripsAndADamagedEntryIsSkipped)
{
	// Scale=oops makes the second entry unreadable. It is dropped whole, so MoveForward lands at
	// index 1, not 2. The comma inside "x, y" must not end the Note field.
	WriteDefaults("[/Script/CoreUObjectTests.TestVehicle]\n"
	              "MouseSensitivity=0.25\n"
	              "bInvertedMouse=True\n"
	              "+Bindings=(ActionName=Handbrake,Scale=1,DisplayName=\"Hand brake\",Surface=Asphalt)\n"
	              "+Bindings=(ActionName=Broken,Scale=oops)\n"
	              "+Bindings=(ActionName=MoveForward,Scale=-1,DisplayName=\"Back\",Note=\"x, y\",Surface=Dirt)\n");
	LoadGameConfig(Cache);

	FWarningCollector Warnings(TEXT("LogProperty"));
	UTestVehicle* Vehicle = NewObject<UTestVehicle>();
	EXPECT_EQ(Vehicle->MouseSensitivity, 0.25f);
	EXPECT_TRUE(Vehicle->bInvertedMouse);
	ASSERT_EQ(Vehicle->Bindings.Num(), 2);
	EXPECT_EQ(Vehicle->Bindings[0].ActionName, FName(TEXT("Handbrake")));
	EXPECT_EQ(Vehicle->Bindings[0].DisplayName.ToString(), FString(TEXT("Hand brake")));
	EXPECT_EQ(Vehicle->Bindings[0].Surface, ETestSurface::Asphalt);
	EXPECT_EQ(Vehicle->Bindings[1].ActionName, FName(TEXT("MoveForward")));
	EXPECT_EQ(Vehicle->Bindings[1].Scale, -1.0f);
	EXPECT_EQ(Vehicle->Bindings[1].Note, FString(TEXT("x, y")));
	ASSERT_EQ(Warnings.Lines.Num(), 1);
	EXPECT_TRUE(Warnings.Lines[0].Contains(TEXT("Bindings"))) << *Warnings.Lines[0];

	// A subclass reads the section of its config base.
	EXPECT_EQ(NewObject<UTestScriptVehicle>()->Bindings.Num(), 2);

	Vehicle->MouseSensitivity = 0.5f;
	Vehicle->Bindings[1].Scale = 2.0f;
	Vehicle->Bindings[1].Surface = ETestSurface::Water;
	Vehicle->SaveConfig();
	EXPECT_TRUE(std::filesystem::exists(Directory / "Game.ini"));

	// A second cache proves that the values come from disk, not from what Cache still holds in
	// memory.
	FConfigCacheIni Reloaded;
	LoadGameConfig(Reloaded);
	GConfig = &Reloaded;
	UTestVehicle* Loaded = NewObject<UTestVehicle>();
	// Reloaded is a local, so GConfig must stop pointing at it before the test ends.
	GConfig = &Cache;
	EXPECT_EQ(Loaded->MouseSensitivity, 0.5f);
	// Still 2, not 4: the saved array replaces the two usable default entries instead of adding to
	// them.
	ASSERT_EQ(Loaded->Bindings.Num(), 2);
	EXPECT_EQ(Loaded->Bindings[1].Scale, 2.0f);
	EXPECT_EQ(Loaded->Bindings[1].Surface, ETestSurface::Water);
	EXPECT_EQ(Loaded->Bindings[1].Note, FString(TEXT("x, y")));
	EXPECT_EQ(Loaded->Bindings[0].DisplayName.ToString(), FString(TEXT("Hand brake")));
}

TEST_F(ConfigTest, DamagedScalarKeepsTheConstructorValue)
{
	WriteDefaults("[/Script/CoreUObjectTests.TestVehicle]\n"
	              "MouseSensitivity=fast\n"
	              "bInvertedMouse=Yes\n");
	LoadGameConfig(Cache);
	FWarningCollector Warnings(TEXT("LogProperty"));
	UTestVehicle* Vehicle = NewObject<UTestVehicle>();
	EXPECT_EQ(Vehicle->MouseSensitivity, 1.0f);
	EXPECT_TRUE(Vehicle->bInvertedMouse);
	// One warning for two lines: "fast" is refused, while "Yes" is an accepted spelling of true.
	EXPECT_EQ(Warnings.Lines.Num(), 1);
}
