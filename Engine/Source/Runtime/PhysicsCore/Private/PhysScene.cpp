/*
 * Wraps a Bullet world behind handles: callers create bodies and vehicles, steer them through
 * setters, and read poses, states and events back. Tick turns frame time into fixed substeps; each
 * one applies held forces, prepares the vehicles, steps Bullet and collects events. Lengths are
 * converted between the caller's centimetres and Bullet's metres at this boundary. FImpl owns
 * everything, and a body and its vehicle point at each other, so creation and destruction must
 * keep both links in step. A handle that no longer matches a live object makes setters do nothing
 * and getters return a default.
 */
#include "PhysScene.h"

#include "PhysicsBody.h"
#include "PhysicsCollisionRules.h"
#include "PhysicsConversions.h"
#include "PhysicsEventCollector.h"
#include "PhysicsQueries.h"
#include "PhysicsShapeBuilder.h"
#include "PhysicsVehicle.h"

#include <cmath>
#include <vector>

DEFINE_LOG_CATEGORY(LogPhysics);

namespace
{
constexpr float RadiansToDegreesScale = 180.0f / PI;

// Slots hand out handles: the index names the slot, the serial tells a live object from an earlier one.
template <typename ObjectType, typename HandleType>
struct TPhysicsSlots
{
	// Indexed by handle. Freed slots stay as null entries, so loops over Objects must test each
	// one.
	std::vector<std::unique_ptr<ObjectType>> Objects;
	std::vector<uint32> Free;

	// Reuses the most recently freed index, but always with a new serial, so an old handle to that
	// slot no longer matches. The slot stays empty until the caller stores an object in it.
	HandleType Reserve(uint32& NextSerial)
	{
		HandleType Handle;
		Handle.Serial = NextSerial++;
		if (!Free.empty())
		{
			Handle.Index = Free.back();
			Free.pop_back();
		}
		else
		{
			Handle.Index = static_cast<uint32>(Objects.size());
			Objects.emplace_back();
		}
		return Handle;
	}

	// Compares against the handle stored in the object itself, so that must be set before the
	// object goes into its slot.
	ObjectType* Find(HandleType Handle) const
	{
		if (Handle.IsNull() || Handle.Index >= Objects.size())
		{
			return nullptr;
		}
		ObjectType* Object = Objects[Handle.Index].get();
		return Object && Object->Handle == Handle ? Object : nullptr;
	}

	// The handle must have passed Find first. Nothing is checked here, and freeing an index twice
	// would hand one slot to two objects.
	void Release(HandleType Handle)
	{
		Objects[Handle.Index].reset();
		Free.push_back(Handle.Index);
	}
};
} // namespace

struct FPhysScene::FImpl
{
	// Declaration order matters: World keeps pointers to the dispatcher, broadphase, solver and
	// configuration, so they must be built before it and destroyed after it.
	btDefaultCollisionConfiguration CollisionConfiguration;
	FPhysicsDispatcher Dispatcher;
	btDbvtBroadphase Broadphase;
	FPhysicsPairFilter PairFilter;
	btSequentialImpulseConstraintSolver Solver;
	btDiscreteDynamicsWorld World;

	TPhysicsSlots<FPhysicsBody, FPhysicsBodyHandle> Bodies;
	TPhysicsSlots<FPhysicsVehicle, FPhysicsVehicleHandle> Vehicles;
	// Shared by bodies and vehicles.
	uint32 NextSerial = 1;
	int32 NumBodies = 0;
	float GravityZ = DefaultGravityZ;
	// Seconds of game time not yet simulated; double so that many frames add up without drift.
	double Accumulator = 0.0;
	int64 NumSubsteps = 0;
	FPhysicsEventCollector Events;

