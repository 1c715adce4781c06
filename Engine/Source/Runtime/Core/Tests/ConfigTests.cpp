/*
 * Checks that layered config files are merged in order, changed in memory, saved as differences
 * and loaded again. The fixture writes two lower layers into a temporary directory and loads them
 * with a user file on top; a test then either writes that user file and calls Load again, or
 * changes the cache, flushes it and reads the file. A log capture lets the tests count the
 * warnings for damaged or mistyped input. The last test works on the global GConfig and the
 * process-wide paths instead, and must set the paths before initializing.
 */
#include "CoreMinimal.h"
#include "LogCapture.h"
#include "Misc/CommandLine.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"
#include "TempDir.h"

#include <gtest/gtest.h>

namespace
{
// The lowest layer. Values that tests set back to these, such as FrameLimit 60 or Gamma 2.2, count
// as unchanged when saving.
const TCHAR* const BaseText = TEXT("; the engine's defaults\n"
                                   "[/Script/Engine.Engine]\n"
                                   "GameViewportClientClassName=/Script/Engine.GameViewportClient\n"
                                   "bSmoothFrameRate=True\n"
                                   "[Display]\n"
                                   "Title=\"  Dune kart  \"\n"
                                   "Gamma=2.2\n"
                                   "+Resolutions=640x480\n"
                                   "+Resolutions=1280x720\n"
                                   "FrameLimit=60\n");

// Applied over BaseText. Resolutions starts as 640x480, 1280x720; the minus line drops the first,
// 1920x1080 is appended, and the second 1280x720 is already there, so the list ends as 1280x720,
// 1920x1080.
const TCHAR* const DefaultText = TEXT("# the game's defaults\n"
                                      "[/Script/Engine.Engine]\n"
                                      "GameViewportClientClassName=/Script/Dunekart.DunekartViewportClient\n"
                                      "\n"
                                      "[Display]\n"
                                      "-Resolutions=640x480\n"
                                      "+Resolutions=1920x1080\n"
                                      "+Resolutions=1280x720\n");

// Log is a member, so it is already listening when SetUp loads the layers, and tests that expect
// no lines cover that load too. Dir is declared first and therefore destroyed last, after the
// cache that was loaded from its files.
class FConfigTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		Layers = {Dir.Write(TEXT("Engine/Config/BaseGame.ini"), BaseText), Dir.Write(TEXT("Config/DefaultGame.ini"), DefaultText)};
		// Only the path is set here. The file does not exist at the first load, which must work
		// without a log line.
		UserFile = Dir.Path + TEXT("User/Game.ini");
		Load();
	}
	// Repeated calls must replace what the cache held: ArrayStatementsTable loads eight user files
	// in turn, and a resolution added by one case may not show up in the next.
	void Load() { Cache.LoadLayeredConfig(TEXT("Game"), Layers, UserFile); }
	TArray<FString> Array(const TCHAR* Section, const TCHAR* Key)
	{
		// The return value is dropped, so a cleared array simply compares as an empty list.
		TArray<FString> Values;
		Cache.GetArray(Section, Key, Values, TEXT("Game"));
		return Values;
	}

	FTempDir Dir;
	TArray<FString> Layers;
	FString UserFile;
	FConfigCacheIni Cache;
	FLogCapture Log;
};
} // namespace

TEST_F(FConfigTest, LayersApplyInOrder)
{
	FString Value;
	ASSERT_TRUE(Cache.GetString(TEXT("/Script/Engine.Engine"), TEXT("GameViewportClientClassName"), Value, TEXT("Game")));
	EXPECT_STREQ(*Value, "/Script/Dunekart.DunekartViewportClient");
	// Keys are found whatever their case, and the quotes in the file keep the blanks at both ends
	// of the value.
	ASSERT_TRUE(Cache.GetString(TEXT("Display"), TEXT("title"), Value, TEXT("Game")));
	EXPECT_STREQ(*Value, "  Dune kart  ");
	bool bSmooth = false;
	EXPECT_TRUE(Cache.GetBool(TEXT("/Script/Engine.Engine"), TEXT("bSmoothFrameRate"), bSmooth, TEXT("Game")));
	EXPECT_TRUE(bSmooth);
	float Gamma = 0.0f;
	EXPECT_TRUE(Cache.GetFloat(TEXT("Display"), TEXT("Gamma"), Gamma, TEXT("Game")));
	EXPECT_FLOAT_EQ(Gamma, 2.2f);
	EXPECT_EQ(Array(TEXT("Display"), TEXT("Resolutions")), (TArray<FString>{TEXT("1280x720"), TEXT("1920x1080")}));
	EXPECT_TRUE(Cache.DoesSectionExist(TEXT("display"), TEXT("Game")));
	EXPECT_FALSE(Cache.DoesSectionExist(TEXT("Audio"), TEXT("Game")));
	// Same section and key, but asked of another config name, where they must not be found.
	EXPECT_FALSE(Cache.GetString(TEXT("Display"), TEXT("Title"), Value, TEXT("Engine")));
	EXPECT_EQ(Log.Lines.Num(), 0);
}

