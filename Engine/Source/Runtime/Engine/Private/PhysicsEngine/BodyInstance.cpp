/*
 * Holds the collision and physics settings of one body and ties them to a live body in a physics
 * scene. InitBody packs the settings and a scaled shape into a description and has the scene
 * create the body; TermBody destroys it. Scene and BodyHandle change together, and Scene is null
 * while there is no body. The profile, channel and response setters store their value first and
 * then push it to a live body, so they work before InitBody as well. Transform and velocity calls
 * do nothing without a valid body, and the queries return identity or zero.
 */
#include "PhysicsEngine/BodyInstance.h"

#include "CollisionProfiles.h"
#include "EngineLogs.h"
#include "PhysicalMaterials/PhysicalMaterial.h"
#include "PhysScene.h"

namespace
{
// Water's density: a 1 m cube weighs a tonne.
constexpr float DensityKgPerCubicCm = 0.001f;
// Floor for both computed and overridden masses, so a flat shape or an override of 0 still gives a
// positive mass.
constexpr float MinimumMassKg = 0.01f;

void ScaleShape(FPhysicsShape& Shape, const FVector& Scale)
{
	const FVector AbsScale = Scale.GetAbs();
	const float MaxScale = AbsScale.GetMax();
	for (FPhysicsShapeElem& Elem : Shape.Elems)
	{
		// Boxes scale per axis, but spheres and capsules stay round by taking the largest axis:
		// scale (1, 2, -3) turns radius 10 into 30. Points and offsets use the signed scale, so a
		// negative axis mirrors them.
		Elem.BoxExtent *= AbsScale;
		Elem.Radius *= MaxScale;
		Elem.HalfHeight *= MaxScale;
		for (FVector& Point : Elem.Points)
		{
			Point *= Scale;
		}
		Elem.LocalTransform.SetTranslation(Elem.LocalTransform.GetTranslation() * Scale);
	}
}

// Sums the elements one by one, so where they overlap the volume counts twice.
float ShapeVolume(const FPhysicsShape& Shape)
{
	float Volume = 0.0f;
	for (const FPhysicsShapeElem& Elem : Shape.Elems)
	{
		switch (Elem.Type)
		{
		case EPhysicsShapeElemType::Box:
			Volume += 8.0f * Elem.BoxExtent.X * Elem.BoxExtent.Y * Elem.BoxExtent.Z;
			break;
		case EPhysicsShapeElemType::Sphere:
			Volume += 4.0f / 3.0f * PI * Elem.Radius * Elem.Radius * Elem.Radius;
			break;
		case EPhysicsShapeElemType::Capsule:
			// HalfHeight includes the round cap: radius 20 and half height 50 give a cylinder 60
			// long plus a full sphere, about 108,900 cubic cm.
			Volume += PI * Elem.Radius * Elem.Radius * (2.0f * (Elem.HalfHeight - Elem.Radius) + 4.0f / 3.0f * Elem.Radius);
			break;
		case EPhysicsShapeElemType::Convex:
		{
			// The hull's bounding box: enough for a default mass.
			FVector Min(BIG_NUMBER), Max(-BIG_NUMBER);
			for (const FVector& Point : Elem.Points)
			{
				Min = Min.ComponentMin(Point);
				Max = Max.ComponentMax(Point);
			}
			const FVector Size = Max - Min;
			// Without points, Min and Max keep their inverted start values and the product would
			// be hugely negative.
			Volume += Elem.Points.Num() > 0 ? Size.X * Size.Y * Size.Z : 0.0f;
			break;
		}
		}
	}
	return Volume;
}
} // namespace

