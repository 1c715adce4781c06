/*
 * Simulates wheeled vehicles on top of Bullet's raycast vehicle. PreSubstep turns driver input
 * into steering, engine force and brake impulse for each wheel, and has to run before the substep
 * that uses them. During the step Bullet calls castRay for the wheels, which also notes the body
 * and surface under each one. UpdateState then reads the outcome back in engine units and
 * estimates slip from the demand PreSubstep stored in WheelDemand. That slip feeds the drivetrain
 * at the next PreSubstep.
 */
#include "PhysicsVehicle.h"

#include "PhysicsCollisionRules.h"
#include "PhysicsConversions.h"
#include "PhysicsQueries.h"

namespace
{
// Chassis frame: X forward, Y right, Z up. Bullet's wheel forward is ground normal x axle, hence the axle
// pointing left.
const btVector3 WheelDirection(0, 0, -1);
// On flat ground (0, 0, 1) x (0, -1, 0) = (1, 0, 0), which is the chassis's forward axis.
const btVector3 WheelAxle(0, -1, 0);
constexpr int32 RightAxis = 1;
constexpr int32 UpAxis = 2;
constexpr int32 ForwardAxis = 0;
// Below this ground speed (m/s) a wheel's direction of motion means nothing.
constexpr btScalar MinSlipSpeed = 0.05f;

bool IsPositiveFinite(float Value)
{
	return FMath::IsFinite(Value) && Value > 0.0f;
}

bool IsNonNegativeFinite(float Value)
{
	return FMath::IsFinite(Value) && Value >= 0.0f;
}
} // namespace

// Call this once all wheels have been added: Ground gets one slot per wheel, and castRay indexes
// it by wheel number. It is separate from construction because the Bullet vehicle needs the
// raycaster first.
void FPhysicsVehicleRaycaster::SetVehicle(const btRaycastVehicle* InVehicle)
{
	Vehicle = InVehicle;
	Ground.assign(static_cast<size_t>(InVehicle->getNumWheels()), FWheelGround());
}

// Finds the ground for one wheel. The ray skips the chassis and stops only at bodies the chassis
// itself would collide with, so a wheel never rests on something the car passes through.
void* FPhysicsVehicleRaycaster::castRay(const btVector3& From, const btVector3& To, btVehicleRaycasterResult& Result)
{
	const FPhysicsBody* Self = &Chassis;
	FPhysicsClosestRayCallback Callback(From, To,
	                                    [Self](const FPhysicsBody& Body)
	                                    { return &Body != Self && GetPairInteraction(*Self, Body) == EPhysicsPairInteraction::Block; });
	World.rayTest(From, To, Callback);

	// Bullet casts each wheel's ray from that wheel's hard point, which tells the wheels apart.
	FWheelGround* WheelGround = nullptr;
	for (int32 WheelIndex = 0; WheelIndex < Vehicle->getNumWheels(); ++WheelIndex)
	{
		// Exact comparison works because Bullet passes this same stored hard point as From. If two
		// wheels share one, the first gets the record.
		if (Vehicle->getWheelInfo(WheelIndex).m_raycastInfo.m_hardPointWS == From)
		{
			// Cleared before the result is known, so a miss does not leave the previous ground
			// behind.
			WheelGround = &Ground[static_cast<size_t>(WheelIndex)];
			*WheelGround = FWheelGround();
			break;
		}
	}

	if (!Callback.hasHit())
	{
		// Null tells Bullet that the wheel is in the air.
		return nullptr;
	}
	Result.m_hitPointInWorld = Callback.m_hitPointWorld;
	Result.m_hitNormalInWorld = Callback.m_hitNormalWorld.normalized();
	Result.m_distFraction = Callback.m_closestHitFraction;
	if (WheelGround)
	{
		// Not null here, because the filter accepts only objects that have a body record.
		const FPhysicsBody* Body = FPhysicsBody::FromObject(Callback.m_collisionObject);
		int32 Item = INDEX_NONE;
		WheelGround->Body = Body;
		Body->ResolveSurface(Callback.m_hitPointWorld, Callback.HitTriangleIndex, Item, WheelGround->SurfaceIndex);
	}
	return const_cast<btCollisionObject*>(Callback.m_collisionObject);
}

