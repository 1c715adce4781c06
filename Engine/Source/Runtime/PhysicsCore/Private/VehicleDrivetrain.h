#pragma once

// Engine and automatic gearbox of a vehicle: turns the throttle and the forward speed into wheel torque, brake
// and engine speed. Plain arithmetic, advanced once per substep, so it is deterministic.

#include "CoreMinimal.h"
#include "PhysicsVehicleTypes.h"

struct FVehicleDrivetrainOutput
{
	// Torque at the driven wheels, summed over them (N m; positive pushes forward).
	float DriveTorque = 0.0f;
	// Service brake, 0 .. 1 of each wheel's MaxBrakeTorque.
	float Brake = 0.0f;
	// Closed-throttle engine braking at the driven wheels, summed over them (N m).
	float EngineBrakeTorque = 0.0f;
};

class FVehicleDrivetrain
{
public:
	FVehicleDrivetrain(const FPhysicsEngineDesc& InEngine, const FPhysicsTransmissionDesc& InTransmission, float InDirectionChangeSpeed);

	// ForwardSpeed in cm/s; WheelRadius (cm) of the driven wheels; DriveSlip is their mean longitudinal slip
	// (0 .. 1), which lets the engine rev up while the wheels spin.
	FVehicleDrivetrainOutput Update(float DeltaSeconds, float Throttle, float ForwardSpeed, float WheelRadius, float DriveSlip);

	float GetRPM() const { return RPM; }
	int32 GetGear() const { return Gear; }

	// Linear between the (RPM, torque) points, flat past both ends; 0 for an empty curve.
	static float EvaluateTorque(const TArray<FVector2D>& Curve, float InRPM);

private:
	float GetGearRatio(int32 InGear) const;
	float GetWheelRPM(int32 InGear, float ForwardSpeed, float WheelRadius) const;

	FPhysicsEngineDesc Engine;
	FPhysicsTransmissionDesc Transmission;
	float DirectionChangeSpeed;
	float RPM;
	int32 Gear = 0;
	int32 TargetGear = 0;
	float SwitchTimeLeft = 0.0f;
};
