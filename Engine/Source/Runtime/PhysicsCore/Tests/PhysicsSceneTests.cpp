/*
 * Checks the basic contract of FPhysScene: where bodies come to rest, how frame time becomes fixed
 * substeps, how forces and impulses change velocity, and what happens to bad descriptions and
 * stale handles. Each test builds its own scene, changes it through handles, ticks it where time
 * matters and reads the result back through the getters. The parameterized test damages a valid
 * description in one way per case and expects a null handle, which it then passes to other scene
 * calls to show that they ignore it.
 */
#include "PhysicsTestScenes.h"

#include <gtest/gtest.h>

using namespace PhysicsTest;

namespace
{
// A 33 x 33 grid, 100 cm cells: flat at 120 cm except for a ridge along X = 20.
float RidgeHeight(int32 X, int32)
{
	return X == 20 ? 400.0f : 120.0f;
}
} // namespace

TEST(PhysicsScene, BoxDroppedOnHeightfieldRestsOnTheGround)
{
	FPhysScene Scene;
	// Puts grid column 10 and row 16 under the world origin, where the box falls. The ridge ends
	// up at X = -1000 + 20 * 100 = 1000, well clear of it, but stretches the height range to
	// 120..400, so a field centred on that range would miss the expected rest height.
	const FVector Corner(-1000.0f, -1600.0f, -50.0f);
	ASSERT_FALSE(AddHeightfield(Scene, 33, 33, 100.0f, Corner, RidgeHeight).IsNull());
	const FPhysicsBodyHandle Box = AddDynamicBox(Scene, FVector(0.0f, 0.0f, 500.0f), FVector(50.0f, 50.0f, 25.0f), 80.0f);
	ASSERT_FALSE(Box.IsNull());

	// The box falls about 405 cm, which takes roughly 0.9 s; the rest of the time lets it settle
	// before its speed is checked.
	TickFor(Scene, 4.0f);

	const FTransform Rest = Scene.GetBodyTransform(Box);
	// Ground at -50 + 120 = 70; the box is 25 cm half high.
	EXPECT_NEAR(Rest.GetLocation().Z, 95.0f, 1.5f);
	EXPECT_NEAR(Rest.GetLocation().X, 0.0f, 1.0f);
	EXPECT_NEAR(Rest.GetLocation().Y, 0.0f, 1.0f);
	EXPECT_TRUE(Rest.GetRotation().Equals(FQuat::Identity, 1e-3f));
	EXPECT_LT(Scene.GetBodyLinearVelocity(Box).Size(), 1.0f);
}

TEST(PhysicsScene, BodyFrameIsKeptApartFromTheCentreOfMass)
{
	FPhysScene Scene;
	Scene.SetGravityZ(0.0f);
	FPhysicsBodyDesc Desc;
	Desc.Type = EPhysicsBodyType::Dynamic;
	Desc.Shape = FPhysicsShape::MakeBox(FVector(100.0f, 50.0f, 20.0f));
	Desc.Transform = FTransform(FRotator(0.0f, 90.0f, 0.0f), FVector(10.0f, 20.0f, 30.0f));
	// The centre of mass lies 15 cm below the body's origin. If the scene reported that point
	// instead of the body frame, Z would read 15 rather than 30.
	Desc.CenterOfMassOffset = FVector(0.0f, 0.0f, -15.0f);
	const FPhysicsBodyHandle Body = Scene.CreateBody(Desc);

	EXPECT_TRUE(Scene.GetBodyTransform(Body).GetLocation().Equals(FVector(10.0f, 20.0f, 30.0f), 1e-3f));
	EXPECT_TRUE(Scene.GetBodyTransform(Body).GetRotation().Equals(FRotator(0.0f, 90.0f, 0.0f).Quaternion(), 1e-5f));

	const FTransform Moved(FRotator(0.0f, -45.0f, 0.0f), FVector(-300.0f, 0.0f, 100.0f));
	// Writing must apply the same offset that reading removes, or the transform would not survive
	// the round trip.
	Scene.SetBodyTransform(Body, Moved);
	EXPECT_TRUE(Scene.GetBodyTransform(Body).Equals(Moved, 1e-3f));
}