// Stops at the first problem and describes it in OutError. PreSubstep depends on these checks: it
// reads the first wheel and divides by the wheel count and by each radius.
bool ValidateVehicleDesc(const FPhysicsVehicleDesc& Desc, FString& OutError)
{
	if (Desc.Wheels.Num() == 0)
	{
		OutError = TEXT("a vehicle needs at least one wheel");
		return false;
	}
	for (int32 WheelIndex = 0; WheelIndex < Desc.Wheels.Num(); ++WheelIndex)
	{
		const FPhysicsWheelDesc& Wheel = Desc.Wheels[WheelIndex];
		if (Wheel.Offset.ContainsNaN() || !IsPositiveFinite(Wheel.Radius) || !IsPositiveFinite(Wheel.SuspensionRestLength) ||
		    !IsPositiveFinite(Wheel.SuspensionStiffness) || !IsNonNegativeFinite(Wheel.SuspensionDampingCompression) ||
		    !IsNonNegativeFinite(Wheel.SuspensionDampingRelaxation) || !IsPositiveFinite(Wheel.MaxSuspensionForce) ||
		    !IsNonNegativeFinite(Wheel.FrictionSlip) || !FMath::IsFinite(Wheel.RollInfluence) || !FMath::IsFinite(Wheel.MaxSteerAngle) ||
		    !IsNonNegativeFinite(Wheel.MaxBrakeTorque) || !IsNonNegativeFinite(Wheel.MaxHandBrakeTorque))
		{
			OutError = FString::Printf(TEXT("wheel %d needs a positive radius, rest length, stiffness and force limit, and no negative "
			                                "damping, grip or brake torque"),
			                           WheelIndex);
			return false;
		}
	}
	const FPhysicsEngineDesc& Engine = Desc.Engine;
	if (!IsPositiveFinite(Engine.IdleRPM) || !FMath::IsFinite(Engine.MaxRPM) || Engine.MaxRPM <= Engine.IdleRPM ||
	    !IsNonNegativeFinite(Engine.EngineBrakeTorque) || !IsPositiveFinite(Engine.RPMResponse))
	{
		OutError = TEXT("the engine needs 0 < IdleRPM < MaxRPM and a positive RPM response");
		return false;
	}
	for (int32 Index = 0; Index < Engine.TorqueCurve.Num(); ++Index)
	{
		const FVector2D& Point = Engine.TorqueCurve[Index];
		// X is the RPM and may repeat but not fall from one point to the next. An empty curve
		// passes.
		if (!FMath::IsFinite(Point.X) || !FMath::IsFinite(Point.Y) || (Index > 0 && Point.X < Engine.TorqueCurve[Index - 1].X))
		{
			OutError = TEXT("the torque curve needs finite points in increasing RPM");
			return false;
		}
	}
	const FPhysicsTransmissionDesc& Transmission = Desc.Transmission;
	if (Transmission.ForwardGearRatios.Num() == 0 || !IsPositiveFinite(Transmission.ReverseGearRatio) ||
	    !IsPositiveFinite(Transmission.FinalRatio) || !IsNonNegativeFinite(Transmission.Efficiency) ||
	    !IsNonNegativeFinite(Transmission.GearSwitchTime) || !FMath::IsFinite(Transmission.GearUpRatio) ||
	    !FMath::IsFinite(Transmission.GearDownRatio))
	{
		OutError = TEXT("the transmission needs at least one forward gear and positive reverse and final ratios");
		return false;
	}
	for (float Ratio : Transmission.ForwardGearRatios)
	{
		if (!IsPositiveFinite(Ratio))
		{
			OutError = TEXT("every forward gear ratio must be positive");
			return false;
		}
	}
	if (!IsNonNegativeFinite(Desc.RollingResistance) || !IsNonNegativeFinite(Desc.DragCoefficient) ||
	    !IsNonNegativeFinite(Desc.DirectionChangeSpeed))
	{
		OutError = TEXT("rolling resistance, drag and direction-change speed must not be negative");
		return false;
	}
	return true;
}

