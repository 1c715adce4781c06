#include "Components/PrimitiveComponent.h"
#include "Engine/HitResult.h"
#include "Engine/World.h"
#include "PhysScene.h"
#include "PhysicalMaterials/PhysicalMaterial.h"

#include <algorithm>

namespace
{
void AddActorToIgnore(FPhysicsQueryParams& QueryParams, const AActor* Actor)
{
	if (Actor == nullptr)
	{
		return;
	}
	TArray<UPrimitiveComponent*> Primitives;
	Actor->GetComponents(Primitives);
	for (const UPrimitiveComponent* Primitive : Primitives)
	{
		QueryParams.AddIgnoredUserData(Primitive);
	}
}

void ConvertHit(const FPhysicsHitResult& PhysicsHit, FHitResult& OutHit)
{
	OutHit = FHitResult(PhysicsHit.Time);
	OutHit.bBlockingHit = PhysicsHit.bBlockingHit;
	OutHit.bStartPenetrating = PhysicsHit.bStartPenetrating;
	OutHit.Distance = PhysicsHit.Distance;
	OutHit.Location = PhysicsHit.Location;
	OutHit.ImpactPoint = PhysicsHit.ImpactPoint;
	OutHit.Normal = PhysicsHit.Normal;
	OutHit.ImpactNormal = PhysicsHit.ImpactNormal;
	OutHit.TraceStart = PhysicsHit.TraceStart;
	OutHit.TraceEnd = PhysicsHit.TraceEnd;
	OutHit.Item = PhysicsHit.Item;
	if (UPrimitiveComponent* Component = static_cast<UPrimitiveComponent*>(PhysicsHit.UserData))
	{
		OutHit.Component = Component;
		OutHit.Actor = Component->GetOwner();
		OutHit.PhysMaterial = Component->GetPhysicalMaterialFromSurfaceIndex(PhysicsHit.SurfaceIndex);
	}
}

// The spheres that stand in for a box in encroachment tests: along the box's longest axis, rows of spheres as wide
// as its thinnest side, swept from end to end. They stay inside the box and cover it but for its edges and corners,
// which are allowed to graze geometry.
struct FEncroachSweep
{
	FVector Start;
	FVector End;
	float Radius;
};

void AddBoxSweeps(const FVector& HalfExtent, const FTransform& BoxToWorld, TArray<FEncroachSweep>& OutSweeps)
{
	int32 Axes[3] = {0, 1, 2};
	std::sort(Axes, Axes + 3, [&HalfExtent](int32 A, int32 B) { return HalfExtent[A] > HalfExtent[B]; });
	const float Radius = HalfExtent[Axes[2]] * 0.99f;
	if (!(Radius > 0.0f))
	{
		return;
	}
	const auto Offsets = [Radius](float Extent) {
		TArray<float> Result;
		const float Reach = FMath::Max(Extent - Radius, 0.0f);
		const int32 Steps = FMath::Max(1, FMath::CeilToInt(2.0f * Reach / Radius));
		for (int32 Step = 0; Step <= Steps; ++Step)
		{
			Result.Add(Reach > 0.0f ? -Reach + 2.0f * Reach * Step / Steps : 0.0f);
			if (Reach <= 0.0f)
			{
				break;
			}
		}
		return Result;
	};
	// A sweep needs some length; half a centimetre beyond a cube's centre is well inside the allowed grazing.
	const float Along = FMath::Max(HalfExtent[Axes[0]] - Radius, 0.5f);
	for (const float Second : Offsets(HalfExtent[Axes[1]]))
	{
		for (const float Third : Offsets(HalfExtent[Axes[2]]))
		{
			FVector Start(0.0f), End(0.0f);
			Start[Axes[0]] = -Along;
			End[Axes[0]] = Along;
			Start[Axes[1]] = End[Axes[1]] = Second;
			Start[Axes[2]] = End[Axes[2]] = Third;
			OutSweeps.Add(FEncroachSweep{BoxToWorld.TransformPosition(Start), BoxToWorld.TransformPosition(End), Radius});
		}
	}
}

void AddShapeSweeps(const FPhysicsShape& Shape, const FTransform& ShapeToWorld, TArray<FEncroachSweep>& OutSweeps)
{
	const FVector Scale = ShapeToWorld.GetScale3D().GetAbs();
	const FTransform Unscaled(ShapeToWorld.GetRotation(), ShapeToWorld.GetTranslation());
	for (const FPhysicsShapeElem& Elem : Shape.Elems)
	{
		const FTransform ElemToWorld = FTransform(Elem.LocalTransform.GetRotation(), Elem.LocalTransform.GetTranslation() * Scale) * Unscaled;
		switch (Elem.Type)
		{
		case EPhysicsShapeElemType::Box:
			AddBoxSweeps(Elem.BoxExtent * Scale, ElemToWorld, OutSweeps);
			break;
		case EPhysicsShapeElemType::Sphere:
		{
			const float Radius = Elem.Radius * Scale.GetMax() * 0.99f;
			AddBoxSweeps(FVector(Radius), ElemToWorld, OutSweeps);
			break;
		}
		case EPhysicsShapeElemType::Capsule:
		{
			const float Radius = Elem.Radius * Scale.GetMax();
			AddBoxSweeps(FVector(Radius, Radius, FMath::Max(Elem.HalfHeight * Scale.GetMax(), Radius)), ElemToWorld, OutSweeps);
			break;
		}
		case EPhysicsShapeElemType::Convex:
		{
			FVector Min(BIG_NUMBER), Max(-BIG_NUMBER);
			for (const FVector& Point : Elem.Points)
			{
				Min = Min.ComponentMin(Point * Scale);
				Max = Max.ComponentMax(Point * Scale);
			}
			if (Elem.Points.Num() > 0)
			{
				AddBoxSweeps((Max - Min) * 0.5f, FTransform((Max + Min) * 0.5f) * ElemToWorld, OutSweeps);
			}
			break;
		}
		}
	}
}

// Candidate nudges for a blocked placement, nearest first: up, then sideways, by fractions of the shape's size.
TArray<FVector> MakeAdjustments(const FVector& HalfSize)
{
	TArray<FVector> Result;
	for (const float Fraction : {0.25f, 0.5f, 1.0f})
	{
		Result.Add(FVector(0.0f, 0.0f, 2.0f * HalfSize.Z * Fraction));
	}
	for (const float Fraction : {0.5f, 1.0f})
	{
		Result.Add(FVector(2.0f * HalfSize.X * Fraction, 0.0f, 0.0f));
		Result.Add(FVector(-2.0f * HalfSize.X * Fraction, 0.0f, 0.0f));
		Result.Add(FVector(0.0f, 2.0f * HalfSize.Y * Fraction, 0.0f));
		Result.Add(FVector(0.0f, -2.0f * HalfSize.Y * Fraction, 0.0f));
	}
	return Result;
}
}

