/*
 * Exercises map text from parsing to a running world, and the engine paths that choose, replace
 * and query that world. The format tests call the parser directly on strings, while the loading
 * tests write map files into a temporary project and load them through a game engine. Travel and
 * console commands only queue a map change, so those tests must tick the engine before looking at
 * the new world. Both fixtures swap process-wide state such as GEngine and the project root, and
 * put it back when a test ends. The start-up tests additionally replace the command line and
 * configuration, which have to be in place before the engine initialises.
 */
#include "SettingsTestTypes.h"
#include "TempDir.h"
#include "WorldFixture.h"
#include "WorldTestTypes.h"

#include "CoreGlobals.h"
#include "Engine/GameEngine.h"
#include "Engine/GameViewportClient.h"
#include "Engine/Level.h"
#include "Engine/LocalPlayer.h"
#include "Engine/MapFormat.h"
#include "Engine/MapLoader.h"
#include "GameFramework/GameMode.h"
#include "GameFramework/GameUserSettings.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerStart.h"
#include "HAL/FileManager.h"
#include "Kismet/GameplayStatics.h"
#include "Misc/CommandLine.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "PhysicalMaterials/PhysicalMaterial.h"
#include "UObject/WeakObjectPtr.h"

namespace
{
// Tests that use this text save it as MapTest, because the bridge refers to its material as
// /Game/Maps/MapTest.Planks. The two by two heightfield starts at -10000 with cells of 20000, so
// flat ground reaches from -10000 to 10000 in X and Y. The second player start has neither name
// nor tag on purpose.
const TCHAR* const GoodMap = TEXT(R"(# A small test map.
GameMode=/Script/Engine.GameMode
KillZ=-5000

Begin Object Class=/Script/Engine.PhysicalMaterial Name=Planks
	SurfaceType=SurfaceType4
End Object

Begin Actor Class=/Script/Engine.HeightfieldActor Name=Ground
	Location=(X=-10000,Y=-10000,Z=0)
	Begin Component Name=HeightfieldComponent0
		NumX=2
		NumY=2
		CellSize=20000
		Heights=(0,0,0,0)
	End Component
End Actor
Begin Actor Class=/Script/Engine.StaticMeshActor Name=Bridge
	Location=(X=0,Y=0,Z=300)
	Begin Component Name=StaticMeshComponent0
		BoxExtent=(X=500,Y=200,Z=20)
		BodyInstance=(PhysMaterialOverride=/Game/Maps/MapTest.Planks)
	End Component
End Actor
Begin Actor Class=/Script/Engine.PlayerStart Name=StartA
	Location=(X=1000,Y=0,Z=100)
	Rotation=(Pitch=0,Yaw=90,Roll=0)
	PlayerStartTag=Front
End Actor
Begin Actor Class=/Script/Engine.PlayerStart
	Location=(X=1400,Y=0,Z=100)
End Actor
)");

// Gives each test a fresh engine with one local player and an empty project directory, but no
// world. A test writes the maps it needs and then calls Load.
class MapTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// The directory has to exist before WriteMap saves into it, and the project root has to
		// point here before any map path is turned into a filename.
		IFileManager::Get().MakeDirectory(*(Root + TEXT("Content/Maps")), true);
		FPaths::SetProjectRoot(Root);

		PreviousEngine = GEngine;
		Engine = NewObject<UGameEngine>();
		// The engine is held only by raw pointers here, so rooting it is what keeps garbage
		// collection during map changes from destroying it.
		Engine->AddToRoot();
		GEngine = Engine;
		// The qualified name bypasses virtual dispatch and runs the base class Init alone. The
		// full start-up, which picks and opens a map, is left to EngineStartTest, so here
		// GetGameWorld stays null until a test loads something.
		Engine->UEngine::Init();
		FString Error;
		// No world exists yet, so the player is created without asking for a controller. It gets
		// one when a map loads, as AMapLoadsIntoAPlayingWorld checks.
		Engine->CreateLocalPlayer(0, Error, false);
	}

	void TearDown() override
	{
		// The engine shuts down while it is still rooted and still GEngine. Only after it is
		// unrooted and replaced can the collection reclaim it, so that nothing from this test is
		// left for the next one.
		Engine->PreExit();
		Engine->RemoveFromRoot();
		GEngine = PreviousEngine;
		CollectGarbage(RF_NoFlags);
		FPaths::SetProjectRoot(FString());
	}

	void WriteMap(const TCHAR* Name, const FString& Text)
	{
		// A failed ASSERT returns from this helper only, not from the calling test, which would
		// then go on and fail at its Load.
		ASSERT_TRUE(FFileHelper::SaveStringToFile(Text, *(Root + TEXT("Content/Maps/") + Name + TEXT(".umap.txt"))));
	}

	bool Load(const TCHAR* MapPath)
	{
		FString Error;
		const bool bLoaded = Engine->LoadMap(FURL(nullptr, MapPath, TRAVEL_Absolute), Error);
		// Overwritten by each call, so it describes the latest load only.
		LastError = Error;
		return bLoaded;
	}

	// Members are initialised in declaration order, so Project must stay above Root, which copies
	// its path. The directory object outlives TearDown because it is destroyed with the fixture.
	FTempDir Project;
	const FString Root = Project.Path;
	UEngine* PreviousEngine = nullptr;
	UGameEngine* Engine = nullptr;
	FString LastError;
};
} // namespace

/* THE FORMAT */

