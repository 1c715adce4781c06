/*
 * Checks what line traces and a sphere sweep report: which body is hit, where, with which surface,
 * and what a miss looks like. Each test builds its own scene, adds a few bodies, casts through
 * them and compares the hit result. The spawn cases run one vertical trace against a table of
 * heights, while the other tests change collision responses or shapes. No test ticks the scene, so
 * queries must work on bodies as soon as they are created or changed.
 */
#include "PhysicsTestScenes.h"

#include <gtest/gtest.h>

using namespace PhysicsTest;

namespace
{
// The spawn trace: from 500 above a start spot to 500 below it on the vehicle channel.
bool SpawnTrace(const FPhysScene& Scene, const FVector& Spot, FPhysicsHitResult& OutHit, const void* Ignored = nullptr)
{
	// Ignored is compared with a body's user data, as the ignore-list check below shows. The tests
	// expect null to ignore nothing, although many bodies here have null user data.
	const FPhysicsQueryParams Params(FName(TEXT("SpawnTrace")), true, Ignored);
	return Scene.LineTraceSingle(OutHit, Spot + FVector(0.0f, 0.0f, 500.0f), Spot - FVector(0.0f, 0.0f, 500.0f), ECC_Vehicle, Params);
}

// A floor whose top is at Z = 0, 40 m square.
FPhysicsBodyHandle AddFloor(FPhysScene& Scene, void* UserData = nullptr)
{
	// The centre lies one half-height below zero: -50 + 50 puts the top at 0.
	return AddStaticBox(Scene, FVector(0.0f, 0.0f, -50.0f), FVector(2000.0f, 2000.0f, 50.0f), UserData);
}
} // namespace

// One row of the spawn table. ExpectedImpactZ is compared only when a hit is expected, so its
// value in a miss row has no effect.
struct FSpawnTraceCase
{
	const char* Name;
	float SpotHeight;
	// A 10 cm thick bridge with its top at this height; none when negative.
	float BridgeTop;
	bool bExpectHit;
	float ExpectedImpactZ;
};

// Only ties the parameter type to the tests; the scene is made in the test body, so cases share no
// bodies.
class PhysicsSpawnTrace : public ::testing::TestWithParam<FSpawnTraceCase>
{
};

TEST_P(PhysicsSpawnTrace, FindsTheFirstGroundBelowTheSpot)
{
	const FSpawnTraceCase& Case = GetParam();
	FPhysScene Scene;
	AddFloor(Scene);
	if (Case.BridgeTop >= 0.0f)
	{
		// For a top at 400 the centre is 395 and the underside 390.
		AddStaticBox(Scene, FVector(0.0f, 0.0f, Case.BridgeTop - 5.0f), FVector(300.0f, 300.0f, 5.0f));
	}
	FPhysicsHitResult Hit;
	const FVector Spot(100.0f, -50.0f, Case.SpotHeight);
	// The return value and the flag in the result are checked separately, because callers may rely
	// on either.
	EXPECT_EQ(SpawnTrace(Scene, Spot, Hit), Case.bExpectHit);
	EXPECT_EQ(Hit.bBlockingHit, Case.bExpectHit);
	if (Case.bExpectHit)
	{
		EXPECT_NEAR(Hit.ImpactPoint.Z, Case.ExpectedImpactZ, 0.01f);
		EXPECT_NEAR(Hit.ImpactPoint.X, Spot.X, 0.01f);
		EXPECT_TRUE(Hit.ImpactNormal.Equals(FVector::UpVector, 1e-4f));
		// The ray starts 500 above the spot and is 1000 long. For a spot at 300 over the floor the
		// distance is 300 + 500 - 0 = 800, and the time 0.8.
		EXPECT_NEAR(Hit.Distance, Spot.Z + 500.0f - Case.ExpectedImpactZ, 0.02f);
		EXPECT_NEAR(Hit.Time, Hit.Distance / 1000.0f, 1e-5f);
	}
	else
	{
		// A miss must read as a ray that ran its full length and touched no body.
		EXPECT_FLOAT_EQ(Hit.Time, 1.0f);
		EXPECT_TRUE(Hit.Body.IsNull());
	}
}

// The ray covers 500 either side of the spot. From 600 it ends at 100 and misses the floor. From
// 100 it starts at 600, above a bridge at 400 but below one whose underside is at 690, so that one
// is passed over and the floor is hit. The names become part of the test names, so they must be
// unique and purely alphanumeric.
INSTANTIATE_TEST_SUITE_P(Spots, PhysicsSpawnTrace,
                         ::testing::Values(FSpawnTraceCase{"SpotAboveFloor", 300.0f, -1.0f, true, 0.0f},
                                           FSpawnTraceCase{"SpotOnFloor", 0.0f, -1.0f, true, 0.0f},
                                           FSpawnTraceCase{"SpotTooHigh", 600.0f, -1.0f, false, 0.0f},
                                           FSpawnTraceCase{"BridgeAboveSpotIsHitFirst", 100.0f, 400.0f, true, 400.0f},
                                           FSpawnTraceCase{"BridgeBeyondReach", 100.0f, 700.0f, true, 0.0f}),
                         [](const ::testing::TestParamInfo<FSpawnTraceCase>& Info) { return std::string(Info.param.Name); });