	FImpl() : Dispatcher(&CollisionConfiguration), World(&Dispatcher, &Broadphase, &Solver, &CollisionConfiguration)
	{
		// Bullet asks this filter before it creates a pair, so rejected pairs never reach
		// collision detection.
		Broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&PairFilter);
		World.setGravity(btVector3(0, 0, GravityZ * PhysicsUnits::MetresPerCm));
	}

	// Vehicles go first because they refer to both the world and their chassis. Each rigid body
	// then leaves the world before it is freed, or the world would keep a dangling pointer.
	~FImpl()
	{
		for (std::unique_ptr<FPhysicsVehicle>& Vehicle : Vehicles.Objects)
		{
			Vehicle.reset();
		}
		for (std::unique_ptr<FPhysicsBody>& Body : Bodies.Objects)
		{
			if (Body)
			{
				World.removeRigidBody(Body->RigidBody.get());
				Body.reset();
			}
		}
	}

	FPhysicsBody* FindDynamic(FPhysicsBodyHandle Handle) const
	{
		FPhysicsBody* Body = Bodies.Find(Handle);
		return Body && Body->IsDynamic() ? Body : nullptr;
	}

	// Pairs are made when bounding boxes meet; settings that change who collides must drop the existing ones.
	void RefreshPairs(FPhysicsBody& Body) { World.refreshBroadphaseProxy(Body.RigidBody.get()); }

	// Forces and vehicles come before the step so that they act within it; events are collected
	// after it from the contacts it produced.
	void Substep()
	{
		for (const std::unique_ptr<FPhysicsBody>& Body : Bodies.Objects)
		{
			if (Body && !Body->PendingForce.isZero())
			{
				// Bullet clears applied forces at the end of stepSimulation, so a held force has
				// to be added again for each substep.
				Body->RigidBody->applyCentralForce(Body->PendingForce);
			}
		}
		for (const std::unique_ptr<FPhysicsVehicle>& Vehicle : Vehicles.Objects)
		{
			if (Vehicle)
			{
				Vehicle->PreSubstep(FixedSubstep, GravityZ);
			}
		}
		// Zero maximum substeps makes Bullet advance by exactly the time given instead of running
		// an accumulator of its own; Tick already keeps one.
		World.stepSimulation(FixedSubstep, 0, FixedSubstep);
		// Collected every substep, since a brief touch may be gone again by the end of the tick.
		Events.CollectSubstep(Dispatcher);
		++NumSubsteps;
	}

	// Only the state after a tick's last substep is ever read.
	void UpdateVehicleStates()
	{
		for (const std::unique_ptr<FPhysicsVehicle>& Vehicle : Vehicles.Objects)
		{
			if (Vehicle)
			{
				Vehicle->UpdateState();
			}
		}
	}
};

FPhysScene::FPhysScene() : Impl(std::make_unique<FImpl>()) {}

FPhysScene::~FPhysScene() = default;

/* SIMULATION */

void FPhysScene::Tick(float DeltaSeconds)
{
	Impl->Events.BeginTick();
	// A zero, negative or non-finite time simulates nothing, but events are still bracketed and
	// forces still cleared.
	if (FMath::IsFinite(DeltaSeconds) && DeltaSeconds > 0.0f)
	{
		Impl->Accumulator += double(DeltaSeconds);
		// The small allowance keeps a 60 Hz frame at exactly two substeps despite rounding.
		int32 NumSteps = int32(std::floor(Impl->Accumulator / double(FixedSubstep) + 1e-3));
		// Beyond the limit the whole backlog is dropped, so after a long stall the game loses time
		// instead of owing more substeps each frame.
		if (NumSteps > MaxSubsteps)
		{
			NumSteps = MaxSubsteps;
			Impl->Accumulator = 0.0;
		}
		else
		{
			// The remainder carries over: a frame of 0.01 s holds 1.2 substeps, so one runs and
			// 0.2 waits. The allowance above can grant a step slightly early, which would leave a
			// tiny negative rest; Max turns that into zero.
			Impl->Accumulator = FMath::Max(0.0, Impl->Accumulator - double(NumSteps) * double(FixedSubstep));
		}
		for (int32 Step = 0; Step < NumSteps; ++Step)
		{
			Impl->Substep();
		}
		if (NumSteps > 0)
		{
			Impl->UpdateVehicleStates();
		}
	}
	// Forces last for one Tick, so a lasting push must be added again every frame.
	for (const std::unique_ptr<FPhysicsBody>& Body : Impl->Bodies.Objects)
	{
		if (Body)
		{
			Body->PendingForce.setZero();
		}
	}
	Impl->Events.EndTick();
}