// Keeps references to the world and the chassis, so both must outlive the vehicle. The wheels are
// added first, then the raycaster is told about them, and only then does the world start updating
// the vehicle.
FPhysicsVehicle::FPhysicsVehicle(btDynamicsWorld& InWorld, FPhysicsBody& InChassis, const FPhysicsVehicleDesc& InDesc,
                                 FPhysicsVehicleHandle InHandle)
    : Handle(InHandle), Chassis(InChassis), Desc(InDesc), World(InWorld),
      Drivetrain(InDesc.Engine, InDesc.Transmission, InDesc.DirectionChangeSpeed),
      Raycaster(std::make_unique<FPhysicsVehicleRaycaster>(InWorld, InChassis))
{
	btRaycastVehicle::btVehicleTuning Tuning;
	Vehicle = std::make_unique<btRaycastVehicle>(Tuning, Chassis.RigidBody.get(), Raycaster.get());
	Vehicle->setCoordinateSystem(RightAxis, UpAxis, ForwardAxis);

	// Wheel offsets are given in the caller's chassis frame; Bullet wants them in the rigid body's.
	const btTransform ToRigidBody = Chassis.ShapeFrame.inverse();
	for (const FPhysicsWheelDesc& Wheel : Desc.Wheels)
	{
		// One tuning object serves all wheels: addWheel copies its values, and every field set
		// here is overwritten for the next wheel.
		Tuning.m_suspensionStiffness = Wheel.SuspensionStiffness;
		Tuning.m_suspensionCompression = Wheel.SuspensionDampingCompression;
		Tuning.m_suspensionDamping = Wheel.SuspensionDampingRelaxation;
		// Bullet counts travel in hundredths of its length unit: let the wheel compress all the way up.
		Tuning.m_maxSuspensionTravelCm = Wheel.SuspensionRestLength;
		Tuning.m_frictionSlip = Wheel.FrictionSlip;
		// Converts kg cm/s^2 to newtons.
		Tuning.m_maxSuspensionForce = Wheel.MaxSuspensionForce * PhysicsUnits::MetresPerCm;
		const btScalar RestLength = Wheel.SuspensionRestLength * PhysicsUnits::MetresPerCm;
		// Offset is the wheel centre with the suspension at rest length, while Bullet wants the
		// upper mounting point. Subtracting the downward direction moves up: an offset of Z = -30
		// cm and a rest length of 20 cm mount at Z = -0.1 m in the chassis frame.
		const btVector3 Attachment = ToRigidBody(ToBtLength(Wheel.Offset) - WheelDirection * RestLength);
		// The last argument marks steerable wheels as front wheels. The returned reference may
		// dangle after the next addWheel, so it is used only within this pass.
		btWheelInfo& Info = Vehicle->addWheel(Attachment, WheelDirection, WheelAxle, RestLength, Wheel.Radius * PhysicsUnits::MetresPerCm,
		                                      Tuning, Wheel.MaxSteerAngle != 0.0f);
		Info.m_rollInfluence = Wheel.RollInfluence;
	}
	Raycaster->SetVehicle(Vehicle.get());
	WheelDemand.assign(static_cast<size_t>(Desc.Wheels.Num()), 0.0f);
	State.Wheels.SetNum(Desc.Wheels.Num());
	State.EngineRPM = Drivetrain.GetRPM();

	// A sleeping chassis would not respond to the throttle, so it is kept awake.
	Chassis.RigidBody->setActivationState(DISABLE_DEACTIVATION);
	World.addAction(Vehicle.get());
	OnTeleported();
}

FPhysicsVehicle::~FPhysicsVehicle()
{
	// The world holds a bare pointer to the vehicle and must let go of it before it is destroyed.
	World.removeAction(Vehicle.get());
}