TEST(MapFormat, MapPathsNameFilesInTheContentDirectory)
{
	EXPECT_EQ(MapPathToFilename(TEXT("/Game/Maps/VehicleEntry")), FPaths::GameContentDir() + TEXT("Maps/VehicleEntry.umap.txt"));
	// Each of these must give an empty filename: no text, no map name, a root other than /Game/, a
	// path climbing out of the content directory, and a bare name. Bare names are completed by
	// FURL instead, as the URL test shows.
	for (const TCHAR* NotAMap : {TEXT(""), TEXT("/Game/"), TEXT("/Engine/Maps/Entry"), TEXT("/Game/../etc/passwd"), TEXT("VehicleEntry")})
	{
		EXPECT_TRUE(MapPathToFilename(NotAMap).IsEmpty()) << NotAMap;
	}
}

// Eight lines are at fault: 2 is no statement, 5 has a bad number, 7 closes the wrong kind of
// block, 9 lacks a class, 12 is a component outside an actor, 14 closes nothing, 15 lacks a name
// and 17 is never closed. The contents and End lines of refused blocks (10, 11, 13 and 16) must
// not be reported again, or the total would exceed 8.
TEST(MapFormat, DamagedLinesAreLoggedWithTheirLineAndSkipped)
{
	const FString Text = TEXT("KillZ=-100\n"                                          // 1
	                          "this is not a statement\n"                             // 2
	                          "Begin Actor Class=/Script/Engine.PlayerStart Name=A\n" // 3
	                          "\tLocation=(X=1,Y=2,Z=3)\n"                            // 4
	                          "\tRotation=(Pitch=0,Yaw=oops,Roll=0)\n"                // 5
	                          "\tPlayerStartTag=Front\n"                              // 6
	                          "End Object\n"                                          // 7
	                          "End Actor\n"                                           // 8
	                          "Begin Actor Name=NoClass\n"                            // 9
	                          "\tLocation=(X=5,Y=5,Z=5)\n"                            // 10
	                          "End Actor\n"                                           // 11
	                          "Begin Component Name=Orphan\n"                         // 12
	                          "End Component\n"                                       // 13
	                          "End Actor\n"                                           // 14
	                          "Begin Object Class=/Script/Engine.PhysicalMaterial\n"  // 15
	                          "End Object\n"                                          // 16
	                          "Begin Actor Class=/Script/Engine.PlayerStart Name=B\n" // 17
	                          "\tBegin Component Name=SceneComp\n"                    // 18
	                          "\t\tRelativeScale3D=(X=2,Y=2,Z=2)\n"                   // 19
	                          "\tEnd Component\n"                                     // 20
	                          "\tPlayerStartTag=Back\n");                             // 21: the actor of line 17 is never closed
	FLogCapture Log;
	FMapDescription Map;
	ParseMapText(Text, TEXT("Damaged.umap.txt"), Map);

	for (const int32 Line : {2, 5, 7, 9, 12, 14, 15, 17})
	{
		EXPECT_EQ(Log.Count(*FString::Printf(TEXT("Damaged.umap.txt:%d:"), Line)), 1) << Line;
	}
	EXPECT_EQ(Map.NumBadLines, 8);
	ASSERT_EQ(Map.WorldSettings.Num(), 1);
	EXPECT_EQ(Map.WorldSettings[0].Key, TEXT("KillZ"));
	ASSERT_EQ(Map.Actors.Num(), 2);
	EXPECT_EQ(Map.Actors[0].Name, TEXT("A"));
	EXPECT_TRUE(Map.Actors[0].Location.Equals(FVector(1.0f, 2.0f, 3.0f)));
	// One unreadable field rejects the whole rotation, so it keeps its zero default.
	EXPECT_TRUE(Map.Actors[0].Rotation.IsZero());
	// Location and Rotation go into fields of their own, which leaves PlayerStartTag as the only
	// general property. It remembers its source line so that later loading errors can name it.
	ASSERT_EQ(Map.Actors[0].Properties.Num(), 1);
	EXPECT_EQ(Map.Actors[0].Properties[0].Value, TEXT("Front"));
	EXPECT_EQ(Map.Actors[0].Properties[0].Line, 6);
	EXPECT_EQ(Map.Actors[1].Name, TEXT("B"));
	ASSERT_EQ(Map.Actors[1].Components.Num(), 1);
	EXPECT_EQ(Map.Actors[1].Components[0].Properties[0].Key, TEXT("RelativeScale3D"));
	EXPECT_EQ(Map.Actors[1].Properties.Num(), 1);
	EXPECT_EQ(Map.Objects.Num(), 0);
}

TEST(MapFormat, GarbageNeverStopsTheReader)
{
	// A fixed pseudo-random byte stream mixed with the format's own words, so that blocks open and close at random.
	const TCHAR* const Words[] = {TEXT("Begin "), TEXT("End "),  TEXT("Actor "),     TEXT("Object "), TEXT("Component "),
	                              TEXT("Class="), TEXT("Name="), TEXT("Location=("), TEXT("="),       TEXT(")"),
	                              TEXT("\n"),     TEXT("\r\n"),  TEXT("\t"),         TEXT(";"),       TEXT("#")};
	// The fixed seed makes a failure repeatable, and unsigned arithmetic wraps by definition. The
	// first step gives 87628868, whose top byte is 5, so the text starts with Words[5], "Class=".
	uint32 State = 12345u;
	FString Text;
	for (int32 Index = 0; Index < 20000; ++Index)
	{
		State = State * 1664525u + 1013904223u;
		const uint32 Pick = State >> 24;
		// Pick ranges over 0 to 255, so 96 of 256 values, about three in eight, add a format word.
		// The 15 must match the number of entries in Words.
		if (Pick < 96)
		{
			Text += Words[Pick % 15];
		}
		else
		{
			// The result lies between 1 and 255. Zero is left out because it would act as a string
			// terminator in the middle of the text.
			Text.AppendChar(static_cast<TCHAR>(1 + (State >> 8) % 255));
		}
	}
	FLogCapture Log;
	FMapDescription Map;
	ParseMapText(Text, TEXT("Garbage.umap.txt"), Map);
	EXPECT_GT(Map.NumBadLines, 0);
	// Ties the counter to the log: each bad line gives one message carrying the file name, however
	// many there are.
	EXPECT_EQ(Log.Count(TEXT("Garbage.umap.txt:")), Map.NumBadLines);
}

