#pragma once

// A raycast vehicle as the scene keeps it: Bullet's btRaycastVehicle on a chassis body, a ray caster that knows
// which body and surface each wheel stands on, and the drivetrain that turns driver input into wheel forces.

#include "CoreMinimal.h"
#include "PhysicsBody.h"
#include "PhysicsVehicleTypes.h"
#include "VehicleDrivetrain.h"

#include <btBulletDynamicsCommon.h>
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include <memory>
#include <vector>

// Casts the suspension rays against what the chassis collides with, and records per wheel what was hit (Bullet
// itself only tells the wheel that it hit something).
class FPhysicsVehicleRaycaster : public btVehicleRaycaster
{
public:
	struct FWheelGround
	{
		const FPhysicsBody* Body = nullptr;
		int32 SurfaceIndex = INDEX_NONE;
	};

	FPhysicsVehicleRaycaster(const btCollisionWorld& InWorld, const FPhysicsBody& InChassis) : World(InWorld), Chassis(InChassis) {}

	void SetVehicle(const btRaycastVehicle* InVehicle);
	void* castRay(const btVector3& From, const btVector3& To, btVehicleRaycasterResult& Result) override;
	const FWheelGround& GetGround(int32 WheelIndex) const { return Ground[static_cast<size_t>(WheelIndex)]; }

private:
	const btCollisionWorld& World;
	const FPhysicsBody& Chassis;
	const btRaycastVehicle* Vehicle = nullptr;
	std::vector<FWheelGround> Ground;
};

// Checks what content can get wrong; false with the reason in OutError.
bool ValidateVehicleDesc(const FPhysicsVehicleDesc& Desc, FString& OutError);

struct FPhysicsVehicle
{
	// Desc must have passed ValidateVehicleDesc; Chassis must be a dynamic body of World.
	FPhysicsVehicle(btDynamicsWorld& InWorld, FPhysicsBody& InChassis, const FPhysicsVehicleDesc& InDesc, FPhysicsVehicleHandle InHandle);
	~FPhysicsVehicle();
	FPhysicsVehicle(const FPhysicsVehicle&) = delete;
	FPhysicsVehicle& operator=(const FPhysicsVehicle&) = delete;

	// Drivetrain, steering, brakes and drag for the coming substep.
	void PreSubstep(float DeltaSeconds, float GravityZ);
	// Reads the chassis and wheels back into State, as the last substep left them.
	void UpdateState();
	void OnTeleported();

	FPhysicsVehicleHandle Handle;
	FPhysicsBody& Chassis;
	FPhysicsVehicleDesc Desc;
	FPhysicsVehicleInput Input;
	FPhysicsVehicleState State;

private:
	btDynamicsWorld& World;
	FVehicleDrivetrain Drivetrain;
	std::unique_ptr<FPhysicsVehicleRaycaster> Raycaster;
	std::unique_ptr<btRaycastVehicle> Vehicle;
	// Per wheel, the force asked of the tyre this substep (N): drive positive, service and hand brake negative.
	std::vector<float> WheelDemand;
};
