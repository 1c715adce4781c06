/*
 * Drives buggies over flat ground with two surfaces and checks wheel contacts, suspension, speed,
 * gears, steering, slip and trigger overlaps. The fixture lays the ground before each test, in a
 * scene that test alone uses. A typical test drops a buggy, lets it settle, sets an input, ticks
 * the scene and reads the vehicle state. An input set once is expected to hold through later ticks
 * until another replaces it.
 */
#include "PhysicsTestScenes.h"

#include <gtest/gtest.h>

using namespace PhysicsTest;

namespace
{
constexpr uint8 SandSurface = 3;
constexpr uint8 GrassSurface = 5;

// 80 x 80 m of flat ground at Z = 0, centred on the origin: sand where X < 0, grass beyond.
class PhysicsVehicle : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// 81 vertices make 80 cells of 100 cm, reaching from -4000 to 4000. Cell 40 starts at
		// -4000 + 40 * 100 = 0, which puts the surface boundary on X = 0.
		Ground = AddHeightfield(
		    Scene, 81, 81, 100.0f, FVector(-4000.0f, -4000.0f, 0.0f), [](int32, int32) { return 0.0f; },
		    [](int32 X, int32) { return X < 40 ? SandSurface : GrassSurface; });
	}

	// Returns the buggy after 90 frames of settling, so the drop and the first spring travel stay
	// out of later measurements. It ticks the whole scene, so vehicles already there move on as
	// well.
	FBuggy SettledBuggy(const FVector& Location, float Yaw = 0.0f)
	{
		const FBuggy Buggy = AddBuggy(Scene, Location, Yaw);
		TickFor(Scene, 1.5f);
		return Buggy;
	}

	// Sets the input once and leaves it in force on return: a buggy driven at full throttle keeps
	// accelerating in later ticks until it is given a new input.
	void Drive(const FBuggy& Buggy, float Throttle, float Steering, float Handbrake, float Seconds)
	{
		FPhysicsVehicleInput Input;
		Input.Throttle = Throttle;
		Input.Steering = Steering;
		Input.Handbrake = Handbrake;
		Scene.SetVehicleInput(Buggy.Vehicle, Input);
		TickFor(Scene, Seconds);
	}

	// Needs a live vehicle, because the state is dereferenced unchecked and a null handle yields a
	// null state.
	float Speed(const FBuggy& Buggy) const { return Scene.GetVehicleState(Buggy.Vehicle)->ForwardSpeed; }
	float Yaw(const FBuggy& Buggy) const { return Scene.GetBodyTransform(Buggy.Body).Rotator().Yaw; }

	FPhysScene Scene;
	FPhysicsBodyHandle Ground;
};
} // namespace

TEST_F(PhysicsVehicle, SettlesOnItsWheels)
{
	// Starts about 45 cm above its resting height, so the springs have to catch a real fall.
	const FBuggy Buggy = SettledBuggy(FVector(-1000.0f, 0.0f, 120.0f));
	ASSERT_FALSE(Buggy.Vehicle.IsNull());
	const FPhysicsVehicleState* State = Scene.GetVehicleState(Buggy.Vehicle);
	ASSERT_NE(State, nullptr);
	ASSERT_EQ(State->Wheels.Num(), 4);
	float TotalSpring = 0.0f;
	for (const FPhysicsWheelState& Wheel : State->Wheels)
	{
		EXPECT_TRUE(Wheel.bInContact);
		EXPECT_EQ(Wheel.ContactBody, Ground);
		EXPECT_NEAR(Wheel.ContactPoint.Z, 0.0f, 0.5f);
		TotalSpring += Wheel.SuspensionForce;
	}
	// The springs carry the weight: 1500 kg * 980 cm/s^2.
	EXPECT_NEAR(TotalSpring, 1500.0f * 980.0f, 1500.0f * 980.0f * 0.05f);
	// The strongest spring should carry about a quarter of the weight: 1470000 / 4 = 367500. The
	// tolerance is 5% of the total, 73500, or a fifth of one wheel's share.
	EXPECT_NEAR(Scene.GetVehicleMaxSpringForce(Buggy.Vehicle), TotalSpring / 4.0f, TotalSpring * 0.05f);
	// Wheels 80 cm below the frame at full extension, less a sag of 980 / (4 * 50) cm.
	EXPECT_NEAR(Scene.GetBodyTransform(Buggy.Body).GetLocation().Z, 80.0f - 4.9f, 2.0f);
	EXPECT_NEAR(Speed(Buggy), 0.0f, 1.0f);
	EXPECT_FALSE(Scene.CheckVehicleSlipThreshold(Buggy.Vehicle, 0.3f, 0.3f));
}