TEST(MapFormat, VectorsAndRotatorsReadTheirFieldsOnly)
{
	// Starts at 9 in every field to show that the omitted Y is set to 0 and does not keep its old
	// value.
	FVector Vector(9.0f);
	EXPECT_TRUE(ParseMapVector(TEXT("(X=1.5,Z=-2)"), Vector));
	EXPECT_TRUE(Vector.Equals(FVector(1.5f, 0.0f, -2.0f)));
	// In order: no parentheses, an unknown field, a missing number, a number too large for a
	// float, and a wrong separator.
	for (const TCHAR* Bad : {TEXT("X=1"), TEXT("(X=1,W=2)"), TEXT("(X=)"), TEXT("(X=1e999)"), TEXT("(X=1;Y=2)")})
	{
		EXPECT_FALSE(ParseMapVector(Bad, Vector)) << Bad;
	}
	FRotator Rotator;
	// Fields may be left out and a space may follow the comma. FRotator takes pitch, yaw and roll
	// in that order, so the missing pitch is the leading 0.
	EXPECT_TRUE(ParseMapRotator(TEXT("(Yaw=90, Roll=-45)"), Rotator));
	EXPECT_EQ(Rotator, FRotator(0.0f, 90.0f, -45.0f));
	EXPECT_FALSE(ParseMapRotator(TEXT("(X=1)"), Rotator));
}

TEST(MapFormat, ShippedMapsReadWithoutDamage)
{
	// No fixture redirects the project root here, so these paths lead to the project's own content
	// and not to a temporary directory.
	for (const TCHAR* MapPath : {TEXT("/Game/Maps/VehicleEntry"), TEXT("/Game/Maps/VehicleMenu")})
	{
		FMapDescription Map;
		ASSERT_TRUE(ParseMapFile(MapPathToFilename(MapPath), Map)) << MapPath;
		EXPECT_EQ(Map.NumBadLines, 0) << MapPath;
		EXPECT_FALSE(Map.GameModeClassPath.IsEmpty()) << MapPath;
	}
}

/* LOADING */

TEST_F(MapTest, AMapLoadsIntoAPlayingWorld)
{
	WriteMap(TEXT("MapTest"), GoodMap);
	ASSERT_TRUE(Load(TEXT("/Game/Maps/MapTest"))) << *LastError;
	UWorld* World = Engine->GetGameWorld();
	ASSERT_NE(World, nullptr);
	// The world is named after the last part of the path, without /Game/Maps/.
	EXPECT_EQ(World->GetMapName(), TEXT("MapTest"));
	EXPECT_FLOAT_EQ(World->GetWorldSettings()->KillZ, -5000.0f);
	EXPECT_TRUE(World->HasBegunPlay());
	ASSERT_NE(World->GetAuthGameMode(), nullptr);
	EXPECT_EQ(World->GetAuthGameMode()->GetClass(), AGameMode::StaticClass());

	const TArray<APlayerStart*> Starts = World->GetActorsOfClass<APlayerStart>();
	ASSERT_EQ(Starts.Num(), 2);
	EXPECT_EQ(Starts[0]->GetName(), TEXT("StartA"));
	EXPECT_TRUE(Starts[0]->GetActorLocation().Equals(FVector(1000.0f, 0.0f, 100.0f)));
	EXPECT_NEAR(Starts[0]->GetActorRotation().Yaw, 90.0f, 1e-3f);
	EXPECT_EQ(Starts[0]->PlayerStartTag, FName(TEXT("Front")));
	// The game mode must have collected both starts, the unnamed one included.
	EXPECT_EQ(World->GetAuthGameMode()->PlayerStarts.Num(), 2);

	APlayerController* Controller = Engine->GetFirstLocalPlayerController(World);
	ASSERT_NE(Controller, nullptr);
	// The controller belongs to the player that SetUp created before any world existed; loading
	// joined that player and added no other.
	EXPECT_EQ(Controller, Engine->GetLocalPlayers()[0]->PlayerController);
	EXPECT_EQ(World->GetNumPlayerControllers(), 1);

	// The bridge has its imported size and material.
	FHitResult Hit;
	ASSERT_TRUE(
	    World->LineTraceSingle(Hit, FVector(0.0f, 0.0f, 800.0f), FVector(0.0f, 0.0f, -500.0f), ECC_Vehicle, FCollisionQueryParams()));
	// The trace falls from Z 800 onto the bridge, whose centre is at 300. BoxExtent is a half
	// size, so the top is at 300 + 20 = 320.
	EXPECT_NEAR(Hit.ImpactPoint.Z, 320.0f, 0.1f);
	ASSERT_NE(Hit.PhysMaterial.Get(), nullptr);
	EXPECT_EQ(Hit.PhysMaterial->GetName(), TEXT("Planks"));
	EXPECT_EQ(UPhysicalMaterial::DetermineSurfaceType(Hit.PhysMaterial.Get()), SurfaceType4);
	// X 3000 is well past the bridge, which ends at 500, so the same drop reaches the ground at 0.
	ASSERT_TRUE(
	    World->LineTraceSingle(Hit, FVector(3000.0f, 0.0f, 800.0f), FVector(3000.0f, 0.0f, -500.0f), ECC_Vehicle, FCollisionQueryParams()));
	EXPECT_NEAR(Hit.ImpactPoint.Z, 0.0f, 0.1f);
}