bool UWorld::LineTraceSingle(FHitResult& OutHit, const FVector& Start, const FVector& End, ECollisionChannel TraceChannel,
	const FCollisionQueryParams& Params, const FCollisionResponseParams& ResponseParam) const
{
	OutHit = FHitResult(1.0f);
	OutHit.TraceStart = Start;
	OutHit.TraceEnd = End;
	OutHit.Location = End;
	OutHit.ImpactPoint = End;
	if (PhysicsScene == nullptr)
	{
		return false;
	}
	FPhysicsQueryParams QueryParams(Params.TraceTag, Params.bTraceComplex);
	QueryParams.ResponseParams = ResponseParam.CollisionResponse;
	for (const AActor* Actor : Params.IgnoreActors)
	{
		AddActorToIgnore(QueryParams, Actor);
	}
	FPhysicsHitResult PhysicsHit;
	const bool bHit = PhysicsScene->LineTraceSingle(PhysicsHit, Start, End, TraceChannel, QueryParams);
	ConvertHit(PhysicsHit, OutHit);
	return bHit;
}

namespace
{
struct FEncroachTest
{
	const UPrimitiveComponent* Root = nullptr;
	FPhysicsShape Shape;
	FVector HalfSize = FVector::ZeroVector;
	FPhysicsQueryParams QueryParams;
};

// False when the actor has nothing that could encroach.
bool MakeEncroachTest(const AActor* TestActor, FEncroachTest& OutTest)
{
	OutTest.Root = TestActor != nullptr ? Cast<UPrimitiveComponent>(TestActor->GetRootComponent()) : nullptr;
	if (OutTest.Root == nullptr || !OutTest.Root->IsCollisionEnabled() || !OutTest.Root->GetPhysicsShape(OutTest.Shape)
		|| OutTest.Shape.Kind != EPhysicsShapeKind::Elements)
	{
		return false;
	}
	// The trace is the actor's root: it finds what its object type is blocked by, among what it blocks itself.
	OutTest.QueryParams.TraceTag = TEXT("Encroach");
	OutTest.QueryParams.ResponseParams = OutTest.Root->BodyInstance.GetResponseToChannels();
	AddActorToIgnore(OutTest.QueryParams, TestActor);
	FVector Max(0.0f);
	for (const FPhysicsShapeElem& Elem : OutTest.Shape.Elems)
	{
		const FVector Reach = Elem.LocalTransform.GetTranslation().GetAbs()
			+ (Elem.Type == EPhysicsShapeElemType::Box ? Elem.BoxExtent : FVector(FMath::Max(Elem.Radius, Elem.HalfHeight)));
		Max = Max.ComponentMax(Reach);
	}
	OutTest.HalfSize = Max * OutTest.Root->RelativeScale3D.GetAbs();
	return true;
}

bool EncroachesAt(const FPhysScene& Scene, const FEncroachTest& Test, const FVector& Location, const FRotator& Rotation)
{
	TArray<FEncroachSweep> Sweeps;
	AddShapeSweeps(Test.Shape, FTransform(Rotation, Location, Test.Root->RelativeScale3D), Sweeps);
	const ECollisionChannel ObjectType = Test.Root->GetCollisionObjectType();
	for (const FEncroachSweep& Sweep : Sweeps)
	{
		FPhysicsHitResult Hit;
		if (Scene.SweepSphereSingle(Hit, Sweep.Start, Sweep.End, Sweep.Radius, ObjectType, Test.QueryParams))
		{
			return true;
		}
	}
	return false;
}
}

