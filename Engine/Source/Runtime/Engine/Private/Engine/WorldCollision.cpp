#include "Components/PrimitiveComponent.h"
#include "Engine/HitResult.h"
#include "Engine/World.h"
#include "PhysicalMaterials/PhysicalMaterial.h"
#include "PhysScene.h"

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

// Encroachment tests stand in for a box with what the scene can trace. Geometry whose surface cuts into the box
// crosses one of its edges or diagonals, found by line traces along them both ways. A box buried whole in a solid
// body has its centre inside that body: a trace from far above down to the centre enters the body, but the trace
// back up does not (traces never report a body they start inside). Every test keeps EncroachClearance inside the
// box's faces, so that resting contact is no encroachment.
constexpr float EncroachClearance = 1.0f;
constexpr float EncroachAbove = 100000.0f;
// Enough for any stack of bodies above a point.
constexpr int32 MaxBodiesAbove = 16;

struct FEncroachProbes
{
	struct FSegment
	{
		FVector Start;
		FVector End;
	};
	TArray<FSegment> Segments;
	TArray<FVector> Centres;
};

void AddBoxProbes(const FVector& HalfExtent, const FTransform& BoxToWorld, FEncroachProbes& OutProbes)
{
	const FVector Inner = (HalfExtent - FVector(EncroachClearance)).ComponentMax(FVector(0.5f * EncroachClearance));
	const auto Corner = [&](int32 Index)
	{
		return BoxToWorld.TransformPosition(
		    FVector((Index & 1) ? Inner.X : -Inner.X, (Index & 2) ? Inner.Y : -Inner.Y, (Index & 4) ? Inner.Z : -Inner.Z));
	};
	// Corner pairs differing in one axis are edges, in two axes face diagonals, in three the space diagonals.
	for (int32 A = 0; A < 8; ++A)
	{
		for (int32 B = A + 1; B < 8; ++B)
		{
			OutProbes.Segments.Add({Corner(A), Corner(B)});
			OutProbes.Segments.Add({Corner(B), Corner(A)});
		}
	}
	OutProbes.Centres.Add(BoxToWorld.GetTranslation());
}

// The bodies a trace from Start to End enters, in order.
TArray<const void*> BodiesEntered(const FPhysScene& Scene, const FVector& Start, const FVector& End, ECollisionChannel Channel,
                                  const FPhysicsQueryParams& QueryParams)
{
	TArray<const void*> Entered;
	FPhysicsQueryParams Params = QueryParams;
	FPhysicsHitResult Hit;
	for (int32 Count = 0; Count < MaxBodiesAbove && Scene.LineTraceSingle(Hit, Start, End, Channel, Params); ++Count)
	{
		Entered.Add(Hit.UserData);
		Params.AddIgnoredUserData(Hit.UserData);
	}
	return Entered;
}

bool IsInsideSolid(const FPhysScene& Scene, const FVector& Point, ECollisionChannel Channel, const FPhysicsQueryParams& QueryParams)
{
	const FVector Above = Point + FVector(0.0f, 0.0f, EncroachAbove);
	const TArray<const void*> EnteredGoingDown = BodiesEntered(Scene, Above, Point, Channel, QueryParams);
	if (EnteredGoingDown.Num() == 0)
	{
		return false;
	}
	const TArray<const void*> EnteredGoingUp = BodiesEntered(Scene, Point, Above, Channel, QueryParams);
	return EnteredGoingDown.ContainsByPredicate([&EnteredGoingUp](const void* Body) { return !EnteredGoingUp.Contains(Body); });
}

void AddShapeProbes(const FPhysicsShape& Shape, const FTransform& ShapeToWorld, FEncroachProbes& OutProbes)
{
	const FVector Scale = ShapeToWorld.GetScale3D().GetAbs();
	const FTransform Unscaled(ShapeToWorld.GetRotation(), ShapeToWorld.GetTranslation());
	// Round elements are probed through the box inside them, most of their volume.
	constexpr float RoundToBox = 0.7f;
	for (const FPhysicsShapeElem& Elem : Shape.Elems)
	{
		const FTransform ElemToWorld =
		    FTransform(Elem.LocalTransform.GetRotation(), Elem.LocalTransform.GetTranslation() * Scale) * Unscaled;
		const float Round = Elem.Radius * Scale.GetMax();
		switch (Elem.Type)
		{
		case EPhysicsShapeElemType::Box:
			AddBoxProbes(Elem.BoxExtent * Scale, ElemToWorld, OutProbes);
			break;
		case EPhysicsShapeElemType::Sphere:
			AddBoxProbes(FVector(Round * RoundToBox), ElemToWorld, OutProbes);
			break;
		case EPhysicsShapeElemType::Capsule:
			AddBoxProbes(FVector(Round * RoundToBox, Round * RoundToBox, FMath::Max(Elem.HalfHeight * Scale.GetMax(), Round) * RoundToBox),
			             ElemToWorld, OutProbes);
			break;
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
				AddBoxProbes((Max - Min) * 0.5f, FTransform((Max + Min) * 0.5f) * ElemToWorld, OutProbes);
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
} // namespace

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
	if (OutTest.Root == nullptr || !OutTest.Root->IsCollisionEnabled() || !OutTest.Root->GetPhysicsShape(OutTest.Shape) ||
	    OutTest.Shape.Kind != EPhysicsShapeKind::Elements)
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
		const FVector Reach =
		    Elem.LocalTransform.GetTranslation().GetAbs() +
		    (Elem.Type == EPhysicsShapeElemType::Box ? Elem.BoxExtent : FVector(FMath::Max(Elem.Radius, Elem.HalfHeight)));
		Max = Max.ComponentMax(Reach);
	}
	OutTest.HalfSize = Max * OutTest.Root->RelativeScale3D.GetAbs();
	return true;
}

bool EncroachesAt(const FPhysScene& Scene, const FEncroachTest& Test, const FVector& Location, const FRotator& Rotation)
{
	FEncroachProbes Probes;
	AddShapeProbes(Test.Shape, FTransform(Rotation, Location, Test.Root->RelativeScale3D), Probes);
	const ECollisionChannel ObjectType = Test.Root->GetCollisionObjectType();
	for (const FEncroachProbes::FSegment& Segment : Probes.Segments)
	{
		FPhysicsHitResult Hit;
		if (Scene.LineTraceSingle(Hit, Segment.Start, Segment.End, ObjectType, Test.QueryParams))
		{
			return true;
		}
	}
	return Probes.Centres.ContainsByPredicate([&](const FVector& Centre)
	                                          { return IsInsideSolid(Scene, Centre, ObjectType, Test.QueryParams); });
}
} // namespace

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