TEST(PhysicsTrace, OnlyBlockingResponsesStopTheRay)
{
	FPhysScene Scene;
	// Only the address of this variable matters: it identifies the floor in hits and in the ignore
	// list.
	int FloorTag = 0;
	const FPhysicsBodyHandle Floor = AddFloor(Scene, &FloorTag);
	// The roof spans Z 200 to 210, so a ray coming down from 500 meets it before the floor.
	const FPhysicsBodyHandle Roof = AddStaticBox(Scene, FVector(0.0f, 0.0f, 205.0f), FVector(300.0f, 300.0f, 5.0f));
	FPhysicsHitResult Hit;

	ASSERT_TRUE(SpawnTrace(Scene, FVector(0.0f, 0.0f, 0.0f), Hit));
	EXPECT_EQ(Hit.Body, Roof);

	FCollisionResponseContainer IgnoreVehicles;
	// Channels not set here keep the container's defaults, and the visibility trace below relies
	// on those to block.
	IgnoreVehicles.SetResponse(ECC_Vehicle, ECR_Ignore);
	Scene.SetBodyResponses(Roof, IgnoreVehicles);
	ASSERT_TRUE(SpawnTrace(Scene, FVector(0.0f, 0.0f, 0.0f), Hit));
	EXPECT_EQ(Hit.Body, Floor);
	EXPECT_EQ(Hit.UserData, &FloorTag);
	// Other channels still see the roof.
	ASSERT_TRUE(Scene.LineTraceSingle(Hit, FVector(0.0f, 0.0f, 500.0f), FVector(0.0f, 0.0f, -500.0f), ECC_Visibility));
	EXPECT_EQ(Hit.Body, Roof);

	// An overlap must not end a single trace any more than an ignore does. The roof keeps this
	// response to the end of the test, which is why the later spawn traces find nothing once the
	// floor is out of play.
	IgnoreVehicles.SetResponse(ECC_Vehicle, ECR_Overlap);
	Scene.SetBodyResponses(Roof, IgnoreVehicles);
	ASSERT_TRUE(SpawnTrace(Scene, FVector(0.0f, 0.0f, 0.0f), Hit));
	EXPECT_EQ(Hit.Body, Floor);

	// The ignore list passes through the floor too, leaving nothing.
	EXPECT_FALSE(SpawnTrace(Scene, FVector(0.0f, 0.0f, 0.0f), Hit, &FloorTag));

	// So does a trace that itself ignores static objects.
	FPhysicsQueryParams Params;
	// The roof still blocks visibility, so a miss here means both bodies were dropped by their
	// object type. AddStaticBox leaves that type at its default, which this expects to be
	// ECC_WorldStatic.
	Params.ResponseParams.SetResponse(ECC_WorldStatic, ECR_Ignore);
	EXPECT_FALSE(Scene.LineTraceSingle(Hit, FVector(0.0f, 0.0f, 500.0f), FVector(0.0f, 0.0f, -500.0f), ECC_Visibility, Params));

	// Without query collision a body is invisible to traces.
	Scene.SetBodyCollisionEnabled(Floor, ECollisionEnabled::PhysicsOnly);
	EXPECT_FALSE(SpawnTrace(Scene, FVector(0.0f, 0.0f, 0.0f), Hit));
}

TEST(PhysicsTrace, TriggersLetEveryTraceThrough)
{
	FPhysScene Scene;
	const FPhysicsBodyHandle Floor = AddFloor(Scene);
	// The trigger fills Z 0 to 400 and the rays start at 300, so they begin inside it. Starting in
	// an overlap-only body must not count as a hit, even on the vehicle channel.
	AddVehicleTrigger(Scene, FVector(0.0f, 0.0f, 200.0f), FVector(50.0f, 1000.0f, 200.0f));
	FPhysicsHitResult Hit;
	for (ECollisionChannel Channel : {ECC_Vehicle, ECC_Visibility, ECC_Camera, ECC_Pawn})
	{
		ASSERT_TRUE(Scene.LineTraceSingle(Hit, FVector(0.0f, 0.0f, 300.0f), FVector(0.0f, 0.0f, -100.0f), Channel)) << Channel;
		EXPECT_EQ(Hit.Body, Floor) << Channel;
	}
}

