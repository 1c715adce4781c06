/*
 * Times the physics scene on a hilly heightfield: a whole frame with one or eight circling cars,
 * and a single vertical ray. Both benchmarks build their own scene through AddHills, outside the
 * timed loop. The vehicle benchmark also reports substeps per frame, which shows how much
 * simulation a measured frame contained.
 */
#include "PhysScene.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr int32 GridSize = 256;
constexpr float CellSize = 100.0f;

// Rolling hills over 256 x 256 cells of 1 m, the corner at the origin.
FPhysicsBodyHandle AddHills(FPhysScene& Scene)
{
	FPhysicsHeightfield Field;
	// Samples sit on cell corners, so 256 cells need 257 of them per side.
	Field.NumX = GridSize + 1;
	Field.NumY = GridSize + 1;
	Field.CellSize = CellSize;
	for (int32 Y = 0; Y <= GridSize; ++Y)
	{
		for (int32 X = 0; X <= GridSize; ++X)
		{
			// Heights stay within 60 units of zero, so the rays from 500 down to -500 always cross
			// the surface.
			Field.Heights.Add(60.0f * FMath::Sin(float(X) * 0.07f) * FMath::Cos(float(Y) * 0.05f));
		}
	}
	FPhysicsBodyDesc Desc;
	Desc.Shape = FPhysicsShape::MakeHeightfield(Field);
	return Scene.CreateBody(Desc);
}

FPhysicsVehicleHandle AddCar(FPhysScene& Scene, const FVector& Location)
{
	FPhysicsBodyDesc Body;
	Body.Type = EPhysicsBodyType::Dynamic;
	Body.Shape = FPhysicsShape::MakeBox(FVector(200.0f, 100.0f, 40.0f));
	Body.Transform = FTransform(Location);
	Body.Mass = 1500.0f;
	Body.CenterOfMassOffset = FVector(0.0f, 0.0f, -30.0f);
	Body.ObjectType = ECC_Vehicle;
	FPhysicsVehicleDesc Vehicle;
	for (const FVector& Offset : {FVector(130.0f, -85.0f, -45.0f), FVector(130.0f, 85.0f, -45.0f), FVector(-130.0f, -85.0f, -45.0f),
	                              FVector(-130.0f, 85.0f, -45.0f)})
	{
		FPhysicsWheelDesc& Wheel = Vehicle.Wheels[Vehicle.Wheels.AddDefaulted()];
		Wheel.Offset = Offset;
		// Only the front wheels, at positive X, steer.
		Wheel.MaxSteerAngle = Offset.X > 0.0f ? 35.0f : 0.0f;
	}
	const FPhysicsVehicleHandle Car = Scene.CreateVehicle(Scene.CreateBody(Body), Vehicle);
	// Circling keeps every car on the ground for as long as the benchmark runs.
	FPhysicsVehicleInput Input;
	Input.Throttle = 0.4f;
	Input.Steering = 0.5f;
	Scene.SetVehicleInput(Car, Input);
	return Car;
}

void BM_VehiclesOnHeightfieldPerFrame(benchmark::State& State)
{
	FPhysScene Scene;
	AddHills(Scene);
	const int32 NumCars = int32(State.range(0));
	for (int32 Index = 0; Index < NumCars; ++Index)
	{
		// Four cars to a row: car 5 starts at X = 10000, Y = 14000.
		AddCar(Scene, FVector(6000.0f + 4000.0f * float(Index % 4), 8000.0f + 6000.0f * float(Index / 4), 200.0f));
	}
	// Two seconds of untimed frames let the cars drop onto the ground and get moving.
	for (int32 Frame = 0; Frame < 120; ++Frame)
	{
		Scene.Tick(FrameSeconds);
	}
	// Read after the warm-up so that only timed frames count.
	const int64 SubstepsBefore = Scene.GetNumSubstepsSimulated();
	for (auto _ : State)
	{
		Scene.Tick(FrameSeconds);
	}
	State.counters["substeps/frame"] = double(Scene.GetNumSubstepsSimulated() - SubstepsBefore) / double(State.iterations());
}
BENCHMARK(BM_VehiclesOnHeightfieldPerFrame)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond);

void BM_VerticalRayOnHeightfield(benchmark::State& State)
{
	FPhysScene Scene;
	AddHills(Scene);
	FPhysicsHitResult Hit;
	int32 Index = 0;
	for (auto _ : State)
	{
		// Rays go through cell centres. The strides are odd and so share no factor with 256: the
		// first 256 rays visit every column and every row once, in scattered order. Ray 3 takes
		// column 111 and row 47.
		const float X = 50.0f + float((Index * 37) % GridSize) * CellSize;
		const float Y = 50.0f + float((Index * 101) % GridSize) * CellSize;
		++Index;
		benchmark::DoNotOptimize(Scene.LineTraceSingle(Hit, FVector(X, Y, 500.0f), FVector(X, Y, -500.0f), ECC_Vehicle));
	}
}
BENCHMARK(BM_VerticalRayOnHeightfield);
} // namespace

BENCHMARK_MAIN();
