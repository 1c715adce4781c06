// Costs of the world on the race map: one frame with eight players and their pawns, and the spawn trace against the
// valley ground. The map's game classes are not linked here, so the engine's game mode and default pawn stand in.

#include "Engine/GameEngine.h"
#include "Engine/HitResult.h"
#include "Engine/LocalPlayer.h"
#include "Engine/MapFormat.h"
#include "Engine/MapLoader.h"
#include "Engine/World.h"
#include "GameFramework/GameMode.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerStart.h"
#include "UObject/UObjectGlobals.h"

#include <benchmark/benchmark.h>

namespace
{
const TCHAR* const RaceMap = TEXT("/Game/Maps/VehicleEntry");

void BM_WorldFrameWithEightPlayers(benchmark::State& State)
{
	UGameEngine* Engine = NewObject<UGameEngine>();
	Engine->AddToRoot();
	GEngine = Engine;
	Engine->UEngine::Init();
	FString Error;
	for (int32 Player = 0; Player < 8; ++Player)
	{
		Engine->CreateLocalPlayer(Player, Error, false);
	}
	if (!Engine->LoadMap(FURL(nullptr, RaceMap, TRAVEL_Absolute), Error))
	{
		State.SkipWithError(*Error);
		return;
	}
	// Players who joined together were all given the first start; send each to a start of its own.
	UWorld* World = Engine->GetGameWorld();
	const TArray<APlayerStart*> Starts = World->GetActorsOfClass<APlayerStart>();
	int32 StartIndex = 0;
	for (FConstPlayerControllerIterator It = World->GetPlayerControllerIterator(); It; ++It)
	{
		APlayerController* Controller = *It;
		if (Controller->GetPawn() == nullptr && Starts.IsValidIndex(++StartIndex))
		{
			Controller->StartSpot = Starts[StartIndex];
			World->GetAuthGameMode()->RestartPlayer(Controller);
		}
	}
	State.counters["Pawns"] = static_cast<double>(World->GetNumPawns());
	State.counters["PlayerControllers"] = static_cast<double>(World->GetNumPlayerControllers());
	for (auto _ : State)
	{
		Engine->Tick(1.0f / 60.0f);
	}
	Engine->PreExit();
	Engine->RemoveFromRoot();
	GEngine = nullptr;
	CollectGarbage(RF_NoFlags);
}
BENCHMARK(BM_WorldFrameWithEightPlayers)->Unit(benchmark::kMicrosecond);

void BM_SpawnTraceAgainstTheValley(benchmark::State& State)
{
	FMapDescription Map;
	if (!ParseMapFile(MapPathToFilename(RaceMap), Map))
	{
		State.SkipWithError("the race map cannot be read");
		return;
	}
	UWorld* World = UWorld::CreateWorld(RaceMap);
	World->AddToRoot();
	FinishMapActors(SpawnMapContents(World, Map));
	const FCollisionQueryParams Params(TEXT("SpawnTrace"), true);
	int32 Index = 0;
	int64 Hits = 0;
	for (auto _ : State)
	{
		// Points spread over the lap's area, 10 m apart in a 60 x 50 grid.
		const FVector Location(-30000.0f + 1000.0f * static_cast<float>(Index % 60),
		                       -25000.0f + 1000.0f * static_cast<float>(Index / 60 % 50), 0.0f);
		FHitResult Hit;
		Hits +=
		    World->LineTraceSingle(Hit, Location + FVector(0.0f, 0.0f, 500.0f), Location - FVector(0.0f, 0.0f, 500.0f), ECC_Vehicle, Params)
		        ? 1
		        : 0;
		++Index;
	}
	State.counters["HitRate"] = benchmark::Counter(static_cast<double>(Hits) / static_cast<double>(State.iterations()));
	World->DestroyWorld();
	CollectGarbage(RF_NoFlags);
}
BENCHMARK(BM_SpawnTraceAgainstTheValley)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