TEST_F(PhysicsVehicle, AcceleratesForwardWithThrottle)
{
	// Starting at X = -3000 leaves 7000 cm of ground ahead, so the run does not end at the edge.
	const FBuggy Buggy = SettledBuggy(FVector(-3000.0f, 0.0f, 80.0f));
	// Taken after settling, so only the driven distance counts.
	const FVector Start = Scene.GetBodyTransform(Buggy.Body).GetLocation();
	Drive(Buggy, 1.0f, 0.0f, 0.0f, 4.0f);
	const FPhysicsVehicleState* State = Scene.GetVehicleState(Buggy.Vehicle);
	const FVector End = Scene.GetBodyTransform(Buggy.Body).GetLocation();
	EXPECT_GT(State->ForwardSpeed, 1000.0f);
	EXPECT_GT(End.X - Start.X, 1500.0f);
	EXPECT_NEAR(End.Y, Start.Y, 20.0f);
	EXPECT_NEAR(Yaw(Buggy), 0.0f, 1.0f);
	// Reaching second gear shows that the gearbox shifted up by itself, as the input names no
	// gear.
	EXPECT_GE(State->CurrentGear, 2);
	EXPECT_GT(State->EngineRPM, 1000.0f);
	EXPECT_LE(State->EngineRPM, 7000.0f);
	// The angle has to add up over turns; one wrapped at 360 could never pass this.
	EXPECT_GT(State->Wheels[0].RotationAngle, 360.0f);
}

TEST_F(PhysicsVehicle, ReversesWhenThrottleIsNegativeFromStandstill)
{
	const FBuggy Buggy = SettledBuggy(FVector(0.0f, 0.0f, 80.0f));
	Drive(Buggy, -1.0f, 0.0f, 0.0f, 2.0f);
	EXPECT_LT(Speed(Buggy), -300.0f);
	// Reverse is gear -1, engaged by the negative throttle alone.
	EXPECT_EQ(Scene.GetVehicleState(Buggy.Vehicle)->CurrentGear, -1);
	EXPECT_LT(Scene.GetBodyTransform(Buggy.Body).GetLocation().X, -200.0f);
}

TEST_F(PhysicsVehicle, SteeringTurnsTowardsItsSign)
{
	for (const float Steering : {1.0f, -1.0f})
	{
		const FBuggy Buggy = SettledBuggy(FVector(-1000.0f, Steering * 1500.0f, 80.0f));
		Drive(Buggy, 0.6f, Steering, 0.0f, 2.5f);
		// Multiplying by the sign lets one check serve both directions: a yaw of -25 with steering
		// -1 becomes 25.
		const float Turned = Yaw(Buggy);
		// Positive steering turns towards +Y, a growing yaw.
		EXPECT_GT(Turned * Steering, 20.0f) << Steering;
		// Full steering gives the whole 35 degrees set in MakeBuggyDesc for the front wheels,
		// while the rear ones stay straight.
		EXPECT_NEAR(Scene.GetVehicleState(Buggy.Vehicle)->Wheels[0].SteerAngle, 35.0f * Steering, 1e-3f);
		EXPECT_FLOAT_EQ(Scene.GetVehicleState(Buggy.Vehicle)->Wheels[2].SteerAngle, 0.0f);
		// Destroying the body must take its vehicle along and make the vehicle handle invalid. It
		// also clears the ground for the next pass.
		Scene.DestroyBody(Buggy.Body);
		EXPECT_FALSE(Scene.IsValidVehicle(Buggy.Vehicle));
	}
}

TEST_F(PhysicsVehicle, HandbrakeStopsItAndSkids)
{
	const FBuggy Buggy = SettledBuggy(FVector(-3000.0f, 0.0f, 80.0f));
	Drive(Buggy, 1.0f, 0.0f, 0.0f, 2.5f);
	const float Cruise = Speed(Buggy);
	ASSERT_GT(Cruise, 800.0f);

	// A fresh input also drops the throttle, so the front wheels roll freely and should show no
	// slip at all.
	FPhysicsVehicleInput Input;
	Input.Handbrake = 1.0f;
	Scene.SetVehicleInput(Buggy.Vehicle, Input);
	// Two frames are enough for the rear wheels to lock while the buggy is still moving fast.
	Scene.Tick(FrameSeconds);
	Scene.Tick(FrameSeconds);
	// Locked rear wheels slide.
	EXPECT_TRUE(Scene.CheckVehicleSlipThreshold(Buggy.Vehicle, 0.3f, 0.3f));
	// Negative slip means the wheel turns slower than the ground passes beneath it.
	EXPECT_LT(Scene.GetVehicleState(Buggy.Vehicle)->Wheels[3].LongitudinalSlip, -0.3f);
	EXPECT_FLOAT_EQ(Scene.GetVehicleState(Buggy.Vehicle)->Wheels[0].LongitudinalSlip, 0.0f);

	TickFor(Scene, 6.0f);
	EXPECT_NEAR(Speed(Buggy), 0.0f, 5.0f);
	// Slip must fade with the speed; a standing buggy with locked wheels is not skidding.
	EXPECT_FALSE(Scene.CheckVehicleSlipThreshold(Buggy.Vehicle, 0.3f, 0.3f));
}