TEST(PhysicsScene, FixedSubstepsAccumulateAcrossFrames)
{
	FPhysScene Scene;
	Scene.Tick(1.0f / 60.0f);
	EXPECT_EQ(Scene.GetNumSubstepsSimulated(), 2);
	// A quarter substep at a time: the fourth call completes one.
	for (int32 Call = 0; Call < 4; ++Call)
	{
		// Three of these calls leave time over without running a substep, so the remainder has to
		// be carried from one Tick to the next.
		Scene.Tick(FPhysScene::FixedSubstep * 0.25f);
	}
	EXPECT_EQ(Scene.GetNumSubstepsSimulated(), 3);
	// A long frame is cut at the limit rather than caught up.
	Scene.Tick(2.0f);
	// At 1/120 s a substep, two seconds would need 240 of them.
	EXPECT_EQ(Scene.GetNumSubstepsSimulated(), 3 + FPhysScene::MaxSubsteps);
	// Would run more substeps if the time cut from the long frame had been kept for later; a
	// negative time must not run any either.
	Scene.Tick(0.0f);
	Scene.Tick(-1.0f);
	EXPECT_EQ(Scene.GetNumSubstepsSimulated(), 3 + FPhysScene::MaxSubsteps);
}

TEST(PhysicsScene, ForcesActThroughOneTickAndImpulsesAtOnce)
{
	FPhysScene Scene;
	Scene.SetGravityZ(0.0f);
	const FPhysicsBodyHandle Box = AddDynamicBox(Scene, FVector::ZeroVector, FVector(10.0f), 2.0f);
	Scene.SetBodyLinearVelocity(Box, FVector::ZeroVector);

	Scene.AddForce(Box, FVector(200.0f, 0.0f, 0.0f));
	Scene.Tick(FrameSeconds);
	// 200 kg cm/s^2 on 2 kg for two substeps of 1/120 s.
	EXPECT_NEAR(Scene.GetBodyLinearVelocity(Box).X, 100.0f * FrameSeconds, 1e-2f);
	// No force is added before this tick, so the speed stays at about 1.67 cm/s; a force that
	// outlived its tick would double it.
	Scene.Tick(FrameSeconds);
	EXPECT_NEAR(Scene.GetBodyLinearVelocity(Box).X, 100.0f * FrameSeconds, 1e-2f);

	// With true the vector is a change of velocity and the mass plays no part: 50 gives 50 cm/s.
	// Without it, below, 40 kg cm/s on 2 kg gives 20 cm/s. Neither needs a tick to show.
	Scene.AddImpulse(Box, FVector(0.0f, 50.0f, 0.0f), true);
	EXPECT_NEAR(Scene.GetBodyLinearVelocity(Box).Y, 50.0f, 1e-3f);
	Scene.AddImpulse(Box, FVector(0.0f, 0.0f, 40.0f));
	EXPECT_NEAR(Scene.GetBodyLinearVelocity(Box).Z, 20.0f, 1e-3f);
	EXPECT_FLOAT_EQ(Scene.GetBodyMass(Box), 2.0f);
}

TEST(PhysicsScene, GravityPullsAtNineEightyCentimetresPerSecondSquared)
{
	FPhysScene Scene;
	EXPECT_FLOAT_EQ(Scene.GetGravityZ(), -980.0f);
	FPhysicsBodyDesc Desc;
	Desc.Type = EPhysicsBodyType::Dynamic;
	Desc.Shape = FPhysicsShape::MakeSphere(10.0f);
	// Without damping the speed is simply 980 * 0.5 = 490 cm/s.
	Desc.LinearDamping = 0.0f;
	const FPhysicsBodyHandle Ball = Scene.CreateBody(Desc);
	TickFor(Scene, 0.5f);
	EXPECT_NEAR(Scene.GetBodyLinearVelocity(Ball).Z, -490.0f, 1.0f);
}

struct FBadBodyCase
{
	// Becomes part of the test's name, so it must be unique and hold only letters, digits and
	// underscores.
	const char* Name;
	// Gets a description holding a valid box and should break a single rule, so that the refusal
	// can be put down to that rule.
	std::function<void(FPhysicsBodyDesc&)> Damage;
};

class PhysicsBadBody : public ::testing::TestWithParam<FBadBodyCase>
{
};

