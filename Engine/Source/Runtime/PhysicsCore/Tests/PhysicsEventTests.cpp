#include "PhysicsTestScenes.h"

#include <gtest/gtest.h>

using namespace PhysicsTest;

namespace
{
struct FOverlapLog
{
	TArray<FPhysicsOverlapEvent> Events;
	int32 FramesInside = 0;
};

// Sends a box of the given object type through a track-point trigger at constant speed, Y cm to the side of
// its centre, without gravity, and records the trigger's events.
FOverlapLog DriveThroughTrigger(ECollisionChannel ObjectType, float SideOffset, FVector* OutEndVelocity = nullptr)
{
	FPhysScene Scene;
	Scene.SetGravityZ(0.0f);
	const FPhysicsBodyHandle Trigger = AddVehicleTrigger(Scene, FVector(0.0f, 0.0f, 200.0f), FVector(50.0f, 1000.0f, 200.0f));
	FPhysicsBodyDesc Desc;
	Desc.Type = EPhysicsBodyType::Dynamic;
	Desc.Shape = FPhysicsShape::MakeBox(FVector(100.0f, 60.0f, 40.0f));
	Desc.Transform = FTransform(FVector(-600.0f, SideOffset, 100.0f));
	Desc.Mass = 1000.0f;
	Desc.LinearDamping = 0.0f;
	Desc.ObjectType = ObjectType;
	const FPhysicsBodyHandle Mover = Scene.CreateBody(Desc);
	Scene.SetBodyLinearVelocity(Mover, FVector(1000.0f, 0.0f, 0.0f));

	FOverlapLog Log;
	for (int32 Frame = 0; Frame < 72; ++Frame)
	{
		Scene.Tick(FrameSeconds);
		for (const FPhysicsOverlapEvent& Event : Scene.GetOverlapEvents())
		{
			EXPECT_EQ(Event.BodyA, Trigger);
			EXPECT_EQ(Event.BodyB, Mover);
			Log.Events.Add(Event);
		}
		if (Scene.GetOverlappingBodies(Trigger).Contains(Mover))
		{
			EXPECT_EQ(Scene.GetOverlappingBodies(Mover), TArray<FPhysicsBodyHandle>{Trigger});
			++Log.FramesInside;
		}
	}
	if (OutEndVelocity)
	{
		*OutEndVelocity = Scene.GetBodyLinearVelocity(Mover);
	}
	return Log;
}
} // namespace

TEST(PhysicsOverlap, VehicleThroughTrackPointBeginsThenEnds)
{
	FVector EndVelocity;
	const FOverlapLog Log = DriveThroughTrigger(ECC_Vehicle, 0.0f, &EndVelocity);
	ASSERT_EQ(Log.Events.Num(), 2);
	EXPECT_TRUE(Log.Events[0].bBegin);
	EXPECT_FALSE(Log.Events[1].bBegin);
	// 300 cm of combined depth at 10 m/s is 0.3 s, 18 frames.
	EXPECT_NEAR(Log.FramesInside, 18, 1);
	// The trigger does not slow what passes through it.
	EXPECT_TRUE(EndVelocity.Equals(FVector(1000.0f, 0.0f, 0.0f), 1e-3f));
}

struct FNoOverlapCase
{
	const char* Name;
	ECollisionChannel ObjectType;
	float SideOffset;
};

class PhysicsNoOverlap : public ::testing::TestWithParam<FNoOverlapCase>
{
};

TEST_P(PhysicsNoOverlap, ReportsNothing)
{
	const FOverlapLog Log = DriveThroughTrigger(GetParam().ObjectType, GetParam().SideOffset);
	EXPECT_EQ(Log.Events.Num(), 0);
	EXPECT_EQ(Log.FramesInside, 0);
}

INSTANTIATE_TEST_SUITE_P(Movers, PhysicsNoOverlap,
                         ::testing::Values(FNoOverlapCase{"IgnoredChannel", ECC_PhysicsBody, 0.0f},
                                           FNoOverlapCase{"PawnChannel", ECC_Pawn, 0.0f},
                                           // The trigger reaches 1000 to each side of its centre.
                                           FNoOverlapCase{"BesideTheBox", ECC_Vehicle, 1500.0f}),
                         [](const ::testing::TestParamInfo<FNoOverlapCase>& Info) { return std::string(Info.param.Name); });

TEST(PhysicsOverlap, RotatedTriggerIsTestedByShapeNotBounds)
{
	FPhysScene Scene;
	Scene.SetGravityZ(0.0f);
	// A thin trigger turned 45 degrees: its bounding box covers the corner where the probe sits, its shape does not.
	FPhysicsBodyDesc TriggerDesc;
	TriggerDesc.Shape = FPhysicsShape::MakeBox(FVector(500.0f, 20.0f, 100.0f));
	TriggerDesc.Transform = FTransform(FRotator(0.0f, 45.0f, 0.0f), FVector::ZeroVector);
	TriggerDesc.CollisionEnabled = ECollisionEnabled::QueryOnly;
	TriggerDesc.Responses.SetAllChannels(ECR_Ignore);
	TriggerDesc.Responses.SetResponse(ECC_Vehicle, ECR_Overlap);
	const FPhysicsBodyHandle Trigger = Scene.CreateBody(TriggerDesc);
	const FPhysicsBodyHandle Probe = AddDynamicBox(Scene, FVector(300.0f, -300.0f, 0.0f), FVector(20.0f), 10.0f, ECC_Vehicle);
	Scene.Tick(FrameSeconds);
	EXPECT_EQ(Scene.GetOverlapEvents().Num(), 0);

	Scene.SetBodyTransform(Probe, FTransform(FVector(300.0f, 300.0f, 0.0f)));
	Scene.Tick(FrameSeconds);
	ASSERT_EQ(Scene.GetOverlapEvents().Num(), 1);
	EXPECT_TRUE(Scene.GetOverlapEvents()[0].bBegin);
	EXPECT_EQ(Scene.GetOverlappingBodies(Trigger), TArray<FPhysicsBodyHandle>{Probe});

	// Destroying an overlapping body ends the overlap without an event.
	Scene.DestroyBody(Probe);
	Scene.Tick(FrameSeconds);
	EXPECT_EQ(Scene.GetOverlapEvents().Num(), 0);
	EXPECT_EQ(Scene.GetOverlappingBodies(Trigger).Num(), 0);
}