// This text is well formed enough to parse; the faults appear when names are resolved against real
// classes and properties. Each one costs only its own line or block, and the load still succeeds.
TEST_F(MapTest, UnknownClassesPropertiesAndValuesAreSkipped)
{
	WriteMap(TEXT("Unknowns"), TEXT("GameMode=/Script/Dunekart.NoSuchMode\n"
	                                "NoSuchSetting=1\n"
	                                "Begin Actor Class=/Script/Dunekart.NoSuchActor Name=Ghost\n"
	                                "\tLocation=(X=0,Y=0,Z=0)\n"
	                                "End Actor\n"
	                                "Begin Actor Class=/Script/Engine.GameMode Name=NotPlaceable\n"
	                                "End Actor\n"
	                                "Begin Object Class=/Script/Engine.NoSuchThing Name=Nothing\n"
	                                "End Object\n"
	                                "Begin Actor Class=/Script/Engine.PlayerStart Name=Start\n"
	                                "\tPlayerStartTag=\"Tag\n"
	                                "\tNoSuchProperty=3\n"
	                                "\tBegin Component Name=NoSuchComponent\n"
	                                "\tEnd Component\n"
	                                "End Actor\n"));
	FLogCapture Log;
	ASSERT_TRUE(Load(TEXT("/Game/Maps/Unknowns"))) << *LastError;
	UWorld* World = Engine->GetGameWorld();
	for (const int32 Line : {1, 2, 3, 6, 8, 12, 13})
	{
		EXPECT_GE(Log.Count(*FString::Printf(TEXT("Unknowns.umap.txt:%d:"), Line)), 1) << Line;
	}
	// The unknown mode leaves the map's setting null, and the world falls back to the plain
	// AGameMode instead of running without one.
	EXPECT_EQ(World->GetWorldSettings()->DefaultGameMode, nullptr);
	ASSERT_NE(World->GetAuthGameMode(), nullptr);
	EXPECT_EQ(World->GetAuthGameMode()->GetClass(), AGameMode::StaticClass());
	// The start is still spawned although a property and a component inside its block were
	// rejected.
	EXPECT_EQ(World->GetActorsOfClass<APlayerStart>().Num(), 1);
	EXPECT_EQ(StaticFindObjectFast(nullptr, World->GetCurrentLevel(), FName(TEXT("Ghost"))), nullptr);
}

TEST_F(MapTest, AMissingMapLeavesTheCurrentWorldAsItWas)
{
	WriteMap(TEXT("MapTest"), GoodMap);
	ASSERT_TRUE(Load(TEXT("/Game/Maps/MapTest")));
	UWorld* Before = Engine->GetGameWorld();
	FLogCapture Log;
	EXPECT_FALSE(Load(TEXT("/Game/Maps/NoSuchMap")));
	EXPECT_TRUE(LastError.Contains(TEXT("NoSuchMap")));
	// The same pointer as before shows that the file is read before the old world is given up.
	EXPECT_EQ(Engine->GetGameWorld(), Before);
	EXPECT_EQ(Log.Count(TEXT("Cannot read the map file")), 1);

	// The same failure by way of travel. The request must be dropped after one attempt, or every
	// later tick would try the missing map again.
	Engine->SetClientTravel(Before, TEXT("/Game/Maps/NoSuchMap"), TRAVEL_Absolute);
	Engine->Tick(1.0f / 60.0f);
	EXPECT_EQ(Engine->GetGameWorld(), Before);
	EXPECT_FALSE(Engine->HasPendingTravel());
}

TEST_F(MapTest, TravelReplacesTheWorldAtTheNextTick)
{
	WriteMap(TEXT("MapTest"), GoodMap);
	WriteMap(TEXT("Second"), TEXT("KillZ=-1\n"));
	ASSERT_TRUE(Load(TEXT("/Game/Maps/MapTest")));
	// Weak pointers do not keep their targets alive, so they can show later that the old world and
	// its controller were really collected. A raw pointer could not be tested once its object is
	// gone.
	const TWeakObjectPtr<UWorld> First(Engine->GetGameWorld());
	const TWeakObjectPtr<APlayerController> FirstController(Engine->GetFirstLocalPlayerController(First.Get()));
	ASSERT_TRUE(FirstController.IsValid());

	Engine->SetClientTravel(First.Get(), TEXT("/Game/Maps/Second"), TRAVEL_Absolute);
	EXPECT_TRUE(Engine->HasPendingTravel());
	// Asking for travel only records it. The current world stays in place until the tick, so code
	// running inside that world is not pulled out from under itself.
	EXPECT_EQ(Engine->GetGameWorld(), First.Get());
	Engine->Tick(1.0f / 60.0f);

	UWorld* Second = Engine->GetGameWorld();
	ASSERT_NE(Second, nullptr);
	EXPECT_EQ(Second->GetMapName(), TEXT("Second"));
	EXPECT_FALSE(First.IsValid());
	EXPECT_FALSE(FirstController.IsValid());
	APlayerController* SecondController = Engine->GetFirstLocalPlayerController(Second);
	ASSERT_NE(SecondController, nullptr);
	EXPECT_EQ(SecondController->GetWorld(), Second);
	// The tick that performed the travel also ticked the new world once.
	EXPECT_EQ(Second->GetFrameCount(), 1u);

	// "?restart" goes back to the same map in a new world.
	const TWeakObjectPtr<UWorld> SecondWeak(Second);
	// Relative travel with only an option takes the map from the current URL, so Second is loaded
	// again as a new world. From the next tick on the raw pointer Second must not be used.
	Engine->SetClientTravel(Second, TEXT("?restart"), TRAVEL_Relative);
	Engine->Tick(1.0f / 60.0f);
	EXPECT_FALSE(SecondWeak.IsValid());
	EXPECT_EQ(Engine->GetGameWorld()->GetMapName(), TEXT("Second"));
	EXPECT_TRUE(Engine->GetGameWorld()->URL.HasOption(TEXT("restart")));
}