TEST_F(FConfigTest, ArrayStatementsTable)
{
	struct FCase
	{
		const TCHAR* UserText;
		TArray<FString> Expected;
	};
	// Each case starts from 1280x720, 1920x1080. A plus adds a value only if it is missing, a dot
	// adds it even as a duplicate, a minus removes it and does nothing if it is absent, an
	// exclamation mark clears the list, and a plain assignment replaces the whole list.
	const FCase Cases[] = {
	    {TEXT("[Display]\n+Resolutions=800x600\n"), {TEXT("1280x720"), TEXT("1920x1080"), TEXT("800x600")}},
	    {TEXT("[Display]\n+Resolutions=1280x720\n"), {TEXT("1280x720"), TEXT("1920x1080")}},
	    {TEXT("[Display]\n.Resolutions=1280x720\n"), {TEXT("1280x720"), TEXT("1920x1080"), TEXT("1280x720")}},
	    {TEXT("[Display]\n-Resolutions=1280x720\n"), {TEXT("1920x1080")}},
	    {TEXT("[Display]\n-Resolutions=300x200\n"), {TEXT("1280x720"), TEXT("1920x1080")}},
	    {TEXT("[Display]\n!Resolutions=ClearArray\n+Resolutions=320x240\n"), {TEXT("320x240")}},
	    {TEXT("[Display]\nResolutions=100x100\n"), {TEXT("100x100")}},
	    {TEXT("[Display]\n!Resolutions=ClearArray\n"), {}},
	};
	for (const FCase& Case : Cases)
	{
		Dir.Write(TEXT("User/Game.ini"), Case.UserText);
		Load();
		EXPECT_EQ(Array(TEXT("Display"), TEXT("Resolutions")), Case.Expected) << Case.UserText;
	}
}

TEST_F(FConfigTest, SaveWritesOnlyTheDifferencesAndReadsBack)
{
	Cache.SetInt(TEXT("Display"), TEXT("FrameLimit"), 144, TEXT("Game"));
	// The same value as in BaseText, so no Gamma line may appear in the saved file.
	Cache.SetString(TEXT("Display"), TEXT("Gamma"), TEXT("2.2"), TEXT("Game"));
	Cache.SetString(TEXT("Display"), TEXT("Title"), TEXT("\"quoted\" \\ title "), TEXT("Game"));
	// The repeated 1920x1080 is deliberate: its second copy has to be saved with a dot, since a
	// plus would skip it on loading.
	Cache.SetArray(TEXT("Display"), TEXT("Resolutions"), {TEXT("1920x1080"), TEXT("2560x1440"), TEXT("1920x1080")}, TEXT("Game"));
	Cache.SetBool(TEXT("Audio"), TEXT("bMuted"), true, TEXT("Game"));
	Cache.SetFloat(TEXT("Audio"), TEXT("Volume"), 0.6f, TEXT("Game"));
	// The key comes from a lower layer, so leaving it out of the user file would bring it back.
	// The save has to write a ClearArray line for it.
	EXPECT_TRUE(Cache.RemoveKey(TEXT("/Script/Engine.Engine"), TEXT("bSmoothFrameRate"), TEXT("Game")));
	ASSERT_TRUE(Cache.Flush(false, TEXT("Game")));

	// Sections and keys known from the lower layers come in the order of those layers, and the new
	// Audio section follows at the end. The array is cleared first, so the lower layers' entries
	// do not mix with the saved ones.
	EXPECT_STREQ(*Dir.Read(TEXT("User/Game.ini")), "[/Script/Engine.Engine]\n"
	                                               "!bSmoothFrameRate=ClearArray\n"
	                                               "\n"
	                                               "[Display]\n"
	                                               "Title=\"\\\"quoted\\\" \\\\ title \"\n"
	                                               "!Resolutions=ClearArray\n"
	                                               "+Resolutions=1920x1080\n"
	                                               "+Resolutions=2560x1440\n"
	                                               ".Resolutions=1920x1080\n"
	                                               "FrameLimit=144\n"
	                                               "\n"
	                                               "[Audio]\n"
	                                               "bMuted=True\n"
	                                               "Volume=0.6\n");
	// The temporary file used for saving must be gone after a successful save.
	EXPECT_FALSE(FPaths::FileExists(UserFile + TEXT(".tmp")));

	FConfigCacheIni Reloaded;
	Reloaded.LoadLayeredConfig(TEXT("Game"), Layers, UserFile);
	for (const TCHAR* Section : {TEXT("/Script/Engine.Engine"), TEXT("Display"), TEXT("Audio")})
	{
		TArray<FString> Saved;
		TArray<FString> Original;
		Reloaded.GetSection(Section, Saved, TEXT("Game"));
		Cache.GetSection(Section, Original, TEXT("Game"));
		// Sorting both lists makes the comparison cover the entries and their duplicates, but not
		// their order.
		Saved.Sort();
		Original.Sort();
		EXPECT_EQ(Saved, Original) << Section;
	}
	EXPECT_EQ(Log.Lines.Num(), 0);
}