// These defaults repeat the BlockAllDynamic profile by hand; change them together with that
// profile, or the name will no longer match the settings.
FBodyInstance::FBodyInstance()
    : CollisionProfileName(TEXT("BlockAllDynamic")), bSimulatePhysics(false), bOverrideMass(false), MassInKg(100.0f), LinearDamping(0.01f),
      AngularDamping(0.0f), PhysMaterialOverride(nullptr), bNotifyRigidBodyCollision(false),
      CollisionEnabled(ECollisionEnabled::QueryAndPhysics), ObjectType(ECC_WorldDynamic), CollisionResponses(ECR_Block), Scene(nullptr)
{
}

bool FBodyInstance::SetCollisionProfileName(FName InCollisionProfileName)
{
	const FCollisionProfile* Profile = FindCollisionProfile(InCollisionProfileName);
	if (Profile == nullptr)
	{
		UE_LOG(LogCollision, Warning, TEXT("Unknown collision profile '%s'; the collision settings are unchanged"),
		       *InCollisionProfileName.ToString());
		return false;
	}
	CollisionProfileName = Profile->Name;
	CollisionEnabled = Profile->CollisionEnabled;
	ObjectType = Profile->ObjectType;
	CollisionResponses = Profile->Responses;
	UpdateBodyCollision();
	return true;
}

void FBodyInstance::SetObjectType(ECollisionChannel Channel)
{
	// A single changed setting breaks the match with the named profile, so the name becomes the
	// custom one, as in the setters below.
	CollisionProfileName = CustomCollisionProfileName;
	ObjectType = Channel;
	UpdateBodyCollision();
}

void FBodyInstance::SetCollisionEnabled(ECollisionEnabled::Type NewType)
{
	CollisionProfileName = CustomCollisionProfileName;
	CollisionEnabled = NewType;
	UpdateBodyCollision();
}

void FBodyInstance::SetResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse)
{
	CollisionProfileName = CustomCollisionProfileName;
	CollisionResponses.SetResponse(Channel, NewResponse);
	UpdateBodyCollision();
}

void FBodyInstance::SetResponseToAllChannels(ECollisionResponse NewResponse)
{
	CollisionProfileName = CustomCollisionProfileName;
	CollisionResponses.SetAllChannels(NewResponse);
	UpdateBodyCollision();
}

void FBodyInstance::SetResponseToChannels(const FCollisionResponseContainer& NewResponses)
{
	CollisionProfileName = CustomCollisionProfileName;
	CollisionResponses = NewResponses;
	UpdateBodyCollision();
}

void FBodyInstance::UpdateBodyCollision()
{
	if (IsValidBodyInstance())
	{
		Scene->SetBodyObjectType(BodyHandle, ObjectType);
		Scene->SetBodyCollisionEnabled(BodyHandle, CollisionEnabled);
		Scene->SetBodyResponses(BodyHandle, CollisionResponses);
		Scene->SetBodyNotifyRigidBodyCollision(BodyHandle, bNotifyRigidBodyCollision);
	}
}