TEST_P(PhysicsBadBody, IsRefusedWithANullHandle)
{
	FPhysScene Scene;
	FPhysicsBodyDesc Desc;
	Desc.Shape = FPhysicsShape::MakeBox(FVector(10.0f));
	GetParam().Damage(Desc);
	const FPhysicsBodyHandle Body = Scene.CreateBody(Desc);
	EXPECT_TRUE(Body.IsNull());
	// A refused body must not be left behind in the scene, not even in the count.
	EXPECT_EQ(Scene.GetNumBodies(), 0);
	// A null handle is harmless everywhere.
	Scene.SetBodyTransform(Body, FTransform(FVector(1.0f, 2.0f, 3.0f)));
	Scene.AddImpulse(Body, FVector(1.0f));
	Scene.DestroyBody(Body);
	EXPECT_TRUE(Scene.GetBodyTransform(Body).Equals(FTransform()));
	Scene.Tick(FrameSeconds);
}

namespace
{
// A valid flat field of 3 x 3 vertices, and so 2 x 2 cells, for the cases below to damage.
FPhysicsHeightfield SmallField()
{
	FPhysicsHeightfield Field;
	Field.NumX = 3;
	Field.NumY = 3;
	Field.Heights.Init(0.0f, 9);
	return Field;
}
} // namespace

INSTANTIATE_TEST_SUITE_P(
    Descriptions, PhysicsBadBody,
    ::testing::Values(FBadBodyCase{"NoElements", [](FPhysicsBodyDesc& Desc) { Desc.Shape = FPhysicsShape(); }},
                      FBadBodyCase{"ZeroMass",
                                   [](FPhysicsBodyDesc& Desc)
                                   {
	                                   Desc.Type = EPhysicsBodyType::Dynamic;
	                                   Desc.Mass = 0.0f;
                                   }},
                      FBadBodyCase{"FlatBox",
                                   [](FPhysicsBodyDesc& Desc) { Desc.Shape = FPhysicsShape::MakeBox(FVector(10.0f, 0.0f, 10.0f)); }},
                      FBadBodyCase{"ShortCapsule", [](FPhysicsBodyDesc& Desc) { Desc.Shape = FPhysicsShape::MakeCapsule(20.0f, 10.0f); }},
                      FBadBodyCase{"FewHullPoints",
                                   [](FPhysicsBodyDesc& Desc) {
	                                   Desc.Shape = FPhysicsShape::MakeConvex({FVector(0.0f), FVector(1.0f)});
                                   }},
                      FBadBodyCase{"NaNLocation", [](FPhysicsBodyDesc& Desc) { Desc.Transform.SetLocation(FVector(NAN, 0.0f, 0.0f)); }},
                      FBadBodyCase{"MissingHeights",
                                   [](FPhysicsBodyDesc& Desc)
                                   {
	                                   FPhysicsHeightfield Field = SmallField();
	                                   // Leaves 8 heights where 3 * 3 = 9 are needed.
	                                   Field.Heights.Pop();
	                                   Desc.Shape = FPhysicsShape::MakeHeightfield(Field);
                                   }},
                      FBadBodyCase{"WrongCellSurfaceCount",
                                   [](FPhysicsBodyDesc& Desc)
                                   {
	                                   FPhysicsHeightfield Field = SmallField();
	                                   // Three entries for four cells; only an empty list or a
	                                   // full one is valid.
	                                   Field.CellSurfaces.Init(1, 3);
	                                   Desc.Shape = FPhysicsShape::MakeHeightfield(Field);
                                   }},
                      FBadBodyCase{"OneRowHeightfield",
                                   [](FPhysicsBodyDesc& Desc)
                                   {
	                                   FPhysicsHeightfield Field = SmallField();
	                                   Field.NumY = 1;
	                                   // Cut to 3 * 1 heights so that the count agrees with the
	                                   // grid and only the single row is wrong.
	                                   Field.Heights.SetNum(3);
	                                   Desc.Shape = FPhysicsShape::MakeHeightfield(Field);
                                   }},
                      FBadBodyCase{"DynamicHeightfield",
                                   [](FPhysicsBodyDesc& Desc)
                                   {
	                                   // The field itself is valid here; what is refused is giving
	                                   // it to a body that is not static.
	                                   Desc.Shape = FPhysicsShape::MakeHeightfield(SmallField());
	                                   Desc.Type = EPhysicsBodyType::Dynamic;
                                   }},
                      FBadBodyCase{"MeshIndexOutOfRange",
                                   [](FPhysicsBodyDesc& Desc)
                                   {
	                                   FPhysicsTriangleMesh Mesh;
	                                   Mesh.Vertices = {FVector(0.0f), FVector(100.0f, 0.0f, 0.0f), FVector(0.0f, 100.0f, 0.0f)};
	                                   // With three vertices the highest valid index is 2.
	                                   Mesh.Indices = {0, 1, 3};
	                                   Desc.Shape = FPhysicsShape::MakeTriangleMesh(Mesh);
                                   }}),
    [](const ::testing::TestParamInfo<FBadBodyCase>& Info) { return std::string(Info.param.Name); });