TEST(PhysicsTrace, ReportsTheSurfaceOfTheHeightfieldCell)
{
	FPhysScene Scene;
	// 4 x 4 cells of 200 cm; cell (X, Y) has surface 10 * Y + X.
	const FPhysicsBodyHandle Ground = AddHeightfield(
	    Scene, 5, 5, 200.0f, FVector(-400.0f, -400.0f, 0.0f), [](int32 X, int32 Y) { return 10.0f * float(X + Y); },
	    [](int32 X, int32 Y) { return uint8(10 * Y + X); });
	FPhysicsHitResult Hit;
	struct FProbe
	{
		float X;
		float Y;
		int32 Surface;
		int32 Cell;
	};
	// The grid starts at -400, so (250, -50) falls in cell X = 650 / 200 = 3, Y = 350 / 200 = 1.
	// That gives surface 10 * 1 + 3 = 13 and item 1 * 4 + 3 = 7. Because the heights form one
	// plane, the way a cell is split into triangles cannot change the expected Z.
	for (const FProbe& Probe :
	     {FProbe{-350.0f, -350.0f, 0, 0}, FProbe{-150.0f, -350.0f, 1, 1}, FProbe{250.0f, -50.0f, 13, 7}, FProbe{390.0f, 390.0f, 33, 15}})
	{
		ASSERT_TRUE(Scene.LineTraceSingle(Hit, FVector(Probe.X, Probe.Y, 1000.0f), FVector(Probe.X, Probe.Y, -1000.0f), ECC_Visibility));
		EXPECT_EQ(Hit.Body, Ground);
		EXPECT_EQ(Hit.SurfaceIndex, Probe.Surface) << Probe.X << "," << Probe.Y;
		EXPECT_EQ(Hit.Item, Probe.Cell) << Probe.X << "," << Probe.Y;
		// The plane z = 10 * (X + Y) over the grid in cells of 200: z = 0.05 * (x + y + 800).
		EXPECT_NEAR(Hit.ImpactPoint.Z, 0.05f * (Probe.X + Probe.Y + 800.0f), 0.05f);
	}
}

TEST(PhysicsTrace, ReportsTheSurfaceOfTheMeshTriangle)
{
	FPhysScene Scene;
	FPhysicsTriangleMesh Mesh;
	Mesh.Vertices = {FVector(0.0f, 0.0f, 0.0f), FVector(1000.0f, 0.0f, 0.0f), FVector(1000.0f, 1000.0f, 0.0f),
	                 FVector(0.0f, 1000.0f, 0.0f)};
	// The triangles share the diagonal X = Y: the first covers X > Y, the second X < Y. The probe
	// at (800, 200) therefore meets surface 4 and the one at (200, 800) surface 7.
	Mesh.Indices = {0, 1, 2, 0, 2, 3};
	Mesh.TriangleSurfaces = {4, 7};
	FPhysicsBodyDesc Desc;
	Desc.Shape = FPhysicsShape::MakeTriangleMesh(Mesh);
	// Differs from both triangle surfaces, so the test fails if the body's own surface is reported
	// in their place.
	Desc.SurfaceIndex = 1;
	ASSERT_FALSE(Scene.CreateBody(Desc).IsNull());

	FPhysicsHitResult Hit;
	ASSERT_TRUE(Scene.LineTraceSingle(Hit, FVector(800.0f, 200.0f, 100.0f), FVector(800.0f, 200.0f, -100.0f), ECC_Visibility));
	EXPECT_EQ(Hit.SurfaceIndex, 4);
	ASSERT_TRUE(Scene.LineTraceSingle(Hit, FVector(200.0f, 800.0f, 100.0f), FVector(200.0f, 800.0f, -100.0f), ECC_Visibility));
	EXPECT_EQ(Hit.SurfaceIndex, 7);
	EXPECT_NEAR(Hit.ImpactPoint.Z, 0.0f, 0.01f);
}

TEST(PhysicsTrace, SphereSweepStopsOneRadiusAboveTheFloor)
{
	FPhysScene Scene;
	const FPhysicsBodyHandle Floor = AddFloor(Scene);
	FPhysicsHitResult Hit;
	ASSERT_TRUE(Scene.SweepSphereSingle(Hit, FVector(0.0f, 0.0f, 300.0f), FVector(0.0f, 0.0f, -300.0f), 20.0f, ECC_Camera));
	EXPECT_EQ(Hit.Body, Floor);
	// Location is the sphere's centre when it touches, one radius up; ImpactPoint is the touched
	// point on the floor itself.
	EXPECT_NEAR(Hit.Location.Z, 20.0f, 0.5f);
	EXPECT_NEAR(Hit.ImpactPoint.Z, 0.0f, 0.5f);
	EXPECT_TRUE(Hit.ImpactNormal.Equals(FVector::UpVector, 1e-3f));
	// Ending with its centre at 30, the sphere reaches down only to 10 and never meets the floor.
	EXPECT_FALSE(Scene.SweepSphereSingle(Hit, FVector(0.0f, 0.0f, 300.0f), FVector(0.0f, 0.0f, 30.0f), 20.0f, ECC_Camera));
}
