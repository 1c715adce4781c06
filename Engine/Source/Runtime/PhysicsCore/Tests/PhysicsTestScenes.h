/*
 * Builds ready-made bodies and a drivable buggy in a scene the caller owns, and steps that scene
 * at a fixed rate. The Add helpers fill in a description and pass it to the scene, returning the
 * handles it gives back, so a body lives in the scene and not in the helper. Lengths are in
 * centimetres. After adding bodies, a test calls TickFor to let the simulation run.
 */
#pragma once

// Small scenes the physics tests and benchmarks build on.

#include "PhysScene.h"

#include <functional>

namespace PhysicsTest
{
inline constexpr float FrameSeconds = 1.0f / 60.0f;

inline void TickFor(FPhysScene& Scene, float Seconds)
{
	// Rounding keeps a float error from losing a frame: 1.5 s gives 90 ticks even if the division
	// lands just under 90. Less than half a frame gives no tick.
	const int32 NumFrames = FMath::RoundToInt(Seconds / FrameSeconds);
	for (int32 Frame = 0; Frame < NumFrames; ++Frame)
	{
		Scene.Tick(FrameSeconds);
	}
}

// A NumX x NumY vertex grid with its corner at Corner; HeightAt and SurfaceAt are asked per vertex and per cell.
inline FPhysicsBodyHandle AddHeightfield(FPhysScene& Scene, int32 NumX, int32 NumY, float CellSize, const FVector& Corner,
                                         const std::function<float(int32, int32)>& HeightAt,
                                         const std::function<uint8(int32, int32)>& SurfaceAt = nullptr)
{
	// Heights are stored row by row with X running fastest, so vertex (X, Y) is at Y * NumX + X.
	FPhysicsHeightfield Field;
	Field.NumX = NumX;
	Field.NumY = NumY;
	Field.CellSize = CellSize;
	for (int32 Y = 0; Y < NumY; ++Y)
	{
		for (int32 X = 0; X < NumX; ++X)
		{
			Field.Heights.Add(HeightAt(X, Y));
		}
	}
	// An empty function tests false, which leaves CellSurfaces empty. Cells lie between vertices,
	// so a 5 x 5 grid has 25 heights but 16 surfaces.
	if (SurfaceAt)
	{
		for (int32 Y = 0; Y < NumY - 1; ++Y)
		{
			for (int32 X = 0; X < NumX - 1; ++X)
			{
				Field.CellSurfaces.Add(SurfaceAt(X, Y));
			}
		}
	}
	FPhysicsBodyDesc Desc;
	Desc.Shape = FPhysicsShape::MakeHeightfield(Field);
	Desc.Transform = FTransform(Corner);
	return Scene.CreateBody(Desc);
}

inline FPhysicsBodyHandle AddStaticBox(FPhysScene& Scene, const FVector& Center, const FVector& HalfExtent, void* UserData = nullptr)
{
	FPhysicsBodyDesc Desc;
	Desc.Shape = FPhysicsShape::MakeBox(HalfExtent);
	Desc.Transform = FTransform(Center);
	Desc.UserData = UserData;
	return Scene.CreateBody(Desc);
}

inline FPhysicsBodyHandle AddDynamicBox(FPhysScene& Scene, const FVector& Center, const FVector& HalfExtent, float Mass,
                                        ECollisionChannel ObjectType = ECC_PhysicsBody)
{
	FPhysicsBodyDesc Desc;
	Desc.Type = EPhysicsBodyType::Dynamic;
	Desc.Shape = FPhysicsShape::MakeBox(HalfExtent);
	Desc.Transform = FTransform(Center);
	Desc.Mass = Mass;
	Desc.ObjectType = ObjectType;
	return Scene.CreateBody(Desc);
}

// A trigger like the course's track points: only vehicles overlap it, nothing is blocked by it.
inline FPhysicsBodyHandle AddVehicleTrigger(FPhysScene& Scene, const FVector& Center, const FVector& HalfExtent)
{
	FPhysicsBodyDesc Desc;
	Desc.Shape = FPhysicsShape::MakeBox(HalfExtent);
	Desc.Transform = FTransform(Center);
	Desc.ObjectType = ECC_GameTraceChannel1;
	Desc.CollisionEnabled = ECollisionEnabled::QueryOnly;
	// The blanket ignore has to come first, as it would wipe out the vehicle response if it came
	// second.
	Desc.Responses.SetAllChannels(ECR_Ignore);
	Desc.Responses.SetResponse(ECC_Vehicle, ECR_Overlap);
	return Scene.CreateBody(Desc);
}

inline FPhysicsVehicleDesc MakeBuggyDesc()
{
	FPhysicsVehicleDesc Desc;
	const FVector Offsets[4] = {FVector(130.0f, -85.0f, -45.0f), FVector(130.0f, 85.0f, -45.0f), FVector(-130.0f, -85.0f, -45.0f),
	                            FVector(-130.0f, 85.0f, -45.0f)};
	for (int32 Index = 0; Index < 4; ++Index)
	{
		// The reference is used only within this pass, since the next AddDefaulted may move the
		// array's elements.
		FPhysicsWheelDesc& Wheel = Desc.Wheels[Desc.Wheels.AddDefaulted()];
		Wheel.Offset = Offsets[Index];
		// Wheels 0 and 1 are the front pair at X = +130 and steer; 2 and 3 are the rear pair and
		// take the handbrake. The vehicle tests depend on this order.
		const bool bFront = Index < 2;
		Wheel.MaxSteerAngle = bFront ? 35.0f : 0.0f;
		Wheel.bAffectedByHandbrake = !bFront;
	}
	return Desc;
}

struct FBuggy
{
	FPhysicsBodyHandle Body;
	FPhysicsVehicleHandle Vehicle;
};

// A 1500 kg buggy, chassis 400 x 200 x 80 cm, its frame at Location facing Yaw degrees.
inline FBuggy AddBuggy(FPhysScene& Scene, const FVector& Location, float Yaw = 0.0f, void* UserData = nullptr)
{
	FPhysicsBodyDesc Desc;
	Desc.Type = EPhysicsBodyType::Dynamic;
	Desc.Shape = FPhysicsShape::MakeBox(FVector(200.0f, 100.0f, 40.0f));
	Desc.Transform = FTransform(FRotator(0.0f, Yaw, 0.0f), Location);
	Desc.Mass = 1500.0f;
	// Shifting the mass down makes the buggy harder to tip over in a turn.
	Desc.CenterOfMassOffset = FVector(0.0f, 0.0f, -30.0f);
	Desc.ObjectType = ECC_Vehicle;
	Desc.UserData = UserData;
	FBuggy Buggy;
	// The body comes first because the vehicle is built on its handle.
	Buggy.Body = Scene.CreateBody(Desc);
	Buggy.Vehicle = Scene.CreateVehicle(Buggy.Body, MakeBuggyDesc());
	return Buggy;
}
} // namespace PhysicsTest