TEST(PhysicsOverlap, ChangedResponsesTakeEffectOnTheNextStep)
{
	FPhysScene Scene;
	Scene.SetGravityZ(0.0f);
	const FPhysicsBodyHandle Trigger = AddVehicleTrigger(Scene, FVector::ZeroVector, FVector(100.0f));
	const FPhysicsBodyHandle Probe = AddDynamicBox(Scene, FVector::ZeroVector, FVector(20.0f), 10.0f, ECC_PhysicsBody);
	Scene.Tick(FrameSeconds);
	EXPECT_EQ(Scene.GetOverlapEvents().Num(), 0);

	FCollisionResponseContainer Responses = Scene.GetBodyResponses(Trigger);
	Responses.SetResponse(ECC_PhysicsBody, ECR_Overlap);
	Scene.SetBodyResponses(Trigger, Responses);
	Scene.Tick(FrameSeconds);
	ASSERT_EQ(Scene.GetOverlapEvents().Num(), 1);
	EXPECT_TRUE(Scene.GetOverlapEvents()[0].bBegin);

	Scene.SetBodyGenerateOverlapEvents(Probe, false);
	Scene.Tick(FrameSeconds);
	ASSERT_EQ(Scene.GetOverlapEvents().Num(), 1);
	EXPECT_FALSE(Scene.GetOverlapEvents()[0].bBegin);
}

namespace
{
// Drops a notifying box from Height onto a floor and returns the contact events of the tick it lands.
TArray<FPhysicsContactEvent> DropAndCollectFirstContacts(float Height, FPhysicsBodyHandle& OutFloor, FPhysicsBodyHandle& OutBox)
{
	FPhysScene Scene;
	OutFloor = AddStaticBox(Scene, FVector(0.0f, 0.0f, -50.0f), FVector(1000.0f, 1000.0f, 50.0f));
	FPhysicsBodyDesc Desc;
	Desc.Type = EPhysicsBodyType::Dynamic;
	Desc.Shape = FPhysicsShape::MakeBox(FVector(50.0f));
	Desc.Transform = FTransform(FVector(0.0f, 0.0f, 50.0f + Height));
	Desc.Mass = 200.0f;
	Desc.bNotifyRigidBodyCollision = true;
	OutBox = Scene.CreateBody(Desc);
	for (int32 Frame = 0; Frame < 240; ++Frame)
	{
		Scene.Tick(FrameSeconds);
		if (Scene.GetContactEvents().Num() > 0)
		{
			return Scene.GetContactEvents();
		}
	}
	return {};
}
} // namespace

TEST(PhysicsContact, LandingReportsAnUpwardImpulseThatGrowsWithTheDrop)
{
	FPhysicsBodyHandle Floor;
	FPhysicsBodyHandle Box;
	const TArray<FPhysicsContactEvent> Low = DropAndCollectFirstContacts(50.0f, Floor, Box);
	ASSERT_EQ(Low.Num(), 1);
	// The floor was made first, so it is body A; the normal points from the box towards the floor.
	EXPECT_EQ(Low[0].BodyA, Floor);
	EXPECT_EQ(Low[0].BodyB, Box);
	EXPECT_TRUE(Low[0].Normal.Equals(-FVector::UpVector, 1e-2f));
	EXPECT_NEAR(Low[0].Location.Z, 0.0f, 2.0f);
	EXPECT_LT(Low[0].NormalImpulse.Z, 0.0f);

	const TArray<FPhysicsContactEvent> High = DropAndCollectFirstContacts(400.0f, Floor, Box);
	ASSERT_EQ(High.Num(), 1);
	EXPECT_GT(High[0].NormalImpulse.Size(), Low[0].NormalImpulse.Size() * 1.5f);
	// About the momentum of 200 kg falling 4 m (885 cm/s), within the tick the box lands in.
	EXPECT_GT(High[0].NormalImpulse.Size(), 0.5f * 200.0f * 885.0f);
}

TEST(PhysicsContact, BodiesWithoutNotificationReportNothing)
{
	FPhysScene Scene;
	AddStaticBox(Scene, FVector(0.0f, 0.0f, -50.0f), FVector(1000.0f, 1000.0f, 50.0f));
	AddDynamicBox(Scene, FVector(0.0f, 0.0f, 100.0f), FVector(50.0f), 10.0f);
	for (int32 Frame = 0; Frame < 60; ++Frame)
	{
		Scene.Tick(FrameSeconds);
		EXPECT_EQ(Scene.GetContactEvents().Num(), 0);
	}
}