TEST_F(FConfigTest, ValuesSetBackToTheLowerLayersAreNotSaved)
{
	Cache.SetInt(TEXT("Display"), TEXT("FrameLimit"), 30, TEXT("Game"));
	ASSERT_TRUE(Cache.Flush(false, TEXT("Game")));
	EXPECT_TRUE(Dir.Read(TEXT("User/Game.ini")).Contains(TEXT("FrameLimit=30")));
	Cache.SetInt(TEXT("Display"), TEXT("FrameLimit"), 60, TEXT("Game"));
	// Flush takes the user file's path as well as the short config name.
	ASSERT_TRUE(Cache.Flush(false, UserFile));
	// With FrameLimit back at the base value of 60 there is no difference left to write. Read also
	// gives empty text for an absent file, so this check does not tell the two apart.
	EXPECT_STREQ(*Dir.Read(TEXT("User/Game.ini")), "");
}

TEST_F(FConfigTest, EmptySectionClearsTheLowerLayersKeys)
{
	Cache.EmptySection(TEXT("/Script/Engine.Engine"), TEXT("Game"));
	ASSERT_TRUE(Cache.Flush(true, TEXT("Game")));
	// Passing true to Flush drops the config from the cache once it is saved, so it must be loaded
	// again before the next read.
	EXPECT_EQ(Cache.FindConfigFile(TEXT("Game")), nullptr);
	Load();
	TArray<FString> Entries;
	// The lower layers still define two keys here. The section stays known but empty, because the
	// saved user file clears them on loading.
	EXPECT_TRUE(Cache.GetSection(TEXT("/Script/Engine.Engine"), Entries, TEXT("Game")));
	EXPECT_EQ(Entries.Num(), 0);
}

TEST_F(FConfigTest, DamagedFileLoadsTheRestAndSaysWhere)
{
	FString Damaged = TEXT("[Display]\n"
	                       "FrameLimit=75\n"
	                       "this line is nonsense\n"
	                       "Gamma=1.8\n"
	                       "[Broken\n"
	                       "Hidden=1\n"
	                       "[Input]\n"
	                       "+Bindings=(Name=\"Jump\",Key=SpaceBar)\n"
	                       "bad key=1\n"
	                       "Title=\"unterminated\n");
	Damaged += FString(std::string("Garbage=\x01\x02\xff\xfe\n\xc3\x28\x00zz\n", 19));
	Damaged += TEXT("Sensitivity=0.5\n+Bindings=(Name=\"Fire\",Key=Left");
	Dir.Write(TEXT("User/Game.ini"), Damaged);
	Load();

	int32 FrameLimit = 0;
	float Gamma = 0.0f;
	float Sensitivity = 0.0f;
	EXPECT_TRUE(Cache.GetInt(TEXT("Display"), TEXT("FrameLimit"), FrameLimit, TEXT("Game")));
	EXPECT_EQ(FrameLimit, 75);
	EXPECT_TRUE(Cache.GetFloat(TEXT("Display"), TEXT("Gamma"), Gamma, TEXT("Game")));
	EXPECT_FLOAT_EQ(Gamma, 1.8f);
	EXPECT_TRUE(Cache.GetFloat(TEXT("Input"), TEXT("Sensitivity"), Sensitivity, TEXT("Game")));
	EXPECT_FLOAT_EQ(Sensitivity, 0.5f);
	EXPECT_EQ(Array(TEXT("Input"), TEXT("Bindings")), (TArray<FString>{TEXT("(Name=\"Jump\",Key=SpaceBar)")}));
	EXPECT_FALSE(Cache.DoesSectionExist(TEXT("Broken"), TEXT("Game")));
	FString Title;
	EXPECT_TRUE(Cache.GetString(TEXT("Display"), TEXT("Title"), Title, TEXT("Game")));
	EXPECT_STREQ(*Title, "  Dune kart  ");

	const FString Where = UserFile + TEXT(":");
	for (const int32 Line : {3, 5, 9, 10, 11, 12, 14})
	{
		EXPECT_EQ(Log.Count(*FString::Printf("%s%d: skipped a damaged line", *Where, Line), ELogVerbosity::Warning, TEXT("LogConfig")), 1)
		    << Line;
	}
	// Seven in all, so no line was reported beyond those in the list above.
	EXPECT_EQ(Log.Count(TEXT("skipped a damaged line"), ELogVerbosity::Warning, TEXT("LogConfig")), 7);
}

