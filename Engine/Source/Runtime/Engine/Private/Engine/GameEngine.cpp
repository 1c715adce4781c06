/*
 * Runs the game from start to exit with one current world, GameWorld. Init creates the viewport
 * and first player, applies the user settings and browses to a start map; Tick carries out pending
 * travel, advances the world and collects garbage at intervals. Browse checks the address and
 * LoadMap replaces the world, while StartEmptyWorld is the last resort when no map can be loaded.
 * Both ways of making a world end in BeginWorld, which joins the players before play begins.
 */
#include "Engine/GameEngine.h"

#include "ClassLookup.h"
#include "Engine/GameViewportClient.h"
#include "Engine/LocalPlayer.h"
#include "Engine/MapFormat.h"
#include "Engine/MapLoader.h"
#include "Engine/World.h"
#include "EngineLogs.h"
#include "GameFramework/GameUserSettings.h"
#include "HAL/IConsoleManager.h"
#include "Misc/CommandLine.h"
#include "Misc/Parse.h"
#include "UObject/UObjectGlobals.h"

UGameEngine::UGameEngine(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}

void UGameEngine::Init()
{
	Super::Init();

	// The viewport comes before the player because CreateLocalPlayer copies the GameViewport
	// pointer. An empty class name creates no viewport here.
	if (!GameViewportClientClassName.IsEmpty())
	{
		UClass* ViewportClass = FindClassByPath(GameViewportClientClassName, UGameViewportClient::StaticClass());
		if (ViewportClass == nullptr)
		{
			UE_LOG(LogEngine, Warning, TEXT("The game viewport client class '%s' is unknown; using GameViewportClient"),
			       *GameViewportClientClassName);
			ViewportClass = UGameViewportClient::StaticClass();
		}
		GameViewport = NewObject<UGameViewportClient>(this, ViewportClass);
	}
	FString Error;
	// No world exists yet, so no controller is spawned; BeginWorld does that once a map is up.
	CreateLocalPlayer(0, Error, false);

	UGameUserSettings* Settings = GetGameUserSettings();
	Settings->LoadSettings();
	Settings->ApplySettings();
	bUserSettingsLoaded = true;

	// The first command-line word that is no option names the map or server to start with.
	FString StartURL;
	const TCHAR* CommandLine = FCommandLine::IsInitialized() ? FCommandLine::Get() : TEXT("");
	FString Token;
	// "-windowed /Game/Maps/Arena -log" skips the first word and stops at "/Game/Maps/Arena".
	while (StartURL.IsEmpty() && FParse::Token(CommandLine, Token))
	{
		if (!Token.StartsWith(TEXT("-")))
		{
			StartURL = Token;
		}
	}
	if (StartURL.IsEmpty())
	{
		StartURL = GetDefaultMapName();
	}
	const FURL URL(nullptr, *StartURL, TRAVEL_Absolute);
	if (!Browse(URL, Error))
	{
		UE_LOG(LogLoad, Error, TEXT("Could not start with '%s': %s"), *StartURL, *Error);
		const FURL DefaultURL(nullptr, *GetDefaultMapName(), TRAVEL_Absolute);
		// The default map is not tried again if it is the one that just failed. The empty world
		// leaves the engine with something to tick.
		if (DefaultURL.Map == URL.Map || !Browse(DefaultURL, Error))
		{
			StartEmptyWorld(DefaultURL);
		}
	}
}

namespace
{
TAutoConsoleVariable<float> CVarTimeBetweenPurges(TEXT("gc.TimeBetweenPurgingPendingKillObjects"), 60.0f,
                                                  TEXT("Seconds of game loop between garbage collections while a world plays (destroyed "
                                                       "actors and other unreachable objects are freed then)."));
} // namespace

void UGameEngine::PreExit()
{
	// The world goes first, while the base class's player list is still in use to clear the
	// controllers.
	TearDownWorld();
	Super::PreExit();
}

void UGameEngine::Tick(float DeltaSeconds)
{
	if (bTravelPending)
	{
		// Cleared before browsing, so that a travel request made while the new world starts up
		// stays pending for the next tick.
		bTravelPending = false;
		// The requesting world's URL is the base for the new one; if that world is gone, the
		// current world takes its place.
		UWorld* BaseWorld = TravelWorld.IsValid() ? TravelWorld.Get() : GameWorld;
		const FURL NewURL(BaseWorld != nullptr ? &BaseWorld->URL : nullptr, *TravelURL, TravelType);
		FString Error;
		if (!Browse(NewURL, Error))
		{
			UE_LOG(LogLoad, Error, TEXT("Travel to '%s' failed: %s"), *TravelURL, *Error);
			// A failed address or map file leaves the old world in place, so an empty one is
			// needed only when there was none.
			if (GameWorld == nullptr)
			{
				StartEmptyWorld(FURL(nullptr, *GetDefaultMapName(), TRAVEL_Absolute));
			}
		}
	}
	if (GameWorld != nullptr)
	{
		GameWorld->Tick(LEVELTICK_All, DeltaSeconds);
	}
	ConditionalCollectGarbage(DeltaSeconds);
}