bool FBodyInstance::InitBody(FPhysScene* InScene, const FPhysicsShape& Shape, const FTransform& Transform, void* UserData, bool bCanMove,
                             ECollisionEnabled::Type EffectiveCollision, bool bGenerateOverlapEvents)
{
	// Any earlier body goes first, so a failed call leaves none behind.
	TermBody();
	if (InScene == nullptr || EffectiveCollision == ECollisionEnabled::NoCollision)
	{
		return false;
	}

	FPhysicsBodyDesc Desc;
	Desc.Shape = Shape;
	if (Desc.Shape.Kind == EPhysicsShapeKind::Elements)
	{
		// The scale is baked into the copied shape, which is why the body's transform below
		// carries rotation and translation alone.
		ScaleShape(Desc.Shape, Transform.GetScale3D());
	}
	Desc.Transform = FTransform(Transform.GetRotation(), Transform.GetTranslation());
	// Shapes of other kinds never simulate; they fall back to kinematic or static.
	const bool bDynamic = bSimulatePhysics && Desc.Shape.Kind == EPhysicsShapeKind::Elements;
	Desc.Type = bDynamic ? EPhysicsBodyType::Dynamic : (bCanMove ? EPhysicsBodyType::Kinematic : EPhysicsBodyType::Static);
	if (bDynamic)
	{
		// A box with half extents of 50 holds 1,000,000 cubic cm and weighs 1000 kg.
		Desc.Mass =
		    bOverrideMass ? FMath::Max(MassInKg, MinimumMassKg) : FMath::Max(ShapeVolume(Desc.Shape) * DensityKgPerCubicCm, MinimumMassKg);
	}
	Desc.LinearDamping = LinearDamping;
	Desc.AngularDamping = AngularDamping;
	if (PhysMaterialOverride != nullptr)
	{
		Desc.Friction = PhysMaterialOverride->Friction;
		Desc.Restitution = PhysMaterialOverride->Restitution;
	}
	Desc.ObjectType = ObjectType;
	Desc.CollisionEnabled = EffectiveCollision;
	Desc.Responses = CollisionResponses;
	Desc.bGenerateOverlapEvents = bGenerateOverlapEvents;
	Desc.bNotifyRigidBodyCollision = bNotifyRigidBodyCollision;
	Desc.UserData = UserData;

	BodyHandle = InScene->CreateBody(Desc);
	// A null handle means the scene made no body; keeping Scene null then stops TermBody from
	// destroying one.
	Scene = BodyHandle.IsNull() ? nullptr : InScene;
	return Scene != nullptr;
}

void FBodyInstance::TermBody()
{
	if (Scene != nullptr)
	{
		// The scene is dereferenced here, so TermBody has to run before the scene goes away.
		Scene->DestroyBody(BodyHandle);
	}
	Scene = nullptr;
	BodyHandle = FPhysicsBodyHandle();
}

bool FBodyInstance::IsValidBodyInstance() const
{
	return Scene != nullptr && Scene->IsValidBody(BodyHandle);
}

FTransform FBodyInstance::GetUnrealWorldTransform() const
{
	return IsValidBodyInstance() ? Scene->GetBodyTransform(BodyHandle) : FTransform::Identity;
}

void FBodyInstance::SetBodyTransform(const FTransform& NewTransform)
{
	if (IsValidBodyInstance())
	{
		Scene->SetBodyTransform(BodyHandle, FTransform(NewTransform.GetRotation(), NewTransform.GetTranslation()));
	}
}

FVector FBodyInstance::GetUnrealWorldVelocity() const
{
	return IsValidBodyInstance() ? Scene->GetBodyLinearVelocity(BodyHandle) : FVector::ZeroVector;
}

void FBodyInstance::SetLinearVelocity(const FVector& NewVel, bool bAddToCurrent)
{
	if (IsValidBodyInstance())
	{
		Scene->SetBodyLinearVelocity(BodyHandle, bAddToCurrent ? Scene->GetBodyLinearVelocity(BodyHandle) + NewVel : NewVel);
	}
}

void FBodyInstance::AddImpulse(const FVector& Impulse, bool bVelChange)
{
	if (IsValidBodyInstance())
	{
		Scene->AddImpulse(BodyHandle, Impulse, bVelChange);
	}
}

float FBodyInstance::GetBodyMass() const
{
	return IsValidBodyInstance() ? Scene->GetBodyMass(BodyHandle) : 0.0f;
}

void FBodyInstance::SetGenerateOverlapEvents(bool bGenerate)
{
	if (IsValidBodyInstance())
	{
		// Nothing is stored here: a new body takes this flag from InitBody's argument.
		Scene->SetBodyGenerateOverlapEvents(BodyHandle, bGenerate);
	}
}

void FBodyInstance::SetInstanceNotifyRBCollision(bool bNewNotifyRigidBodyCollision)
{
	bNotifyRigidBodyCollision = bNewNotifyRigidBodyCollision;
	if (IsValidBodyInstance())
	{
		Scene->SetBodyNotifyRigidBodyCollision(BodyHandle, bNotifyRigidBodyCollision);
	}
}