TEST_F(FConfigTest, PureGarbageNeverCrashes)
{
	std::string Garbage;
	// A fixed seed gives the same 65536 bytes on every run, so the warning counts below can be
	// exact.
	uint32 State = 12345u;
	for (int32 Index = 0; Index < 64 * 1024; ++Index)
	{
		// The unsigned arithmetic wraps by design. The top byte is taken because the low bits of
		// such a generator repeat after short cycles.
		State = State * 1664525u + 1013904223u;
		Garbage += static_cast<char>(State >> 24);
	}
	Dir.Write(TEXT("User/Game.ini"), FString(std::move(Garbage)));
	Load();
	int32 FrameLimit = 0;
	EXPECT_TRUE(Cache.GetInt(TEXT("Display"), TEXT("FrameLimit"), FrameLimit, TEXT("Game")));
	EXPECT_EQ(FrameLimit, 60);
	// After ten single warnings the rest are summed up in one line, so a garbage file cannot flood
	// the log.
	EXPECT_EQ(Log.Count(TEXT("skipped a damaged line"), ELogVerbosity::Warning), 10);
	EXPECT_EQ(Log.Count(TEXT("more damaged lines skipped"), ELogVerbosity::Warning), 1);
}

TEST_F(FConfigTest, FailedSaveKeepsTheOldFileAndTheChanges)
{
	Cache.SetInt(TEXT("Display"), TEXT("FrameLimit"), 30, TEXT("Game"));
	ASSERT_TRUE(Cache.Flush(false, TEXT("Game")));
	const FString Before = Dir.Read(TEXT("User/Game.ini"));

	// A directory where the temporary file must go makes the write fail, even for root.
	ASSERT_TRUE(IFileManager::Get().MakeDirectory(*(UserFile + TEXT(".tmp"))));
	Cache.SetInt(TEXT("Display"), TEXT("FrameLimit"), 90, TEXT("Game"));
	// Unlike after a successful Flush(true), the config must stay in the cache, or the unsaved 90
	// would be lost.
	EXPECT_FALSE(Cache.Flush(true, TEXT("Game")));
	EXPECT_STREQ(*Dir.Read(TEXT("User/Game.ini")), *Before);
	EXPECT_EQ(Log.Count(*(TEXT("Could not save config file ") + UserFile), ELogVerbosity::Error, TEXT("LogConfig")), 1);

	int32 FrameLimit = 0;
	EXPECT_TRUE(Cache.GetInt(TEXT("Display"), TEXT("FrameLimit"), FrameLimit, TEXT("Game")));
	EXPECT_EQ(FrameLimit, 90);
	IFileManager::Get().DeleteDirectory(*(UserFile + TEXT(".tmp")));
	// No value is set again before this call, so it succeeds in writing 90 only if the failed save
	// left the change marked as unsaved.
	EXPECT_TRUE(Cache.Flush(false, TEXT("Game")));
	EXPECT_TRUE(Dir.Read(TEXT("User/Game.ini")).Contains(TEXT("FrameLimit=90")));
}

