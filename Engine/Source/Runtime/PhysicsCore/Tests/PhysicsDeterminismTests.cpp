/*
 * Runs one scripted race twice, each time in a new scene, and requires both results to match bit
 * for bit. The script depends on the frame number alone, so a difference has to come from the
 * simulation. A last check makes sure the first buggy moved, since two runs in which nothing
 * happened would match as well.
 */
#include "PhysicsTestScenes.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace PhysicsTest;

namespace
{
// Bumpy ground, two buggies driving a scripted slalom and a few crates to hit; returns every body's final
// transform and velocity as raw floats.
TArray<float> RunScriptedRace()
{
	FPhysScene Scene;
	AddHeightfield(Scene, 65, 65, 100.0f, FVector(-3200.0f, -3200.0f, 0.0f),
	               [](int32 X, int32 Y) { return 40.0f * FMath::Sin(float(X) * 0.35f) * FMath::Cos(float(Y) * 0.25f); });
	const FBuggy First = AddBuggy(Scene, FVector(-2000.0f, -300.0f, 150.0f));
	const FBuggy Second = AddBuggy(Scene, FVector(-2000.0f, 300.0f, 150.0f), 10.0f);
	TArray<FPhysicsBodyHandle> Bodies = {First.Body, Second.Body};
	for (int32 Index = 0; Index < 6; ++Index)
	{
		Bodies.Add(AddDynamicBox(Scene, FVector(-500.0f + 250.0f * float(Index), 50.0f * float(Index % 3), 200.0f), FVector(30.0f), 40.0f));
	}
	for (int32 Frame = 0; Frame < 360; ++Frame)
	{
		FPhysicsVehicleInput Input;
		Input.Throttle = Frame < 300 ? 1.0f : -0.5f;
		Input.Steering = FMath::Sin(float(Frame) * 0.05f);
		// Full in frames 120 to 179 and again from 300 to 359, where it coincides with the
		// reversed throttle.
		Input.Handbrake = (Frame / 60) % 3 == 2 ? 1.0f : 0.0f;
		Scene.SetVehicleInput(First.Vehicle, Input);
		Input.Steering = -Input.Steering;
		Scene.SetVehicleInput(Second.Vehicle, Input);
		Scene.Tick(FrameSeconds);
	}
	TArray<float> Values;
	for (const FPhysicsBodyHandle Body : Bodies)
	{
		const FTransform Transform = Scene.GetBodyTransform(Body);
		const FVector Location = Transform.GetLocation();
		const FQuat Rotation = Transform.GetRotation();
		const FVector Velocity = Scene.GetBodyLinearVelocity(Body);
		// Ten floats for each of the eight bodies; the engine speed added last makes 81 values.
		Values.Append(
		    {Location.X, Location.Y, Location.Z, Rotation.X, Rotation.Y, Rotation.Z, Rotation.W, Velocity.X, Velocity.Y, Velocity.Z});
	}
	Values.Add(Scene.GetVehicleState(First.Vehicle)->EngineRPM);
	return Values;
}
} // namespace

TEST(PhysicsDeterminism, IdenticalRunsGiveBitIdenticalResults)
{
	const TArray<float> First = RunScriptedRace();
	const TArray<float> Second = RunScriptedRace();
	ASSERT_EQ(First.Num(), Second.Num());
	// Compares bytes because == would accept 0 and -0 as equal.
	EXPECT_EQ(std::memcmp(First.GetData(), Second.GetData(), sizeof(float) * size_t(First.Num())), 0);
	// The race went somewhere: the first buggy left its start.
	EXPECT_GT(FMath::Abs(First[0] + 2000.0f), 500.0f);
}