bool UWorld::EncroachingBlockingGeometry(const AActor* TestActor, const FVector& TestLocation, const FRotator& TestRotation,
	FVector* ProposedAdjustment) const
{
	if (ProposedAdjustment != nullptr)
	{
		*ProposedAdjustment = FVector::ZeroVector;
	}
	FEncroachTest Test;
	if (PhysicsScene == nullptr || !MakeEncroachTest(TestActor, Test) || !EncroachesAt(*PhysicsScene, Test, TestLocation, TestRotation))
	{
		return false;
	}
	if (ProposedAdjustment != nullptr)
	{
		for (const FVector& Adjustment : MakeAdjustments(Test.HalfSize))
		{
			if (!EncroachesAt(*PhysicsScene, Test, TestLocation + Adjustment, TestRotation))
			{
				*ProposedAdjustment = Adjustment;
				break;
			}
		}
	}
	return true;
}

bool UWorld::FindTeleportSpot(const AActor* TestActor, FVector& PlaceLocation, const FRotator& PlaceRotation) const
{
	FVector Adjustment;
	if (!EncroachingBlockingGeometry(TestActor, PlaceLocation, PlaceRotation, &Adjustment))
	{
		return true;
	}
	if (Adjustment.IsZero())
	{
		return false;
	}
	PlaceLocation += Adjustment;
	return true;
}
