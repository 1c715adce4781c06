#pragma once

// A raycast vehicle: a dynamic chassis body carried by wheels whose suspensions are rays cast down the chassis'
// -Z axis. The chassis' X axis is forward and its Y axis right.
//
// Units: lengths in cm, speeds in cm/s, forces in kg cm/s^2, angles in degrees. Engine, brake and handbrake
// torques are in newton metres, the unit car data comes in.

#include "CoreMinimal.h"
#include "PhysicsHandles.h"

struct FPhysicsWheelDesc
{
	// Chassis-frame position of the wheel centre with the suspension fully extended. The suspension is attached
	// SuspensionRestLength above it and compresses up to there.
	FVector Offset = FVector::ZeroVector;
	float Radius = 35.0f;
	float SuspensionRestLength = 30.0f;
	// Spring force per metre of compression per kg of chassis mass (1/s^2): four wheels of stiffness k carry
	// the chassis with a sag of 980 / (4 k) cm.
	float SuspensionStiffness = 50.0f;
	// Damping per kg of chassis mass (1/s), while compressing and while extending.
	float SuspensionDampingCompression = 4.0f;
	float SuspensionDampingRelaxation = 6.0f;
	// Upper bound of the spring force (kg cm/s^2).
	float MaxSuspensionForce = 5.0e6f;
	// Tyre grip: the friction impulse a wheel can take is this times its suspension impulse.
	float FrictionSlip = 1.5f;
	// How much side forces roll the chassis (0 = applied at the centre of mass, 1 = at the contact point).
	float RollInfluence = 0.1f;
	// Steering angle at full steering input (degrees; positive input steers right, towards +Y).
	float MaxSteerAngle = 0.0f;
	bool bDriven = true;
	bool bAffectedByHandbrake = false;
	float MaxBrakeTorque = 1500.0f;
	float MaxHandBrakeTorque = 3000.0f;
};

struct FPhysicsEngineDesc
{
	float MaxRPM = 7000.0f;
	float IdleRPM = 900.0f;
	// (RPM, torque in N m) points in increasing RPM, linearly interpolated and held flat past both ends.
	TArray<FVector2D> TorqueCurve = {FVector2D(0.0f, 400.0f), FVector2D(1900.0f, 500.0f), FVector2D(5700.0f, 450.0f),
	                                 FVector2D(7000.0f, 350.0f)};
	// Braking torque of the closed throttle on the driven wheels (N m at the engine).
	float EngineBrakeTorque = 60.0f;
	// How fast the engine speed follows the wheels (1/s).
	float RPMResponse = 8.0f;
};

struct FPhysicsTransmissionDesc
{
	// Automatic gearbox: ratios of the forward gears, first gear first.
	TArray<float> ForwardGearRatios = {3.2f, 2.1f, 1.5f, 1.15f, 0.9f};
	// Magnitude of the reverse ratio.
	float ReverseGearRatio = 3.2f;
	float FinalRatio = 3.8f;
	// Fraction of the engine torque that reaches the wheels.
	float Efficiency = 0.9f;
	// Seconds without drive while changing gear.
	float GearSwitchTime = 0.25f;
	// Shift up above this fraction of MaxRPM, down below the other.
	float GearUpRatio = 0.88f;
	float GearDownRatio = 0.45f;
};

struct FPhysicsVehicleDesc
{
	TArray<FPhysicsWheelDesc> Wheels;
	FPhysicsEngineDesc Engine;
	FPhysicsTransmissionDesc Transmission;
	// Rolling resistance of every wheel on the ground, as a fraction of the chassis weight.
	float RollingResistance = 0.015f;
	// Air drag force = DragCoefficient * speed^2, speed in m/s, force in newtons.
	float DragCoefficient = 0.4f;
	// Forward speed (cm/s) below which throttle against the motion changes direction instead of braking.
	float DirectionChangeSpeed = 100.0f;
};

// Driver input; values outside the ranges are clamped.
struct FPhysicsVehicleInput
{
	// -1 (full reverse or brake) .. 1 (full throttle).
	float Throttle = 0.0f;
	// -1 (full left) .. 1 (full right).
	float Steering = 0.0f;
	// 0 .. 1.
	float Handbrake = 0.0f;
};

struct FPhysicsWheelState
{
	bool bInContact = false;
	// What the wheel stands on; null in the air.
	FPhysicsBodyHandle ContactBody;
	// Surface of the cell, triangle or body under the wheel; INDEX_NONE in the air.
	int32 ContactSurfaceIndex = INDEX_NONE;
	FVector ContactPoint = FVector::ZeroVector;
	FVector ContactNormal = FVector::ZeroVector;
	// Spring and damper force (kg cm/s^2); 0 in the air.
	float SuspensionForce = 0.0f;
	// Distance from the attachment point to the wheel centre (cm).
	float SuspensionLength = 0.0f;
	// How far the drive (positive) or brake (negative) force asked of the tyre exceeds its grip, as
	// 1 - grip / demand, -1 .. 1: large while the wheel would spin or lock, 0 while it rolls or is in the air.
	float LongitudinalSlip = 0.0f;
	// Angle between the wheel's heading and its motion over the ground (radians, 0 .. pi/2); 0 in the air.
	float LateralSlip = 0.0f;
	float SteerAngle = 0.0f;
	// Spin of the wheel about its axle, for visuals (degrees, growing while rolling forward).
	float RotationAngle = 0.0f;
	// World transform of the wheel centre (cm), steering and spin included.
	FTransform WorldTransform;
};

struct FPhysicsVehicleState
{
	// Speed along the chassis' forward axis (cm/s, negative backwards).
	float ForwardSpeed = 0.0f;
	float EngineRPM = 0.0f;
	// -1 reverse, 0 neutral, 1.. forward gears.
	int32 CurrentGear = 0;
	TArray<FPhysicsWheelState> Wheels;
};
