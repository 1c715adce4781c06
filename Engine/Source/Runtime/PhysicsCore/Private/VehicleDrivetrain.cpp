/*
 * Each Update settles direction first, then the gear, then engine speed, and only then torque,
 * because each stage reads what the one before it left. Gear, TargetGear, SwitchTimeLeft and RPM
 * carry over between calls, so Update must run once per substep. The gearbox starts in neutral
 * and, once throttle has engaged a direction, does not return there.
 */
#include "VehicleDrivetrain.h"

namespace
{
constexpr float RadiansPerSecondToRPM = 60.0f / (2.0f * PI);
// Where the clutch lets the engine sit while pulling away (fraction of MaxRPM at full throttle).
constexpr float LaunchRPMFraction = 0.45f;
} // namespace

FVehicleDrivetrain::FVehicleDrivetrain(const FPhysicsEngineDesc& InEngine, const FPhysicsTransmissionDesc& InTransmission,
                                       float InDirectionChangeSpeed)
    : Engine(InEngine), Transmission(InTransmission), DirectionChangeSpeed(InDirectionChangeSpeed), RPM(InEngine.IdleRPM)
{
}

float FVehicleDrivetrain::EvaluateTorque(const TArray<FVector2D>& Curve, float InRPM)
{
	if (Curve.Num() == 0)
	{
		return 0.0f;
	}
	if (InRPM <= Curve[0].X)
	{
		return Curve[0].Y;
	}
	// Points must ascend in RPM. With (1000, 200) and (3000, 400), 1500 RPM gives Alpha 0.25 and
	// torque 250.
	for (int32 Index = 1; Index < Curve.Num(); ++Index)
	{
		const FVector2D& Low = Curve[Index - 1];
		const FVector2D& High = Curve[Index];
		if (InRPM <= High.X)
		{
			const float Span = High.X - Low.X;
			const float Alpha = Span > 0.0f ? (InRPM - Low.X) / Span : 1.0f;
			return FMath::Lerp(Low.Y, High.Y, Alpha);
		}
	}
	return Curve.Last().Y;
}

float FVehicleDrivetrain::GetGearRatio(int32 InGear) const
{
	if (InGear < 0)
	{
		return Transmission.ReverseGearRatio;
	}
	if (InGear == 0)
	{
		return 0.0f;
	}
	// Gears count from 1 and the list from 0; it needs at least one entry, or the index becomes
	// -1.
	return Transmission.ForwardGearRatios[FMath::Min(InGear, Transmission.ForwardGearRatios.Num()) - 1];
}

float FVehicleDrivetrain::GetWheelRPM(int32 InGear, float ForwardSpeed, float WheelRadius) const
{
	// The sign of the speed is dropped, so reverse also yields positive RPM: 1000 cm/s on a 40 cm
	// wheel is 25 rad/s, and ratios 3 and 4 make that about 2865 RPM.
	return FMath::Abs(ForwardSpeed) / WheelRadius * GetGearRatio(InGear) * Transmission.FinalRatio * RadiansPerSecondToRPM;
}