TEST_F(MapTest, ConsoleCommandsOpenMapsAndQuit)
{
	WriteMap(TEXT("MapTest"), GoodMap);
	WriteMap(TEXT("Second"), TEXT("KillZ=-1\n"));
	ASSERT_TRUE(Load(TEXT("/Game/Maps/MapTest")));
	FLogCapture Output;
	// A bare name is enough, since the URL completes it to /Game/Maps/Second. The command queues
	// the travel and returns true before the map has changed.
	EXPECT_TRUE(Engine->Exec(Engine->GetGameWorld(), TEXT("open Second"), Output));
	Engine->Tick(1.0f / 60.0f);
	EXPECT_EQ(Engine->GetGameWorld()->GetMapName(), TEXT("Second"));

	EXPECT_FALSE(Engine->Exec(Engine->GetGameWorld(), TEXT("no.such.command"), Output));
	ASSERT_FALSE(GIsRequestingExit);
	EXPECT_TRUE(Engine->Exec(Engine->GetGameWorld(), TEXT("quit"), Output));
	EXPECT_TRUE(GIsRequestingExit);
	// The flag is global to the process. It is cleared here so that the second command has
	// something to prove, and again at the end so that later tests do not see an exit request.
	GIsRequestingExit = false;
	// Exit does the same as quit, and command names ignore case.
	EXPECT_TRUE(Engine->Exec(Engine->GetGameWorld(), TEXT("EXIT"), Output));
	EXPECT_TRUE(GIsRequestingExit);
	GIsRequestingExit = false;
}

TEST_F(MapTest, AServerAddressIsRefusedWithoutNetworking)
{
	FString Error;
	// Text shaped like an address is read as a host, not as a map. Browse must refuse it, name it
	// in the error and create no world.
	EXPECT_FALSE(Engine->Browse(FURL(nullptr, TEXT("127.0.0.1"), TRAVEL_Absolute), Error));
	EXPECT_TRUE(Error.Contains(TEXT("127.0.0.1")));
	EXPECT_EQ(Engine->GetGameWorld(), nullptr);
}

TEST_F(MapTest, WorldsAreFoundFromTheirObjects)
{
	WriteMap(TEXT("MapTest"), GoodMap);
	ASSERT_TRUE(Load(TEXT("/Game/Maps/MapTest")));
	UWorld* World = Engine->GetGameWorld();
	const APlayerController* Controller = Engine->GetFirstLocalPlayerController(World);
	// The world is found from an actor, from the world itself and from a component, which has to
	// go through its owner.
	EXPECT_EQ(Engine->GetWorldFromContextObject(Controller), World);
	EXPECT_EQ(Engine->GetWorldFromContextObject(World), World);
	EXPECT_EQ(Engine->GetWorldFromContextObject(World->GetActorsOfClass<AStaticMeshActor>()[0]->GetRootComponent()), World);
	FLogCapture Log;
	EXPECT_EQ(Engine->GetWorldFromContextObject(nullptr), nullptr);
	EXPECT_EQ(Engine->GetWorldFromContextObject(Engine), nullptr);
	EXPECT_EQ(Engine->GetWorldFromContextObject(Engine, false), nullptr);
	// Three lookups fail but only two warn: passing false as the second argument keeps the last
	// one quiet.
	EXPECT_EQ(Log.CountWarnings(), 2);
}

/* URLS */