void UGameEngine::ConditionalCollectGarbage(float DeltaSeconds)
{
	SecondsSinceGarbageCollection += DeltaSeconds;
	// With the default of 60, time adds up until it reaches 60 seconds and then restarts at 0,
	// dropping any excess. A value of 0 collects on every tick.
	if (SecondsSinceGarbageCollection >= CVarTimeBetweenPurges.GetValueOnGameThread())
	{
		SecondsSinceGarbageCollection = 0.0f;
		CollectGarbage(RF_NoFlags);
	}
}

bool UGameEngine::Browse(const FURL& URL, FString& Error)
{
	Error.Empty();
	if (!URL.bValid)
	{
		Error = FString::Printf(TEXT("'%s' is not a valid address"), *URL.ToString());
		return false;
	}
	if (!URL.IsLocalInternal())
	{
		Error = FString::Printf(TEXT("cannot join %s: this game has no network connection to offer"), *URL.Host);
		return false;
	}
	FURL MapURL = URL;
	// An address without a map, such as one that holds only options, leads to the default map.
	if (MapURL.Map.IsEmpty())
	{
		MapURL.Map = GetDefaultMapName();
	}
	return LoadMap(MapURL, Error);
}

bool UGameEngine::LoadMap(const FURL& URL, FString& Error)
{
	const FString FileName = MapPathToFilename(URL.Map);
	FMapDescription Map;
	if (FileName.IsEmpty())
	{
		Error = FString::Printf(TEXT("'%s' is not a map path"), *URL.Map);
		return false;
	}
	// The path and file are checked before TearDownWorld, so a failure up to here leaves the
	// running world untouched.
	if (!ParseMapFile(FileName, Map))
	{
		Error = FString::Printf(TEXT("the map %s could not be read from %s"), *URL.Map, *FileName);
		return false;
	}

	UE_LOG(LogLoad, Log, TEXT("Loading map %s"), *URL.ToString());
	TearDownWorld();
	UWorld* NewWorld = UWorld::CreateWorld(URL.Map);
	NewWorld->URL = URL;
	// Set before the contents are spawned, so code that asks the engine for the current world
	// during loading finds the new one.
	GameWorld = NewWorld;
	const FMapContents Contents = SpawnMapContents(NewWorld, Map);
	NewWorld->SetGameMode(URL);
	FinishMapActors(Contents);
	BeginWorld(NewWorld, URL);
	// The skipped count adds both stages: 2 lines refused by the parser and 1 while spawning are
	// logged as 3.
	UE_LOG(LogLoad, Log, TEXT("Loaded map %s: %d actors, %d lines skipped"), *URL.Map, Contents.Actors.Num(),
	       Map.NumBadLines + Contents.NumBadLines);
	return true;
}

void UGameEngine::TearDownWorld()
{
	if (GameWorld == nullptr)
	{
		return;
	}
	// The players survive the world but their controllers belong to it, so the pointers are
	// cleared before it is destroyed.
	for (ULocalPlayer* LocalPlayer : LocalPlayers)
	{
		if (LocalPlayer != nullptr)
		{
			LocalPlayer->PlayerController = nullptr;
		}
	}
	GameWorld->DestroyWorld();
	GameWorld = nullptr;
	// Collects last, when neither GameWorld nor the players' controller pointers refer to the old
	// world.
	CollectGarbage();
}

void UGameEngine::StartEmptyWorld(const FURL& URL)
{
	TearDownWorld();
	const FString MapPath = URL.Map.IsEmpty() ? FString(TEXT("/Game/Maps/Untitled")) : URL.Map;
	UE_LOG(LogLoad, Warning, TEXT("Starting an empty world %s"), *MapPath);
	UWorld* NewWorld = UWorld::CreateWorld(MapPath);
	NewWorld->URL = URL;
	// The stored URL gets the path actually used, so relative travel from this world starts from a
	// named map even when the given one was empty.
	NewWorld->URL.Map = MapPath;
	GameWorld = NewWorld;
	NewWorld->SetGameMode(URL);
	BeginWorld(NewWorld, NewWorld->URL);
}

void UGameEngine::BeginWorld(UWorld* NewWorld, const FURL& URL)
{
	for (ULocalPlayer* LocalPlayer : LocalPlayers)
	{
		FString Error;
		// A player who cannot join is logged and the loop goes on, so the world starts even
		// without players.
		if (LocalPlayer != nullptr && !LocalPlayer->SpawnPlayActor(URL.ToString(), Error, NewWorld))
		{
			UE_LOG(LogLoad, Error, TEXT("%s could not join %s: %s"), *LocalPlayer->GetName(), *NewWorld->GetMapName(), *Error);
		}
	}
	NewWorld->BeginPlay();
	// The players of every new world, the first one included, get the stored settings; before they were loaded
	// there is nothing to give (and applying would save the defaults over them).
	if (bUserSettingsLoaded)
	{
		GameUserSettings->ApplySettings();
	}
}