FVehicleDrivetrainOutput FVehicleDrivetrain::Update(float DeltaSeconds, float Throttle, float ForwardSpeed, float WheelRadius,
                                                    float DriveSlip)
{
	FVehicleDrivetrainOutput Output;
	Throttle = FMath::Clamp(Throttle, -1.0f, 1.0f);
	DriveSlip = FMath::Clamp(DriveSlip, 0.0f, 1.0f);

	// Throttle against the motion brakes; near standstill it selects the other direction instead.
	float Drive = 0.0f;
	if (Throttle > 0.0f)
	{
		if (ForwardSpeed < -DirectionChangeSpeed)
		{
			Output.Brake = Throttle;
		}
		else
		{
			Drive = Throttle;
			if (Gear <= 0)
			{
				// Engaging a direction skips the switch time and cancels any pending change.
				Gear = TargetGear = 1;
				SwitchTimeLeft = 0.0f;
			}
		}
	}
	else if (Throttle < 0.0f)
	{
		if (ForwardSpeed > DirectionChangeSpeed)
		{
			Output.Brake = -Throttle;
		}
		else
		{
			Drive = -Throttle;
			if (Gear >= 0)
			{
				Gear = TargetGear = -1;
				SwitchTimeLeft = 0.0f;
			}
		}
	}

	// Gear keeps its old value until the timer runs out; torque returns in that same substep.
	if (SwitchTimeLeft > 0.0f)
	{
		SwitchTimeLeft -= DeltaSeconds;
		if (SwitchTimeLeft <= 0.0f)
		{
			Gear = TargetGear;
			SwitchTimeLeft = 0.0f;
		}
	}
	else if (Gear >= 1)
	{
		const float GearRPM = GetWheelRPM(Gear, ForwardSpeed, WheelRadius);
		// A downshift also requires the lower gear to stay below the upshift point, otherwise the
		// box would shift straight back up.
		if (GearRPM > Transmission.GearUpRatio * Engine.MaxRPM && Gear < Transmission.ForwardGearRatios.Num())
		{
			TargetGear = Gear + 1;
			SwitchTimeLeft = Transmission.GearSwitchTime;
		}
		else if (Gear > 1 && GearRPM < Transmission.GearDownRatio * Engine.MaxRPM &&
		         GetWheelRPM(Gear - 1, ForwardSpeed, WheelRadius) < Transmission.GearUpRatio * Engine.MaxRPM)
		{
			TargetGear = Gear - 1;
			SwitchTimeLeft = Transmission.GearSwitchTime;
		}
		// A zero switch time changes gear at once.
		if (TargetGear != Gear && SwitchTimeLeft <= 0.0f)
		{
			Gear = TargetGear;
		}
	}
	const bool bSwitching = SwitchTimeLeft > 0.0f;

	const float WheelRPM = GetWheelRPM(bSwitching ? TargetGear : Gear, ForwardSpeed, WheelRadius);
	float TargetRPM;
	if (Gear == 0)
	{
		TargetRPM = Engine.IdleRPM + Drive * (Engine.MaxRPM - Engine.IdleRPM);
	}
	else if (bSwitching)
	{
		TargetRPM = WheelRPM;
	}
	else
	{
		TargetRPM = WheelRPM + DriveSlip * (Engine.MaxRPM - WheelRPM);
		// Floor for pulling away: idle 800 and maximum 6000 give 2700 at full throttle, 1750 at
		// half.
		TargetRPM = FMath::Max(TargetRPM, Engine.IdleRPM + Drive * (LaunchRPMFraction * Engine.MaxRPM - Engine.IdleRPM));
	}
	TargetRPM = FMath::Clamp(TargetRPM, Engine.IdleRPM, Engine.MaxRPM);
	// Capping the step at 1 keeps a long substep from overshooting the target.
	RPM += (TargetRPM - RPM) * FMath::Min(1.0f, Engine.RPMResponse * DeltaSeconds);

	if (!bSwitching && Gear != 0)
	{
		const float Ratio = GetGearRatio(Gear) * Transmission.FinalRatio;
		if (Drive > 0.0f)
		{
			// The rev limiter cuts the drive once the wheels would turn the engine past its maximum.
			const float EngineTorque = WheelRPM < Engine.MaxRPM ? EvaluateTorque(Engine.TorqueCurve, RPM) * Drive : 0.0f;
			Output.DriveTorque = EngineTorque * Ratio * Transmission.Efficiency * (Gear < 0 ? -1.0f : 1.0f);
		}
		else
		{
			// Drive is also zero while throttle is braking, so this adds to the service brake.
			Output.EngineBrakeTorque = Engine.EngineBrakeTorque * Ratio;
		}
	}
	return Output;
}