TEST(URL, TravelTextReadsAsMapsAddressesAndOptions)
{
	// Option names are matched without regard to case, while ToString keeps the spelling and order
	// they came in. An option without a value, such as listen, counts as present, yet GetOption
	// returns the caller's default for it.
	FURL Base(nullptr, TEXT("/Game/Maps/VehicleEntry?listen?Name=Ann#Gate"), TRAVEL_Absolute);
	EXPECT_EQ(Base.Map, TEXT("/Game/Maps/VehicleEntry"));
	EXPECT_TRUE(Base.IsLocalInternal());
	EXPECT_TRUE(Base.HasOption(TEXT("LISTEN")));
	EXPECT_STREQ(Base.GetOption(TEXT("name"), TEXT("")), "Ann");
	EXPECT_STREQ(Base.GetOption(TEXT("listen"), TEXT("none")), "none");
	EXPECT_EQ(Base.Portal, TEXT("Gate"));
	EXPECT_EQ(Base.ToString(), TEXT("/Game/Maps/VehicleEntry?listen?Name=Ann#Gate"));

	struct FCase
	{
		const TCHAR* Text;
		ETravelType Type;
		const TCHAR* ExpectedHost;
		int32 ExpectedPort;
		const TCHAR* ExpectedMap;
		bool bExpectedValid;
	};
	// Every case is read against Base. A bare word becomes a map under /Game/Maps/, while a dotted
	// address or a name with a port becomes a host. Port 99999 exceeds the 16-bit limit of 65535,
	// so that URL is invalid and keeps the default port. Empty absolute text is valid and has no
	// map.
	const FCase Cases[] = {
	    {TEXT("VehicleMenu"), TRAVEL_Absolute, TEXT(""), FURL::DefaultPort, TEXT("/Game/Maps/VehicleMenu"), true},
	    {TEXT("127.0.0.1"), TRAVEL_Absolute, TEXT("127.0.0.1"), FURL::DefaultPort, TEXT(""), true},
	    {TEXT("localhost:7778/Game/Maps/Other"), TRAVEL_Absolute, TEXT("localhost"), 7778, TEXT("/Game/Maps/Other"), true},
	    {TEXT("10.0.0.2:99999"), TRAVEL_Absolute, TEXT("10.0.0.2"), FURL::DefaultPort, TEXT(""), false},
	    {TEXT("?restart"), TRAVEL_Relative, TEXT(""), FURL::DefaultPort, TEXT("/Game/Maps/VehicleEntry"), true},
	    {TEXT("/Game/Maps/Other"), TRAVEL_Partial, TEXT(""), FURL::DefaultPort, TEXT("/Game/Maps/Other"), true},
	    {TEXT(""), TRAVEL_Absolute, TEXT(""), FURL::DefaultPort, TEXT(""), true},
	};
	for (const FCase& Case : Cases)
	{
		const FURL URL(&Base, Case.Text, Case.Type);
		EXPECT_EQ(URL.Host, Case.ExpectedHost) << Case.Text;
		EXPECT_EQ(URL.Port, Case.ExpectedPort) << Case.Text;
		EXPECT_EQ(URL.Map, Case.ExpectedMap) << Case.Text;
		EXPECT_EQ(URL.bValid, Case.bExpectedValid) << Case.Text;
		// Absolute travel starts with no options, whereas relative and partial travel inherit
		// listen from Base, even when the text names another map.
		EXPECT_EQ(URL.HasOption(TEXT("listen")), Case.Type != TRAVEL_Absolute) << Case.Text;
	}
	FURL Options(nullptr, TEXT("X?A=1?B"), TRAVEL_Absolute);
	// Adding a=2 replaces A=1 instead of standing beside it, because names match without case; the
	// new spelling is the one kept. Removing b drops B in the same way.
	Options.AddOption(TEXT("a=2"));
	Options.RemoveOption(TEXT("b"));
	EXPECT_EQ(Options.ToString(), TEXT("/Game/Maps/X?a=2"));
}

/* START-UP */

namespace
{
// An engine started the way the launcher starts it, from a project of the test's own (configuration, maps, command
// line and user directory in a temporary directory).
class EngineStartTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		IFileManager::Get().MakeDirectory(*(Root + TEXT("Content/Maps")), true);
		IFileManager::Get().MakeDirectory(*(Root + TEXT("Config")), true);
		FPaths::SetProjectRoot(Root);
		FPaths::SetUserDir(Root + TEXT("User"));
		// Saved before Start overwrites it, so that TearDown can restore it.
		SavedCommandLine = FCommandLine::Get();
		PreviousEngine = GEngine;
		// The settings class is deliberately one that does not exist, which lets the first test
		// check the fallback. Tests needing another configuration overwrite this file before
		// calling Start.
		ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("[/Script/Engine.Engine]\n"
		                                               "GameViewportClientClassName=/Script/Engine.GameViewportClient\n"
		                                               "GameUserSettingsClassName=/Script/Engine.NoSuchSettings\n"
		                                               "[/Script/EngineSettings.GameMapsSettings]\n"
		                                               "GameDefaultMap=/Game/Maps/Home\n"),
		                                          *(Root + TEXT("Config/DefaultEngine.ini"))));
	}

	void TearDown() override
	{
		// Null when a test stopped before Start.
		if (Engine != nullptr)
		{
			Engine->PreExit();
			Engine->RemoveFromRoot();
		}
		GEngine = PreviousEngine;
		CollectGarbage(RF_NoFlags);
		// Command line and directories go back first, so that the configuration is not initialised
		// again from the test's project. GConfig then gets the pointer it had before the test.
		FCommandLine::Set(*SavedCommandLine);
		FPaths::SetProjectRoot(FString());
		FPaths::SetUserDir(FString());
		FConfigCacheIni::InitializeConfigSystem();
		GConfig = SavedConfig;
	}

	void WriteMap(const TCHAR* Name) const
	{
		ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("KillZ=-100\n"), *(Root + TEXT("Content/Maps/") + Name + TEXT(".umap.txt"))));
	}

	// The command line and configuration must be set before Init, which takes the map and class
	// names from them. Unlike MapTest, this runs the complete Init. An earlier engine is not shut
	// down here, so a test that starts twice has to do that itself.
	void Start(const TCHAR* CommandLine)
	{
		FCommandLine::Set(CommandLine);
		FConfigCacheIni::InitializeConfigSystem();
		Engine = NewObject<UGameEngine>();
		Engine->AddToRoot();
		GEngine = Engine;
		Engine->Init();
	}

	FTempDir Project;
	const FString Root = Project.Path;
	FString SavedCommandLine;
	UEngine* PreviousEngine = nullptr;
	UGameEngine* Engine = nullptr;
	// Captured when the fixture is constructed, before SetUp or Start can change GConfig.
	FConfigCacheIni* const SavedConfig = GConfig;
};
} // namespace