// DeltaSeconds must be the length of the coming substep, because the brake is handed over as an
// impulse for that time.
void FPhysicsVehicle::PreSubstep(float DeltaSeconds, float GravityZ)
{
	btRigidBody& Body = *Chassis.RigidBody;
	const btVector3 Forward = Body.getWorldTransform().getBasis().getColumn(ForwardAxis);
	const float ForwardSpeed = float(Body.getLinearVelocity().dot(Forward)) * PhysicsUnits::CmPerMetre;

	int32 NumDriven = 0;
	float DrivenRadius = 0.0f;
	float DriveSlip = 0.0f;
	for (int32 WheelIndex = 0; WheelIndex < Desc.Wheels.Num(); ++WheelIndex)
	{
		if (Desc.Wheels[WheelIndex].bDriven)
		{
			++NumDriven;
			DrivenRadius += Desc.Wheels[WheelIndex].Radius;
			// Only positive slip, meaning wheelspin, counts here; a locked wheel's negative slip
			// is taken as zero. The values come from the last UpdateState.
			DriveSlip += FMath::Max(0.0f, State.Wheels[WheelIndex].LongitudinalSlip);
		}
	}
	if (NumDriven > 0)
	{
		DrivenRadius /= float(NumDriven);
		DriveSlip /= float(NumDriven);
	}
	else
	{
		// With no driven wheels the drivetrain still gets a real, non-zero radius.
		DrivenRadius = Desc.Wheels[0].Radius;
	}
	const FVehicleDrivetrainOutput Output = Drivetrain.Update(DeltaSeconds, Input.Throttle, ForwardSpeed, DrivenRadius, DriveSlip);

	const float Steering = FMath::Clamp(Input.Steering, -1.0f, 1.0f);
	const float Handbrake = FMath::Clamp(Input.Handbrake, 0.0f, 1.0f);
	const float Mass = Body.getInvMass() > 0 ? 1.0f / float(Body.getInvMass()) : 0.0f;
	// Rolling resistance is a share of the weight, split evenly over the wheels. With 0.015, 1500
	// kg, gravity of 980 cm/s^2 and four wheels, each takes about 55 N.
	const float RollingForce = Desc.RollingResistance * Mass * FMath::Abs(GravityZ) * PhysicsUnits::MetresPerCm / float(Desc.Wheels.Num());
	for (int32 WheelIndex = 0; WheelIndex < Desc.Wheels.Num(); ++WheelIndex)
	{
		const FPhysicsWheelDesc& Wheel = Desc.Wheels[WheelIndex];
		const float RadiusMetres = Wheel.Radius * PhysicsUnits::MetresPerCm;
		const float WheelHandbrake = Wheel.bAffectedByHandbrake ? Handbrake : 0.0f;
		Vehicle->setSteeringValue(FMath::DegreesToRadians(Steering * Wheel.MaxSteerAngle), WheelIndex);

		// A handbraked wheel is locked, so it passes no drive.
		const bool bDrives = Wheel.bDriven && WheelHandbrake <= 0.0f && Output.DriveTorque != 0.0f;
		// Torque is shared equally, then divided by the radius in metres to give newtons: 600 N m
		// over two wheels of 35 cm radius is about 857 N each. NumDriven cannot be zero when
		// bDrives is true.
		const float EngineForce = bDrives ? Output.DriveTorque / float(NumDriven) / RadiusMetres : 0.0f;
		const float EngineBrake = Wheel.bDriven ? Output.EngineBrakeTorque / float(NumDriven) : 0.0f;
		const float BrakeTorque = Output.Brake * Wheel.MaxBrakeTorque + WheelHandbrake * Wheel.MaxHandBrakeTorque + EngineBrake;
		Vehicle->applyEngineForce(EngineForce, WheelIndex);
		// Bullet takes the brake as the most impulse it may spend stopping the wheel this step.
		Vehicle->setBrake((BrakeTorque / RadiusMetres + RollingForce) * DeltaSeconds, WheelIndex);

		// Engine braking and rolling resistance are left out, so they alone never make a wheel
		// appear locked.
		const float HardBrake = Output.Brake * Wheel.MaxBrakeTorque + WheelHandbrake * Wheel.MaxHandBrakeTorque;
		// The sign tells UpdateState the cause: positive is drive force and negative is brake
		// force, both in newtons. A wheel under drive records only the drive.
		WheelDemand[static_cast<size_t>(WheelIndex)] = bDrives ? FMath::Abs(EngineForce) : -HardBrake / RadiusMetres;
	}

	const btVector3 Velocity = Body.getLinearVelocity();
	// Drag grows with the square of the speed and points against the motion: at 20 m/s a
	// coefficient of 0.4 gives 160 N.
	Body.applyCentralForce(-Velocity * Velocity.length() * Desc.DragCoefficient);
}