TEST_F(PhysicsVehicle, CoastingSlowsLessThanTheHandbrake)
{
	const FBuggy Coaster = SettledBuggy(FVector(-3000.0f, -1000.0f, 80.0f));
	const FBuggy Braker = AddBuggy(Scene, FVector(-3000.0f, 1000.0f, 80.0f));
	// The first buggy has had its 90 frames already and simply rests through these. The two stand
	// 2000 cm apart in Y, so they do not touch.
	TickFor(Scene, 1.5f);
	for (const FBuggy& Buggy : {Coaster, Braker})
	{
		FPhysicsVehicleInput Input;
		Input.Throttle = 1.0f;
		Scene.SetVehicleInput(Buggy.Vehicle, Input);
	}
	TickFor(Scene, 2.0f);
	FPhysicsVehicleInput Brake;
	Brake.Handbrake = 1.0f;
	// A default input has neither throttle nor handbrake, so this buggy rolls on while the other
	// brakes from a like speed.
	Scene.SetVehicleInput(Coaster.Vehicle, FPhysicsVehicleInput());
	Scene.SetVehicleInput(Braker.Vehicle, Brake);
	const float Before = Speed(Coaster);
	TickFor(Scene, 1.0f);
	EXPECT_LT(Speed(Coaster), Before);
	EXPECT_GT(Speed(Coaster), 0.5f * Before);
	EXPECT_LT(Speed(Braker), Speed(Coaster) - 300.0f);
}

TEST_F(PhysicsVehicle, WheelsReportTheSurfaceOfTheirCell)
{
	// Across the boundary at X = 0: front wheels (X + 130) on grass, rear wheels (X - 130) on sand.
	const FBuggy Buggy = SettledBuggy(FVector(0.0f, 500.0f, 80.0f));
	// The pointer is read again after the move and the tick below, so it has to stay valid across
	// both.
	const FPhysicsVehicleState* State = Scene.GetVehicleState(Buggy.Vehicle);
	EXPECT_EQ(State->Wheels[0].ContactSurfaceIndex, GrassSurface);
	EXPECT_EQ(State->Wheels[1].ContactSurfaceIndex, GrassSurface);
	EXPECT_EQ(State->Wheels[2].ContactSurfaceIndex, SandSurface);
	EXPECT_EQ(State->Wheels[3].ContactSurfaceIndex, SandSurface);

	// Lifted into the air, no wheel touches anything.
	Scene.SetBodyTransform(Buggy.Body, FTransform(FVector(0.0f, 500.0f, 2000.0f)));
	// Contacts are refreshed by a tick, not by the move. One frame of falling barely changes the
	// height of 2000.
	Scene.Tick(FrameSeconds);
	for (const FPhysicsWheelState& Wheel : State->Wheels)
	{
		EXPECT_FALSE(Wheel.bInContact);
		EXPECT_EQ(Wheel.ContactSurfaceIndex, INDEX_NONE);
		EXPECT_TRUE(Wheel.ContactBody.IsNull());
		EXPECT_FLOAT_EQ(Wheel.SuspensionForce, 0.0f);
	}
	EXPECT_FLOAT_EQ(Scene.GetVehicleMaxSpringForce(Buggy.Vehicle), 0.0f);
}