TEST_F(EngineStartTest, StartsOnTheMapNamedOnTheCommandLine)
{
	WriteMap(TEXT("Home"));
	WriteMap(TEXT("Track"));
	FLogCapture Log;
	// The map stands between switches, and the quoted value contains a comma and a space, so
	// splitting at every space would take part of it for a map name.
	Start(TEXT("-headless -ExecCmds=\"a, b\" /Game/Maps/Track -ExitAfter=5"));
	ASSERT_NE(Engine->GetGameWorld(), nullptr);
	EXPECT_EQ(Engine->GetGameWorld()->GetMapName(), TEXT("Track"));
	// The configured default is still known although the command line overrode it for this start.
	EXPECT_EQ(Engine->GetDefaultMapName(), TEXT("/Game/Maps/Home"));
	ASSERT_NE(Engine->GameViewport, nullptr);
	EXPECT_EQ(Engine->GameViewport->GetClass(), UGameViewportClient::StaticClass());
	ASSERT_EQ(Engine->GetLocalPlayers().Num(), 1);
	EXPECT_EQ(Engine->GetLocalPlayers()[0]->ViewportClient, Engine->GameViewport);
	EXPECT_NE(Engine->GetFirstLocalPlayerController(Engine->GetGameWorld()), nullptr);
	EXPECT_NE(Engine->DefaultPhysMaterial, nullptr);

	// The settings class does not resolve: the engine's own settings stand in, made once.
	UGameUserSettings* Settings = Engine->GetGameUserSettings();
	ASSERT_NE(Settings, nullptr);
	EXPECT_EQ(Settings->GetClass(), UGameUserSettings::StaticClass());
	EXPECT_EQ(Engine->GetGameUserSettings(), Settings);
	// One message after two calls to the getter: the failed lookup is not repeated.
	EXPECT_EQ(Log.Count(TEXT("The user settings class '/Script/Engine.NoSuchSettings' is unknown")), 1);
}

TEST_F(EngineStartTest, WithoutAMapOnTheCommandLineTheDefaultMapOpens)
{
	WriteMap(TEXT("Home"));
	Start(TEXT("-headless"));
	ASSERT_NE(Engine->GetGameWorld(), nullptr);
	EXPECT_EQ(Engine->GetGameWorld()->GetMapName(), TEXT("Home"));
}

TEST_F(EngineStartTest, AMissingStartMapFallsBackToTheDefaultMapThenToAnEmptyWorld)
{
	WriteMap(TEXT("Home"));
	FLogCapture Log;
	Start(TEXT("/Game/Maps/Missing"));
	ASSERT_NE(Engine->GetGameWorld(), nullptr);
	EXPECT_EQ(Engine->GetGameWorld()->GetMapName(), TEXT("Home"));
	EXPECT_EQ(Log.Count(TEXT("Could not start with '/Game/Maps/Missing'")), 1);

	// Repeats the shutdown part of TearDown by hand, because Start is about to overwrite the
	// Engine pointer.
	Engine->PreExit();
	Engine->RemoveFromRoot();
	Engine = nullptr;
	// With Home deleted and a server address as the start URL, both the requested target and the
	// default map fail. The engine then builds an empty world that still bears the default map's
	// name and has a game mode and a player controller.
	IFileManager::Get().Delete(*(Root + TEXT("Content/Maps/Home.umap.txt")));
	Start(TEXT("127.0.0.1"));
	UWorld* World = Engine->GetGameWorld();
	ASSERT_NE(World, nullptr);
	EXPECT_EQ(World->GetMapName(), TEXT("Home"));
	ASSERT_NE(World->GetAuthGameMode(), nullptr);
	EXPECT_NE(Engine->GetFirstLocalPlayerController(World), nullptr);
	EXPECT_EQ(Log.Count(TEXT("Starting an empty world /Game/Maps/Home")), 1);
}

TEST_F(EngineStartTest, StoredSettingsReachThePlayersOfTheFirstMapAndOfEveryMapTravelledTo)
{
	WriteMap(TEXT("Home"));
	WriteMap(TEXT("Track"));
	// Replaces the file written by SetUp, so it has to come before Start reads it.
	ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("[/Script/Engine.Engine]\n"
	                                               "GameUserSettingsClassName=/Script/EngineTests.PlayerRecordingSettings\n"
	                                               "[/Script/EngineSettings.GameMapsSettings]\n"
	                                               "GameDefaultMap=/Game/Maps/Home\n"),
	                                          *(Root + TEXT("Config/DefaultEngine.ini"))));
	Start(TEXT("-headless"));
	UPlayerRecordingSettings* Settings = Cast<UPlayerRecordingSettings>(Engine->GetGameUserSettings());
	ASSERT_NE(Settings, nullptr);
	// Once when loaded, before the first map, and again once its player has joined.
	ASSERT_EQ(Settings->ControllersSeen.Num(), 2);
	EXPECT_EQ(Settings->ControllersSeen[0], 0);
	EXPECT_EQ(Settings->ControllersSeen[1], 1);

	FLogCapture Output;
	ASSERT_TRUE(Engine->Exec(Engine->GetGameWorld(), TEXT("open /Game/Maps/Track"), Output));
	Engine->Tick(1.0f / 60.0f);
	ASSERT_EQ(Engine->GetGameWorld()->GetMapName(), TEXT("Track"));
	// Travel creates a new controller, so the settings are applied once more, to the same settings
	// object.
	ASSERT_EQ(Settings->ControllersSeen.Num(), 3);
	EXPECT_EQ(Settings->ControllersSeen[2], 1);
}