// Run this after the substep, when the wheel rays and suspension forces are current.
void FPhysicsVehicle::UpdateState()
{
	const btRigidBody& Body = *Chassis.RigidBody;
	const btVector3 Forward = Body.getWorldTransform().getBasis().getColumn(ForwardAxis);
	State.ForwardSpeed = float(Body.getLinearVelocity().dot(Forward)) * PhysicsUnits::CmPerMetre;
	State.EngineRPM = Drivetrain.GetRPM();
	State.CurrentGear = Drivetrain.GetGear();

	for (int32 WheelIndex = 0; WheelIndex < Vehicle->getNumWheels(); ++WheelIndex)
	{
		const btWheelInfo& Info = Vehicle->getWheelInfo(WheelIndex);
		const FPhysicsVehicleRaycaster::FWheelGround& Ground = Raycaster->GetGround(WheelIndex);
		FPhysicsWheelState& Wheel = State.Wheels[WheelIndex];
		// Read before the wheel transform is refreshed: the refresh clears Bullet's contact flag.
		Wheel.bInContact = Info.m_raycastInfo.m_isInContact && Ground.Body;
		// Passing false places the wheel from the chassis's simulated pose, not the interpolated
		// one.
		Vehicle->updateWheelTransform(WheelIndex, false);
		const btTransform& WheelTransform = Vehicle->getWheelTransformWS(WheelIndex);
		Wheel.WorldTransform = FromBtTransform(WheelTransform);
		Wheel.SteerAngle = FMath::RadiansToDegrees(float(Info.m_steering));
		Wheel.RotationAngle = FMath::RadiansToDegrees(float(Info.m_rotation));
		Wheel.SuspensionLength = float(Info.m_raycastInfo.m_suspensionLength) * PhysicsUnits::CmPerMetre;

		// In the air the wheel keeps its refreshed transform and angles, but the contact fields
		// are reset so no old ground or slip remains.
		if (!Wheel.bInContact)
		{
			Wheel.ContactBody = FPhysicsBodyHandle();
			Wheel.ContactSurfaceIndex = INDEX_NONE;
			Wheel.ContactPoint = FVector::ZeroVector;
			Wheel.ContactNormal = FVector::ZeroVector;
			Wheel.SuspensionForce = 0.0f;
			Wheel.LongitudinalSlip = 0.0f;
			Wheel.LateralSlip = 0.0f;
			continue;
		}
		const btVector3& ContactPoint = Info.m_raycastInfo.m_contactPointWS;
		const btVector3& Normal = Info.m_raycastInfo.m_contactNormalWS;
		Wheel.ContactBody = Ground.Body->Handle;
		Wheel.ContactSurfaceIndex = Ground.SurfaceIndex;
		Wheel.ContactPoint = FromBtLength(ContactPoint);
		Wheel.ContactNormal = FromBtDirection(Normal);
		// N -> kg cm/s^2.
		Wheel.SuspensionForce = float(Info.m_wheelsSuspensionForce) * PhysicsUnits::CmPerMetre;

		// The wheel's heading laid onto the ground it touches, and how the ground moves under it.
		btVector3 Heading = WheelTransform.getBasis().getColumn(ForwardAxis);
		// Removing the part along the normal leaves a heading that lies in the ground plane. If
		// almost nothing is left, both speeds stay zero and no lateral slip is reported.
		Heading -= Normal * Heading.dot(Normal);
		btScalar AlongSpeed = 0;
		btScalar SideSpeed = 0;
		if (Heading.length2() > SIMD_EPSILON)
		{
			Heading.normalize();
			// This is the velocity of the chassis at the contact point, including its rotation.
			// Bullet expects the offset from the centre of mass.
			const btVector3 GroundVelocity = Body.getVelocityInLocalPoint(ContactPoint - Body.getCenterOfMassPosition());
			AlongSpeed = GroundVelocity.dot(Heading);
			SideSpeed = GroundVelocity.dot(Normal.cross(Heading));
		}
		const bool bMoving = AlongSpeed * AlongSpeed + SideSpeed * SideSpeed > MinSlipSpeed * MinSlipSpeed;
		// The slip angle is in radians, from 0 to pi/2, and ignores left, right and reverse.
		// Moving 10 m/s along and 1 m/s sideways gives about 0.1.
		Wheel.LateralSlip = bMoving ? float(btAtan2(btFabs(SideSpeed), btFabs(AlongSpeed))) : 0.0f;

		// Bullet's tyres never spin or lock; estimate it from how far the demand exceeds the grip. A brake that
		// holds a standing wheel slips nothing.
		const float Demand = WheelDemand[static_cast<size_t>(WheelIndex)];
		// The most force the tyre can pass on, in newtons: friction times the load on the wheel.
		const float Grip = Desc.Wheels[WheelIndex].FrictionSlip * float(Info.m_wheelsSuspensionForce);
		// Drive demand counts even at a standstill, so wheelspin shows when pulling away.
		const bool bCounts = Demand > 0.0f || (Demand < 0.0f && btFabs(AlongSpeed) > MinSlipSpeed);
		// The result is the share of the demand that grip cannot meet, between -1 and 1. A demand
		// of 6000 N against 4500 N of grip gives 0.25, or -0.25 under braking. With no grip it
		// reaches full spin or lock. bCounts rules out a zero demand, so the division is defined.
		Wheel.LongitudinalSlip =
		    bCounts && FMath::Abs(Demand) > Grip ? (1.0f - Grip / FMath::Abs(Demand)) * (Demand > 0.0f ? 1.0f : -1.0f) : 0.0f;
	}
}

// Returns the suspension to its rest state, then places the wheels around the new chassis pose.
// The reset comes first because the wheel positions depend on the suspension length. The
// constructor uses it to set the starting pose.
void FPhysicsVehicle::OnTeleported()
{
	Vehicle->resetSuspension();
	for (int32 WheelIndex = 0; WheelIndex < Vehicle->getNumWheels(); ++WheelIndex)
	{
		Vehicle->updateWheelTransform(WheelIndex, false);
	}
}
