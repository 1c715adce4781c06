/*
 * Times class registration, name and class lookup, object creation with collection, and reflected
 * calls. Benchmarks that need the classes register them before their timed loop, so each also
 * works when run alone through a filter.
 */
#include "BenchmarkTypes.h"

#include <benchmark/benchmark.h>

// Start-up registration happens once per process, so it is timed once; the other benchmarks repeat.
static void BM_ProcessNewlyLoadedUObjects(benchmark::State& State)
{
	for (auto _ : State)
	{
		ProcessNewlyLoadedUObjects();
	}
	State.counters["Objects"] = GetNumObjects();
}
BENCHMARK(BM_ProcessNewlyLoadedUObjects)->Iterations(1)->Unit(benchmark::kMicrosecond);

static void BM_FNameFindExisting(benchmark::State& State)
{
	// Creates the name first, because FNAME_Find looks up existing names without adding them.
	const FName Made(TEXT("BenchmarkSensitivity"));
	for (auto _ : State)
	{
		benchmark::DoNotOptimize(FName(TEXT("BenchmarkSensitivity"), FNAME_Find));
	}
}
BENCHMARK(BM_FNameFindExisting);

static void BM_FindClassByPath(benchmark::State& State)
{
	ProcessNewlyLoadedUObjects();
	for (auto _ : State)
	{
		benchmark::DoNotOptimize(FindObject<UClass>(nullptr, TEXT("/Script/CoreUObjectBenchmarks.BenchmarkPawn")));
	}
}
BENCHMARK(BM_FindClassByPath);

static void BM_NewObjectAndCollect(benchmark::State& State)
{
	ProcessNewlyLoadedUObjects();
	for (auto _ : State)
	{
		for (int32 Index = 0; Index < 100; ++Index)
		{
			benchmark::DoNotOptimize(NewObject<UBenchmarkPawn>());
		}
		// The new objects are unreferenced, so collecting here stops them piling up across
		// iterations.
		CollectGarbage();
	}
	// The factor must match the inner loop's 100, so the rate is per object.
	State.SetItemsProcessed(State.iterations() * 100);
}
BENCHMARK(BM_NewObjectAndCollect)->Unit(benchmark::kMicrosecond);

static void BM_ProcessEvent(benchmark::State& State)
{
	ProcessNewlyLoadedUObjects();
	UBenchmarkMode* Object = NewObject<UBenchmarkMode>();
	// Rooted because a local raw pointer does not protect the object from collection.
	Object->AddToRoot();
	UFunction* Function = Object->FindFunctionChecked(FName(TEXT("Add")));
	// Laid out like Add's parameters followed by its result; the call turns {1, 2, 0} into {1, 2,
	// 3}.
	struct
	{
		int32 A;
		int32 B;
		int32 ReturnValue;
	} Parms{1, 2, 0};
	for (auto _ : State)
	{
		Object->ProcessEvent(Function, &Parms);
		benchmark::DoNotOptimize(Parms.ReturnValue);
	}
	Object->RemoveFromRoot();
}
BENCHMARK(BM_ProcessEvent);

BENCHMARK_MAIN();