/* SCRIPT FUNCTIONS */

TEST_F(MapTest, GameplayStaticsFindTheWorldOfTheirContextObject)
{
	WriteMap(TEXT("MapTest"), GoodMap);
	WriteMap(TEXT("Second"), TEXT("KillZ=-1\n"));
	ASSERT_TRUE(Load(TEXT("/Game/Maps/MapTest")));
	FString Error;
	// A world is already running, so this player asks for its controller at once; the list below
	// expects two.
	Engine->CreateLocalPlayer(1, Error, true);
	EXPECT_TRUE(Error.IsEmpty()) << *Error;
	UWorld* World = Engine->GetGameWorld();
	AActor* Context = World->GetActorsOfClass<AStaticMeshActor>()[0];

	TArray<APlayerController*> Controllers;
	Engine->GetAllLocalPlayerControllers(Controllers);
	ASSERT_EQ(Controllers.Num(), 2);
	EXPECT_EQ(UGameplayStatics::GetPlayerController(Context, 0), Controllers[0]);
	EXPECT_EQ(UGameplayStatics::GetPlayerController(Context, 1), Controllers[1]);
	EXPECT_EQ(UGameplayStatics::GetPlayerController(Context, 2), nullptr);
	EXPECT_EQ(UGameplayStatics::GetGameMode(Context), World->GetAuthGameMode());
	EXPECT_EQ(UGameplayStatics::GetGameState(Context), World->GameState);

	// Game time and real time both advance by 0.5. After the pause, a tick of 0.25 moves only real
	// time, to 0.75, while the frame's delta is still reported as 0.25.
	Engine->Tick(0.5f);
	EXPECT_FLOAT_EQ(UGameplayStatics::GetTimeSeconds(Context), 0.5f);
	EXPECT_TRUE(UGameplayStatics::SetGamePaused(Context, true));
	EXPECT_TRUE(UGameplayStatics::IsGamePaused(Context));
	Engine->Tick(0.25f);
	EXPECT_FLOAT_EQ(UGameplayStatics::GetTimeSeconds(Context), 0.5f);
	EXPECT_FLOAT_EQ(UGameplayStatics::GetRealTimeSeconds(Context), 0.75f);
	EXPECT_FLOAT_EQ(UGameplayStatics::GetWorldDeltaSeconds(Context), 0.25f);
	// Resuming grants no pause: the result says so.
	EXPECT_FALSE(UGameplayStatics::SetGamePaused(Context, false));
	EXPECT_FALSE(UGameplayStatics::IsGamePaused(Context));

	FLogCapture Log;
	// Without a world to be found from the context, the functions return null, false or 0 and do
	// not crash. The engine counts as such a context because it belongs to no world.
	EXPECT_EQ(UGameplayStatics::GetGameMode(nullptr), nullptr);
	EXPECT_FALSE(UGameplayStatics::SetGamePaused(Engine, true));
	EXPECT_FLOAT_EQ(UGameplayStatics::GetTimeSeconds(nullptr), 0.0f);

	// The option is passed without its question mark and still arrives in the new URL. After the
	// tick, World, Context and Controllers belong to the replaced world, so the checks go through
	// Engine.
	UGameplayStatics::OpenLevel(Context, FName(TEXT("Second")), true, TEXT("listen"));
	Engine->Tick(0.1f);
	EXPECT_EQ(Engine->GetGameWorld()->GetMapName(), TEXT("Second"));
	EXPECT_TRUE(Engine->GetGameWorld()->URL.HasOption(TEXT("listen")));
	// Both local players travel along and get controllers in the new world.
	EXPECT_EQ(Engine->GetGameWorld()->GetNumPlayerControllers(), 2);
}

TEST_F(MapTest, DeferredSpawnFromClassWaitsForItsFinish)
{
	WriteMap(TEXT("MapTest"), GoodMap);
	ASSERT_TRUE(Load(TEXT("/Game/Maps/MapTest")));
	UWorld* World = Engine->GetGameWorld();
	AActor* Context = World->GetWorldSettings();
	// Clears events left by earlier tests, since the next check compares the whole log.
	FEventLog::Reset();
	AActor* Actor = UGameplayStatics::BeginDeferredActorSpawnFromClass(Context, ATestBoxActor::StaticClass(),
	                                                                   FTransform(FVector(0.0f, 2000.0f, 100.0f)));
	ASSERT_NE(Actor, nullptr);
	EXPECT_FALSE(Actor->IsActorInitialized());
	// Beginning the spawn runs PostActorCreated and nothing further, which leaves the caller time
	// to set properties before initialisation and BeginPlay.
	EXPECT_EQ(FEventLog::Get(), TArray<FString>({Actor->GetName() + TEXT(":PostActorCreated")}));
	UGameplayStatics::FinishSpawningActor(Actor, FTransform(FVector(0.0f, 2500.0f, 100.0f)));
	EXPECT_TRUE(Actor->HasActorBegunPlay());
	// The transform given at the finish wins over the one given at the start: Y is 2500, not 2000.
	EXPECT_TRUE(Actor->GetActorLocation().Equals(FVector(0.0f, 2500.0f, 100.0f)));
	EXPECT_EQ(UGameplayStatics::BeginDeferredActorSpawnFromClass(nullptr, ATestEventActor::StaticClass(), FTransform::Identity), nullptr);
}