TEST_F(FConfigTest, WrongTypesKeepTheDefault)
{
	Dir.Write(TEXT("User/Game.ini"), TEXT("[Display]\nFrameLimit=fast\nGamma=1.5.2\nbVsync=maybe\n"));
	Load();
	// Each variable starts with a value the test can recognise. A failed read must leave it alone:
	// FrameLimit stays 7, and does not become the base layer's 60.
	int32 FrameLimit = 7;
	float Gamma = 1.0f;
	bool bVsync = true;
	EXPECT_FALSE(Cache.GetInt(TEXT("Display"), TEXT("FrameLimit"), FrameLimit, TEXT("Game")));
	EXPECT_FALSE(Cache.GetFloat(TEXT("Display"), TEXT("Gamma"), Gamma, TEXT("Game")));
	EXPECT_FALSE(Cache.GetBool(TEXT("Display"), TEXT("bVsync"), bVsync, TEXT("Game")));
	EXPECT_EQ(FrameLimit, 7);
	EXPECT_FLOAT_EQ(Gamma, 1.0f);
	EXPECT_TRUE(bVsync);
	EXPECT_EQ(Log.Count(TEXT("FrameLimit in Game is not a whole number: 'fast'"), ELogVerbosity::Warning, TEXT("LogConfig")), 1);
	EXPECT_EQ(Log.Count(TEXT("the default is kept"), ELogVerbosity::Warning, TEXT("LogConfig")), 3);
}

TEST(ConfigSystem, InitializeLoadsTheStandardLayersFromThePaths)
{
	FTempDir Root;
	Root.Write(TEXT("Engine/Config/BaseEngine.ini"), TEXT("[/Script/Engine.Engine]\nNearClipPlane=10\nFrameRate=30\n"));
	Root.Write(TEXT("Config/DefaultEngine.ini"), TEXT("[/Script/Engine.Engine]\nFrameRate=60\n"));
	Root.Write(TEXT("Config/DefaultGameUserSettings.ini"), TEXT("[/Script/Dunekart.DunekartUserSettings]\nGraphicsQuality=1\n"));
	Root.Write(TEXT("Saved/Engine.ini"), TEXT("[/Script/Engine.Engine]\nNearClipPlane=5\n"));
	// The paths must be set before the config system starts, as it builds the file names of its
	// layers from them.
	FPaths::SetProjectRoot(Root.Path);
	FPaths::SetUserDir(Root.Path + TEXT("Saved"));

	FConfigCacheIni::InitializeConfigSystem();
	ASSERT_NE(GConfig, nullptr);
	int32 Value = 0;
	// NearClipPlane goes from 10 in the base file to 5 in the user file, and FrameRate from 30 to
	// 60 in the default file, so each layer is seen to take effect.
	EXPECT_TRUE(GConfig->GetInt(TEXT("/Script/Engine.Engine"), TEXT("NearClipPlane"), Value, GEngineIni));
	EXPECT_EQ(Value, 5);
	EXPECT_TRUE(GConfig->GetInt(TEXT("/Script/Engine.Engine"), TEXT("FrameRate"), Value, GEngineIni));
	EXPECT_EQ(Value, 60);
	EXPECT_TRUE(GConfig->GetInt(TEXT("/Script/Dunekart.DunekartUserSettings"), TEXT("GraphicsQuality"), Value, GGameUserSettingsIni));
	EXPECT_EQ(Value, 1);
	EXPECT_STREQ(*GConfig->GetUserFilename(GGameUserSettingsIni), *(Root.Path + TEXT("Saved/GameUserSettings.ini")));
	// No Input or Game file was written, yet both configs must be registered.
	EXPECT_NE(GConfig->FindConfigFile(GInputIni), nullptr);
	EXPECT_NE(GConfig->FindConfigFile(GGameIni), nullptr);

	GConfig->SetInt(TEXT("/Script/Dunekart.DunekartUserSettings"), TEXT("GraphicsQuality"), 0, GGameUserSettingsIni);
	// Without a name Flush covers all configs, but the untouched Input config must not leave a
	// file behind.
	EXPECT_TRUE(GConfig->Flush(false));
	EXPECT_STREQ(*Root.Read(TEXT("Saved/GameUserSettings.ini")), "[/Script/Dunekart.DunekartUserSettings]\nGraphicsQuality=0\n");
	EXPECT_FALSE(FPaths::FileExists(Root.Path + TEXT("Saved/Input.ini")));

	// The paths are process-wide and point into a directory that is deleted when Root goes, so
	// they are cleared for later tests.
	FPaths::SetProjectRoot(FString());
	FPaths::SetUserDir(FString());
}