TEST_F(PhysicsVehicle, WheelsStandOnlyOnWhatTheChassisCollidesWith)
{
	// A trigger slab and a crate the vehicle ignores, both 100 cm up: the buggy falls through to the ground.
	AddVehicleTrigger(Scene, FVector(0.0f, 0.0f, 90.0f), FVector(1000.0f, 1000.0f, 10.0f));
	FPhysicsBodyDesc Crate;
	Crate.Shape = FPhysicsShape::MakeBox(FVector(1000.0f, 1000.0f, 10.0f));
	Crate.Transform = FTransform(FVector(0.0f, 0.0f, 90.0f));
	Crate.ObjectType = ECC_WorldDynamic;
	// Only the crate's side says ignore; the chassis keeps its own responses. One side is enough
	// to let the vehicle through.
	Crate.Responses.SetResponse(ECC_Vehicle, ECR_Ignore);
	Scene.CreateBody(Crate);

	// The wheels begin above both slabs, at about 170 when fully extended, so they must pass
	// through them. The fall of some 175 cm takes about 0.6 s of the 1.5 s.
	const FBuggy Buggy = SettledBuggy(FVector(0.0f, 0.0f, 250.0f));
	for (const FPhysicsWheelState& Wheel : Scene.GetVehicleState(Buggy.Vehicle)->Wheels)
	{
		EXPECT_EQ(Wheel.ContactBody, Ground);
	}
	EXPECT_NEAR(Scene.GetBodyTransform(Buggy.Body).GetLocation().Z, 80.0f - 4.9f, 2.0f);
}

TEST_F(PhysicsVehicle, ChassisOverlapsATrackPointOnTheWay)
{
	const FPhysicsBodyHandle Trigger = AddVehicleTrigger(Scene, FVector(0.0f, 0.0f, 200.0f), FVector(50.0f, 1000.0f, 200.0f));
	const FBuggy Buggy = SettledBuggy(FVector(-1500.0f, 0.0f, 80.0f));
	FPhysicsVehicleInput Input;
	Input.Throttle = 1.0f;
	Scene.SetVehicleInput(Buggy.Vehicle, Input);
	// Holds 1 for a begin and 0 for an end. Expecting exactly {1, 0} rules out an overlap reported
	// again each frame.
	TArray<uint8> Seen;
	for (int32 Frame = 0; Frame < 300; ++Frame)
	{
		Scene.Tick(FrameSeconds);
		// Each tick's list must hold new events only, or old ones would be added to Seen again.
		for (const FPhysicsOverlapEvent& Event : Scene.GetOverlapEvents())
		{
			EXPECT_EQ(Event.BodyA, Trigger);
			EXPECT_EQ(Event.BodyB, Buggy.Body);
			Seen.Add(Event.bBegin ? 1 : 0);
		}
	}
	EXPECT_EQ(Seen, TArray<uint8>({1, 0}));
}

TEST_F(PhysicsVehicle, RefusesWhatCannotCarryIt)
{
	const FPhysicsBodyHandle Crate = AddStaticBox(Scene, FVector(0.0f, 0.0f, 500.0f), FVector(50.0f));
	EXPECT_TRUE(Scene.CreateVehicle(Crate, MakeBuggyDesc()).IsNull());
	EXPECT_TRUE(Scene.CreateVehicle(FPhysicsBodyHandle(), MakeBuggyDesc()).IsNull());

	const FBuggy Buggy = AddBuggy(Scene, FVector(0.0f, 0.0f, 100.0f));
	EXPECT_TRUE(Scene.CreateVehicle(Buggy.Body, MakeBuggyDesc()).IsNull());

	// A dynamic body without a vehicle, so each refusal below can only come from the one thing
	// changed in the description. A refused attempt must leave it free for the next.
	const FPhysicsBodyHandle Bare = AddDynamicBox(Scene, FVector(500.0f, 0.0f, 100.0f), FVector(100.0f), 500.0f);
	FPhysicsVehicleDesc NoWheels = MakeBuggyDesc();
	NoWheels.Wheels.Empty();
	EXPECT_TRUE(Scene.CreateVehicle(Bare, NoWheels).IsNull());
	FPhysicsVehicleDesc NoGears = MakeBuggyDesc();
	NoGears.Transmission.ForwardGearRatios.Empty();
	EXPECT_TRUE(Scene.CreateVehicle(Bare, NoGears).IsNull());
	FPhysicsVehicleDesc FlatTyre = MakeBuggyDesc();
	FlatTyre.Wheels[2].Radius = 0.0f;
	EXPECT_TRUE(Scene.CreateVehicle(Bare, FlatTyre).IsNull());

	EXPECT_EQ(Scene.GetVehicleState(FPhysicsVehicleHandle()), nullptr);
	// Even thresholds of zero, the easiest to exceed, must give false without a vehicle.
	EXPECT_FALSE(Scene.CheckVehicleSlipThreshold(FPhysicsVehicleHandle(), 0.0f, 0.0f));
}