void FPhysScene::SetGravityZ(float GravityZ)
{
	if (!FMath::IsFinite(GravityZ))
	{
		return;
	}
	Impl->GravityZ = GravityZ;
	const btVector3 Gravity(0, 0, GravityZ * PhysicsUnits::MetresPerCm);
	Impl->World.setGravity(Gravity);
	// The world only tells awake bodies.
	for (const std::unique_ptr<FPhysicsBody>& Body : Impl->Bodies.Objects)
	{
		if (Body && Body->IsDynamic())
		{
			// This does not wake a sleeping body; the new value takes effect once something else
			// does.
			Body->RigidBody->setGravity(Gravity);
		}
	}
}

float FPhysScene::GetGravityZ() const
{
	return Impl->GravityZ;
}

int64 FPhysScene::GetNumSubstepsSimulated() const
{
	return Impl->NumSubsteps;
}

/* BODIES */

FPhysicsBodyHandle FPhysScene::CreateBody(const FPhysicsBodyDesc& Desc)
{
	// The body is completed before a handle is reserved, so a failed creation uses up neither a
	// slot nor a serial.
	auto Body = std::make_unique<FPhysicsBody>();
	FString Error;
	const bool bDynamic = Desc.Type == EPhysicsBodyType::Dynamic;
	// Written as a negated test so that a NaN mass is rejected too. Mass is ignored for the other
	// types.
	if (bDynamic && !(FMath::IsFinite(Desc.Mass) && Desc.Mass > 0.0f))
	{
		Error = FString::Printf(TEXT("a dynamic body needs a positive mass, got %g"), double(Desc.Mass));
	}
	else if (Desc.Transform.GetLocation().ContainsNaN() || Desc.Transform.GetRotation().ContainsNaN() ||
	         Desc.CenterOfMassOffset.ContainsNaN())
	{
		Error = TEXT("its transform is not a number");
	}
	else
	{
		BuildBodyShape(Desc, *Body, Error);
	}
	// A missing shape is the one sign of failure: the checks above skip the build and so leave it
	// null as well.
	if (!Body->Shape)
	{
		UE_LOG(LogPhysics, Error, TEXT("Cannot create physics body: %s"), *Error);
		return FPhysicsBodyHandle();
	}

	Body->Type = Desc.Type;
	Body->ObjectType = Desc.ObjectType;
	Body->CollisionEnabled = Desc.CollisionEnabled;
	Body->Responses = Desc.Responses;
	Body->bGenerateOverlapEvents = Desc.bGenerateOverlapEvents;
	Body->bNotifyRigidBodyCollision = Desc.bNotifyRigidBodyCollision;
	Body->SurfaceIndex = Desc.SurfaceIndex;
	Body->UserData = Desc.UserData;
	Body->UserIndex = Desc.UserIndex;

	// Zero mass is how Bullet recognises a body that forces cannot move.
	const btScalar Mass = bDynamic ? Desc.Mass : 0.0f;
	btVector3 Inertia(0, 0, 0);
	if (bDynamic)
	{
		Body->Shape->calculateLocalInertia(Mass, Inertia);
	}
	// Bullet's pose is the body frame times ShapeFrame. GetBodyFrame undoes this with the inverse,
	// so callers get back the transform they passed in.
	const btTransform Start = ToBtTransform(Desc.Transform) * Body->ShapeFrame;
	if (Desc.Type == EPhysicsBodyType::Kinematic)
	{
		// Bullet reads a kinematic body's pose from its motion state at every step.
		Body->MotionState = std::make_unique<btDefaultMotionState>(Start);
	}
	btRigidBody::btRigidBodyConstructionInfo Info(Mass, Body->MotionState.get(), Body->Shape.get(), Inertia);
	// Used when there is no motion state, as for static and dynamic bodies.
	Info.m_startWorldTransform = Start;
	Info.m_friction = Desc.Friction;
	Info.m_restitution = Desc.Restitution;
	Info.m_linearDamping = FMath::Clamp(Desc.LinearDamping, 0.0f, 1.0f);
	Info.m_angularDamping = FMath::Clamp(Desc.AngularDamping, 0.0f, 1.0f);
	Body->RigidBody = std::make_unique<btRigidBody>(Info);
	if (Desc.Type == EPhysicsBodyType::Kinematic)
	{
		Body->RigidBody->setCollisionFlags(Body->RigidBody->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
		// Bullet skips sleeping bodies when it reads kinematic poses, so this one must never fall
		// asleep.
		Body->RigidBody->setActivationState(DISABLE_DEACTIVATION);
	}
	Body->RigidBody->setUserPointer(Body.get());

	Body->Handle = Impl->Bodies.Reserve(Impl->NextSerial);
	const FPhysicsBodyHandle Handle = Body->Handle;
	// Adding the body can create pairs at once, and the pair rules then read its settings through
	// the user pointer, so both must be in place by now.
	Impl->World.addRigidBody(Body->RigidBody.get());
	// Moving the unique_ptr leaves the body at the same address, so the user pointer stays valid.
	Impl->Bodies.Objects[Handle.Index] = std::move(Body);
	++Impl->NumBodies;
	return Handle;
}

void FPhysScene::DestroyBody(FPhysicsBodyHandle Handle)
{
	FPhysicsBody* Body = Impl->Bodies.Find(Handle);
	if (!Body)
	{
		return;
	}
	// The vehicle refers to this chassis, so it has to go first.
	if (Body->Vehicle)
	{
		DestroyVehicle(Body->Vehicle->Handle);
	}
	Impl->Events.ForgetBody(Handle);
	// Must come before Release, which frees the rigid body the world still points to.
	Impl->World.removeRigidBody(Body->RigidBody.get());
	Impl->Bodies.Release(Handle);
	--Impl->NumBodies;
}

bool FPhysScene::IsValidBody(FPhysicsBodyHandle Handle) const
{
	return Impl->Bodies.Find(Handle) != nullptr;
}

int32 FPhysScene::GetNumBodies() const
{
	return Impl->NumBodies;
}

FTransform FPhysScene::GetBodyTransform(FPhysicsBodyHandle Handle) const
{
	const FPhysicsBody* Body = Impl->Bodies.Find(Handle);
	// An unknown handle gives the identity, which looks like a body at the origin; use IsValidBody
	// to tell them apart.
	return Body ? FromBtTransform(Body->GetBodyFrame()) : FTransform();
}

void FPhysScene::SetBodyTransform(FPhysicsBodyHandle Handle, const FTransform& Transform)
{
	FPhysicsBody* Body = Impl->Bodies.Find(Handle);
	if (!Body || Transform.GetLocation().ContainsNaN() || Transform.GetRotation().ContainsNaN())
	{
		return;
	}
	const btTransform World = ToBtTransform(Transform) * Body->ShapeFrame;
	btRigidBody& Rigid = *Body->RigidBody;
	Rigid.setWorldTransform(World);
	// Bullet derives a kinematic body's velocity from the gap between this pose and the motion
	// state. Setting both makes the move a jump that adds no velocity.
	Rigid.setInterpolationWorldTransform(World);
	if (Body->MotionState)
	{
		// Otherwise the next step would put the body back where the motion state says.
		Body->MotionState->setWorldTransform(World);
	}
	// Lets traces find the body at its new place before the next Tick.
	Impl->World.updateSingleAabb(&Rigid);
	// A dynamic body must be awake to react to its new surroundings. Its velocity is not changed
	// here.
	if (!Rigid.isStaticObject())
	{
		Rigid.activate(true);
	}
	if (Body->Vehicle)
	{
		Body->Vehicle->OnTeleported();
	}
}

FVector FPhysScene::GetBodyLinearVelocity(FPhysicsBodyHandle Handle) const
{
	const FPhysicsBody* Body = Impl->FindDynamic(Handle);
	return Body ? FromBtLength(Body->RigidBody->getLinearVelocity()) : FVector::ZeroVector;
}

void FPhysScene::SetBodyLinearVelocity(FPhysicsBodyHandle Handle, const FVector& Velocity)
{
	if (FPhysicsBody* Body = Impl->FindDynamic(Handle); Body && !Velocity.ContainsNaN())
	{
		Body->RigidBody->setLinearVelocity(ToBtLength(Velocity));
		// Bullet does not move sleeping bodies, and setting a velocity does not wake them.
		Body->RigidBody->activate(true);
	}
}

FVector FPhysScene::GetBodyAngularVelocity(FPhysicsBodyHandle Handle) const
{
	const FPhysicsBody* Body = Impl->FindDynamic(Handle);
	// Bullet uses radians: 1 radian per second reads as about 57.3 degrees.
	return Body ? FromBtDirection(Body->RigidBody->getAngularVelocity()) * RadiansToDegreesScale : FVector::ZeroVector;
}

void FPhysScene::SetBodyAngularVelocity(FPhysicsBodyHandle Handle, const FVector& DegreesPerSecond)
{
	if (FPhysicsBody* Body = Impl->FindDynamic(Handle); Body && !DegreesPerSecond.ContainsNaN())
	{
		Body->RigidBody->setAngularVelocity(ToBtDirection(DegreesPerSecond / RadiansToDegreesScale));
		Body->RigidBody->activate(true);
	}
}

void FPhysScene::AddImpulse(FPhysicsBodyHandle Handle, const FVector& Impulse, bool bVelChange)
{
	if (FPhysicsBody* Body = Impl->FindDynamic(Handle); Body && !Impulse.ContainsNaN())
	{
		// Multiplying by the mass cancels Bullet's division by it, so the argument becomes a plain
		// change of velocity. For a 1500 kg body, 300 cm/s becomes an impulse of 4500 and adds 3
		// m/s.
		const btScalar Scale = bVelChange ? btScalar(1) / Body->RigidBody->getInvMass() : btScalar(1);
		Body->RigidBody->applyCentralImpulse(ToBtLength(Impulse) * Scale);
		Body->RigidBody->activate(true);
	}
}

void FPhysScene::AddImpulseAtLocation(FPhysicsBodyHandle Handle, const FVector& Impulse, const FVector& Location)
{
	if (FPhysicsBody* Body = Impl->FindDynamic(Handle); Body && !Impulse.ContainsNaN() && !Location.ContainsNaN())
	{
		btRigidBody& Rigid = *Body->RigidBody;
		// Bullet expects the point relative to the centre of mass, not a world position.
		Rigid.applyImpulse(ToBtLength(Impulse), ToBtLength(Location) - Rigid.getCenterOfMassPosition());
		Rigid.activate(true);
	}
}

void FPhysScene::AddForce(FPhysicsBodyHandle Handle, const FVector& Force, bool bAccelChange)
{
	if (FPhysicsBody* Body = Impl->FindDynamic(Handle); Body && !Force.ContainsNaN())
	{
		const btScalar Scale = bAccelChange ? btScalar(1) / Body->RigidBody->getInvMass() : btScalar(1);
		// Calls add up here until the next Tick, which applies the sum in every substep. With
		// bAccelChange the mass factor makes the result independent of mass.
		Body->PendingForce += ToBtLength(Force) * Scale;
		Body->RigidBody->activate(true);
	}
}

float FPhysScene::GetBodyMass(FPhysicsBodyHandle Handle) const
{
	const FPhysicsBody* Body = Impl->FindDynamic(Handle);
	// CreateBody rejects dynamic bodies without positive mass, so the inverse is never zero here.
	// Other types report 0.
	return Body ? float(btScalar(1) / Body->RigidBody->getInvMass()) : 0.0f;
}

void* FPhysScene::GetBodyUserData(FPhysicsBodyHandle Handle) const
{
	const FPhysicsBody* Body = Impl->Bodies.Find(Handle);
	return Body ? Body->UserData : nullptr;
}

int32 FPhysScene::GetBodyUserIndex(FPhysicsBodyHandle Handle) const
{
	const FPhysicsBody* Body = Impl->Bodies.Find(Handle);
	return Body ? Body->UserIndex : INDEX_NONE;
}

EPhysicsBodyType FPhysScene::GetBodyType(FPhysicsBodyHandle Handle) const
{
	const FPhysicsBody* Body = Impl->Bodies.Find(Handle);
	return Body ? Body->Type : EPhysicsBodyType::Static;
}

void FPhysScene::SetBodyObjectType(FPhysicsBodyHandle Handle, ECollisionChannel ObjectType)
{
	FPhysicsBody* Body = Impl->Bodies.Find(Handle);
	// An unchanged type must not drop the existing pairs for nothing.
	if (Body && ObjectType >= 0 && ObjectType < NumCollisionChannels && Body->ObjectType != ObjectType)
	{
		Body->ObjectType = ObjectType;
		Impl->RefreshPairs(*Body);
	}
}

ECollisionChannel FPhysScene::GetBodyObjectType(FPhysicsBodyHandle Handle) const
{
	const FPhysicsBody* Body = Impl->Bodies.Find(Handle);
	return Body ? Body->ObjectType : ECC_WorldStatic;
}

void FPhysScene::SetBodyCollisionEnabled(FPhysicsBodyHandle Handle, ECollisionEnabled::Type Enabled)
{
	FPhysicsBody* Body = Impl->Bodies.Find(Handle);
	if (Body && Body->CollisionEnabled != Enabled)
	{
		Body->CollisionEnabled = Enabled;
		Impl->RefreshPairs(*Body);
	}
}

ECollisionEnabled::Type FPhysScene::GetBodyCollisionEnabled(FPhysicsBodyHandle Handle) const
{
	const FPhysicsBody* Body = Impl->Bodies.Find(Handle);
	return Body ? Body->CollisionEnabled : ECollisionEnabled::NoCollision;
}

void FPhysScene::SetBodyResponses(FPhysicsBodyHandle Handle, const FCollisionResponseContainer& Responses)
{
	FPhysicsBody* Body = Impl->Bodies.Find(Handle);
	if (Body && Body->Responses != Responses)
	{
		Body->Responses = Responses;
		Impl->RefreshPairs(*Body);
	}
}

FCollisionResponseContainer FPhysScene::GetBodyResponses(FPhysicsBodyHandle Handle) const
{
	const FPhysicsBody* Body = Impl->Bodies.Find(Handle);
	return Body ? Body->Responses : FCollisionResponseContainer(ECR_Ignore);
}

void FPhysScene::SetBodyGenerateOverlapEvents(FPhysicsBodyHandle Handle, bool bGenerate)
{
	FPhysicsBody* Body = Impl->Bodies.Find(Handle);
	if (Body && Body->bGenerateOverlapEvents != bGenerate)
	{
		Body->bGenerateOverlapEvents = bGenerate;
		Impl->RefreshPairs(*Body);
	}
}

void FPhysScene::SetBodyNotifyRigidBodyCollision(FPhysicsBodyHandle Handle, bool bNotify)
{
	if (FPhysicsBody* Body = Impl->Bodies.Find(Handle))
	{
		// No pair refresh here: this flag affects reporting, not who collides.
		Body->bNotifyRigidBodyCollision = bNotify;
	}
}

/* TRACES */

bool FPhysScene::LineTraceSingle(FPhysicsHitResult& OutHit, const FVector& Start, const FVector& End, ECollisionChannel TraceChannel,
                                 const FPhysicsQueryParams& Params) const
{
	return PhysicsLineTrace(Impl->World, OutHit, Start, End, TraceChannel, Params);
}

bool FPhysScene::SweepSphereSingle(FPhysicsHitResult& OutHit, const FVector& Start, const FVector& End, float Radius,
                                   ECollisionChannel TraceChannel, const FPhysicsQueryParams& Params) const
{
	return PhysicsSweepSphere(Impl->World, OutHit, Start, End, Radius, TraceChannel, Params);
}

/* EVENTS */

const TArray<FPhysicsOverlapEvent>& FPhysScene::GetOverlapEvents() const
{
	// Refers into the scene, so it must not outlive it.
	return Impl->Events.GetOverlapEvents();
}

const TArray<FPhysicsContactEvent>& FPhysScene::GetContactEvents() const
{
	return Impl->Events.GetContactEvents();
}

TArray<FPhysicsBodyHandle> FPhysScene::GetOverlappingBodies(FPhysicsBodyHandle Body) const
{
	return Impl->Events.GetOverlappingBodies(Body);
}

/* VEHICLES */

FPhysicsVehicleHandle FPhysScene::CreateVehicle(FPhysicsBodyHandle ChassisHandle, const FPhysicsVehicleDesc& Desc)
{
	FPhysicsBody* Chassis = Impl->FindDynamic(ChassisHandle);
	FString Error;
	if (!Chassis)
	{
		Error = TEXT("the chassis is not a dynamic body of this scene");
	}
	else if (Chassis->Vehicle)
	{
		Error = TEXT("the chassis already carries a vehicle");
	}
	else
	{
		ValidateVehicleDesc(Desc, Error);
	}
	// An empty error text means that every check passed.
	if (!Error.IsEmpty())
	{
		UE_LOG(LogPhysics, Error, TEXT("Cannot create vehicle: %s"), *Error);
		return FPhysicsVehicleHandle();
	}
	const FPhysicsVehicleHandle Handle = Impl->Vehicles.Reserve(Impl->NextSerial);
	auto Vehicle = std::make_unique<FPhysicsVehicle>(Impl->World, *Chassis, Desc, Handle);
	// This back link lets DestroyBody and SetBodyTransform reach the vehicle. It holds only one,
	// hence the check above.
	Chassis->Vehicle = Vehicle.get();
	Impl->Vehicles.Objects[Handle.Index] = std::move(Vehicle);
	return Handle;
}

void FPhysScene::DestroyVehicle(FPhysicsVehicleHandle Handle)
{
	if (FPhysicsVehicle* Vehicle = Impl->Vehicles.Find(Handle))
	{
		// Cleared before the vehicle is freed, or the chassis would keep a dangling pointer. The
		// chassis body itself lives on.
		Vehicle->Chassis.Vehicle = nullptr;
		Impl->Vehicles.Release(Handle);
	}
}

bool FPhysScene::IsValidVehicle(FPhysicsVehicleHandle Handle) const
{
	return Impl->Vehicles.Find(Handle) != nullptr;
}

void FPhysScene::SetVehicleInput(FPhysicsVehicleHandle Handle, const FPhysicsVehicleInput& Input)
{
	if (FPhysicsVehicle* Vehicle = Impl->Vehicles.Find(Handle))
	{
		// Input stays in force until the next call. Values are limited to their range, so a
		// throttle of 1.7 becomes 1, and a non-finite value counts as released.
		Vehicle->Input.Throttle = FMath::IsFinite(Input.Throttle) ? FMath::Clamp(Input.Throttle, -1.0f, 1.0f) : 0.0f;
		Vehicle->Input.Steering = FMath::IsFinite(Input.Steering) ? FMath::Clamp(Input.Steering, -1.0f, 1.0f) : 0.0f;
		Vehicle->Input.Handbrake = FMath::IsFinite(Input.Handbrake) ? FMath::Clamp(Input.Handbrake, 0.0f, 1.0f) : 0.0f;
	}
}

FPhysicsVehicleInput FPhysScene::GetVehicleInput(FPhysicsVehicleHandle Handle) const
{
	const FPhysicsVehicle* Vehicle = Impl->Vehicles.Find(Handle);
	return Vehicle ? Vehicle->Input : FPhysicsVehicleInput();
}

const FPhysicsVehicleState* FPhysScene::GetVehicleState(FPhysicsVehicleHandle Handle) const
{
	const FPhysicsVehicle* Vehicle = Impl->Vehicles.Find(Handle);
	// The pointer is good only while the vehicle exists. The contents change in ticks that run at
	// least one substep.
	return Vehicle ? &Vehicle->State : nullptr;
}

bool FPhysScene::CheckVehicleSlipThreshold(FPhysicsVehicleHandle Handle, float AbsLongSlipThreshold, float AbsLatSlipThreshold) const
{
	const FPhysicsVehicle* Vehicle = Impl->Vehicles.Find(Handle);
	if (!Vehicle)
	{
		return false;
	}
	// One sliding wheel is enough, and wheels off the ground are ignored. The sign of the slip
	// does not matter: with a threshold of 0.2, both -0.3 and 0.3 count, but exactly 0.2 does not.
	for (const FPhysicsWheelState& Wheel : Vehicle->State.Wheels)
	{
		if (Wheel.bInContact &&
		    (FMath::Abs(Wheel.LongitudinalSlip) > AbsLongSlipThreshold || FMath::Abs(Wheel.LateralSlip) > AbsLatSlipThreshold))
		{
			return true;
		}
	}
	return false;
}

float FPhysScene::GetVehicleMaxSpringForce(FPhysicsVehicleHandle Handle) const
{
	const FPhysicsVehicle* Vehicle = Impl->Vehicles.Find(Handle);
	float MaxForce = 0.0f;
	if (Vehicle)
	{
		for (const FPhysicsWheelState& Wheel : Vehicle->State.Wheels)
		{
			// Forces come from the last substep simulated, so peaks in earlier substeps of the
			// same tick are not seen.
			MaxForce = FMath::Max(MaxForce, Wheel.SuspensionForce);
		}
	}
	return MaxForce;
}