TEST(PhysicsScene, StaleHandlesDoNothing)
{
	FPhysScene Scene;
	const FPhysicsBodyHandle First = AddDynamicBox(Scene, FVector(0.0f, 0.0f, 100.0f), FVector(10.0f), 1.0f);
	void* const Marker = &Scene;
	Scene.DestroyBody(First);
	// Has to come after the destruction to take over the freed slot. The handles then share an
	// index and differ only in their serial.
	const FPhysicsBodyHandle Second = AddStaticBox(Scene, FVector(0.0f), FVector(10.0f), Marker);

	// The slot is reused, but the old handle does not reach the new body.
	EXPECT_EQ(First.Index, Second.Index);
	EXPECT_FALSE(Scene.IsValidBody(First));
	EXPECT_TRUE(Scene.IsValidBody(Second));
	EXPECT_EQ(Scene.GetBodyUserData(First), nullptr);
	EXPECT_EQ(Scene.GetBodyUserData(Second), Marker);
	Scene.SetBodyTransform(First, FTransform(FVector(500.0f)));
	EXPECT_TRUE(Scene.GetBodyTransform(Second).GetLocation().Equals(FVector(0.0f)));
	// Destroying through the stale handle must not remove the body that now holds the slot.
	Scene.DestroyBody(First);
	EXPECT_EQ(Scene.GetNumBodies(), 1);
}

TEST(PhysicsScene, KinematicBodiesCarryWhatRestsOnThemAndIgnoreGravity)
{
	FPhysScene Scene;
	FPhysicsBodyDesc Lift;
	Lift.Type = EPhysicsBodyType::Kinematic;
	Lift.Shape = FPhysicsShape::MakeBox(FVector(200.0f, 200.0f, 10.0f));
	Lift.Transform = FTransform(FVector(0.0f, 0.0f, 0.0f));
	const FPhysicsBodyHandle Platform = Scene.CreateBody(Lift);
	const FPhysicsBodyHandle Crate = AddDynamicBox(Scene, FVector(0.0f, 0.0f, 60.0f), FVector(30.0f), 20.0f);
	TickFor(Scene, 1.0f);
	// The platform's top is at 10 and the crate is 30 half high, so its centre rests at 40.
	EXPECT_NEAR(Scene.GetBodyTransform(Crate).GetLocation().Z, 40.0f, 1.5f);

	// Raised a little each frame, the platform lifts the crate with it.
	for (int32 Frame = 1; Frame <= 60; ++Frame)
	{
		// Set before the tick, so each step carries the crate up by 2 cm, 120 cm over the loop.
		Scene.SetBodyTransform(Platform, FTransform(FVector(0.0f, 0.0f, 2.0f * float(Frame))));
		Scene.Tick(FrameSeconds);
	}
	// The tight comparison shows that neither gravity nor the crate's weight moves the platform
	// from where it was put.
	EXPECT_TRUE(Scene.GetBodyTransform(Platform).GetLocation().Equals(FVector(0.0f, 0.0f, 120.0f)));
	// 120 for the platform, 10 to its top and 30 to the crate's centre.
	EXPECT_NEAR(Scene.GetBodyTransform(Crate).GetLocation().Z, 160.0f, 3.0f);
	EXPECT_EQ(Scene.GetBodyType(Platform), EPhysicsBodyType::Kinematic);
	EXPECT_FLOAT_EQ(Scene.GetBodyMass(Platform), 0.0f);
}
