/*
 * Checks line traces, collision settings, overlaps and rigid body hits against real bodies in a
 * small world. Every test starts with the fixture's floor and a bridge above it, so that a
 * downward trace shows by the actor it hits which of the two let it through. The overlap and
 * physics tests begin play and step frames, then read the lists that the test actors fill from
 * their events. Trace tests need no frames, because changes to a component are expected to reach
 * its body at once or after an explicit rebuild.
 */
#include "WorldFixture.h"
#include "WorldTestTypes.h"

#include "Engine/CollisionQueryParams.h"
#include "Engine/HitResult.h"
#include "PhysicalMaterials/PhysicalMaterial.h"

namespace
{
// The floor of the fixture at Z = 0 and a bridge whose deck spans X -500..500 with its top at Z = 320.
class CollisionTest : public FWorldFixture
{
protected:
	// The bridge goes in after the base fixture has made the world. Its centre at 300 and half
	// height of 20 put its underside at 280, and it reaches 200 to either side in Y, which the
	// trace starts below rely on.
	void SetUp() override
	{
		FWorldFixture::SetUp();
		Bridge = AddBox(FVector(0.0f, 0.0f, 300.0f), FVector(500.0f, 200.0f, 20.0f));
	}

	// Traces 1000 straight down from the given point and returns whether something blocked it. The
	// fixed length makes Hit.Time the distance divided by 1000, and a start above Z = 1000 cannot
	// reach the floor.
	bool TraceDown(const FVector& Above, FHitResult& OutHit, const FCollisionQueryParams& Params = FCollisionQueryParams(TEXT("Test")),
	               ECollisionChannel Channel = ECC_Vehicle,
	               const FCollisionResponseParams& Response = FCollisionResponseParams::DefaultResponseParam)
	{
		return World->LineTraceSingle(OutHit, Above, Above - FVector(0.0f, 0.0f, 1000.0f), Channel, Params, Response);
	}

	AStaticMeshActor* Bridge = nullptr;
};
} // namespace

TEST_F(CollisionTest, TracesHitTheFirstBlockingSurface)
{
	struct FCase
	{
		const TCHAR* What;
		FVector Start;
		bool bExpectedHit;
		float ExpectedZ;
		bool bHitsBridge;
	};
	// Y = 600 clears the bridge's edge at 200, and Z = 250 starts below its underside at 280. From
	// Z = 1500 the trace ends at 500, above everything, and a miss reports that end point as its
	// location.
	const FCase Cases[] = {
	    {TEXT("onto the bridge"), FVector(0.0f, 0.0f, 800.0f), true, 320.0f, true},
	    {TEXT("beside the bridge, onto the floor"), FVector(0.0f, 600.0f, 800.0f), true, 0.0f, false},
	    {TEXT("from under the bridge"), FVector(0.0f, 0.0f, 250.0f), true, 0.0f, false},
	    {TEXT("nothing within reach"), FVector(0.0f, 600.0f, 1500.0f), false, 500.0f, false},
	};
	for (const FCase& Case : Cases)
	{
		FHitResult Hit;
		EXPECT_EQ(TraceDown(Case.Start, Hit), Case.bExpectedHit) << Case.What;
		EXPECT_EQ(static_cast<bool>(Hit.bBlockingHit), Case.bExpectedHit) << Case.What;
		EXPECT_NEAR(Hit.ImpactPoint.Z, Case.ExpectedZ, 0.1f) << Case.What;
		EXPECT_NEAR(Hit.Location.Z, Case.ExpectedZ, 0.1f) << Case.What;
		EXPECT_TRUE(Hit.TraceStart.Equals(Case.Start)) << Case.What;
		if (Case.bExpectedHit)
		{
			EXPECT_EQ(Hit.GetActor(), Case.bHitsBridge ? static_cast<AActor*>(Bridge) : static_cast<AActor*>(Floor)) << Case.What;
			EXPECT_EQ(Hit.GetComponent(), Hit.GetActor()->GetRootComponent()) << Case.What;
			EXPECT_NEAR(Hit.Distance, Case.Start.Z - Case.ExpectedZ, 0.1f) << Case.What;
			// Time is the fraction of the trace used: from 800 down to the deck at 320 is 480, so
			// 0.48. A miss gives exactly 1.
			EXPECT_NEAR(Hit.Time, (Case.Start.Z - Case.ExpectedZ) / 1000.0f, 1e-4f) << Case.What;
			EXPECT_TRUE(Hit.ImpactNormal.Equals(FVector::UpVector, 1e-3f)) << Case.What;
		}
		else
		{
			EXPECT_EQ(Hit.GetActor(), nullptr);
			EXPECT_FLOAT_EQ(Hit.Time, 1.0f);
		}
	}
}

TEST_F(CollisionTest, IgnoredActorsAndResponsesLetTracesThrough)
{
	const FVector AboveBridge(0.0f, 0.0f, 800.0f);
	FHitResult Hit;

	// The last argument is an actor to ignore, so the trace goes on to the floor below.
	FCollisionQueryParams IgnoreBridge(TEXT("Test"), true, Bridge);
	EXPECT_TRUE(TraceDown(AboveBridge, Hit, IgnoreBridge));
	EXPECT_EQ(Hit.GetActor(), Floor);

	FCollisionQueryParams IgnoreBoth(TEXT("Test"));
	IgnoreBoth.AddIgnoredActors({Bridge, Floor});
	EXPECT_FALSE(TraceDown(AboveBridge, Hit, IgnoreBoth));

	// A single trace stops only at a blocking response, so overlap and ignore both let it through
	// to the floor.
	for (const ECollisionResponse Response : {ECR_Overlap, ECR_Ignore})
	{
		Bridge->StaticMeshComponent->SetCollisionResponseToChannel(ECC_Vehicle, Response);
		EXPECT_TRUE(TraceDown(AboveBridge, Hit));
		EXPECT_EQ(Hit.GetActor(), Floor) << static_cast<int32>(Response);
		// Other channels still stop on it.
		EXPECT_TRUE(TraceDown(AboveBridge, Hit, FCollisionQueryParams(TEXT("Test")), ECC_Visibility));
		EXPECT_EQ(Hit.GetActor(), Bridge);
	}

	// A trace that does not block world-static objects passes both.
	FCollisionResponseParams PassStatic;
	// A block needs both sides to agree. The bridge still blocks the visibility channel here, but
	// the trace itself ignores world-static objects, so neither bridge nor floor stops it.
	PassStatic.CollisionResponse.SetResponse(ECC_WorldStatic, ECR_Ignore);
	EXPECT_FALSE(TraceDown(AboveBridge, Hit, FCollisionQueryParams(TEXT("Test")), ECC_Visibility, PassStatic));
}

TEST_F(CollisionTest, DisabledCollisionRemovesTheBody)
{
	FHitResult Hit;
	Bridge->StaticMeshComponent->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	EXPECT_TRUE(TraceDown(FVector(0.0f, 0.0f, 800.0f), Hit));
	EXPECT_EQ(Hit.GetActor(), Floor);
	// Query-only collision is enough for traces; no physics simulation is needed.
	Bridge->StaticMeshComponent->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	EXPECT_TRUE(TraceDown(FVector(0.0f, 0.0f, 800.0f), Hit));
	EXPECT_EQ(Hit.GetActor(), Bridge);
	// The actor's switch wins over the component's own setting, which is still query-only at this
	// point.
	Bridge->SetActorEnableCollision(false);
	EXPECT_TRUE(TraceDown(FVector(0.0f, 0.0f, 800.0f), Hit));
	EXPECT_EQ(Hit.GetActor(), Floor);
}

TEST_F(CollisionTest, HitsReportTheMaterialOfTheSurface)
{
	UPhysicalMaterial* Asphalt = NewObject<UPhysicalMaterial>(World->GetOutermost(), nullptr, TEXT("Asphalt"));
	Asphalt->SurfaceType = SurfaceType1;
	UPhysicalMaterial* Wood = NewObject<UPhysicalMaterial>(World->GetOutermost(), nullptr, TEXT("Wood"));
	Wood->SurfaceType = SurfaceType4;
	UPhysicalMaterial* Grass = NewObject<UPhysicalMaterial>(World->GetOutermost(), nullptr, TEXT("Grass"));
	Grass->SurfaceType = SurfaceType7;

	// Cells west of X = 0 are asphalt, east of it grass.
	UHeightfieldComponent* Ground = Floor->HeightfieldComponent;
	// The cell values are indices into PhysicalMaterials, listed along X first. The pattern 0, 1,
	// 0, 1 therefore gives both rows asphalt in the west and grass in the east.
	Ground->PhysicalMaterials = {Asphalt, Grass};
	Ground->CellMaterials = {0, 1, 0, 1};
	// Registers the floor again so that its body is built with the new materials. The bridge's
	// override below is expected to work without this.
	Floor->ReregisterAllComponents();
	Bridge->StaticMeshComponent->BodyInstance.PhysMaterialOverride = Wood;

	struct FCase
	{
		FVector Start;
		UPhysicalMaterial* Expected;
		EPhysicalSurface ExpectedSurface;
	};
	// X = -1000 and X = 1000 lie outside the deck, which ends at 500, so those traces reach the
	// ground. The third one stops on the bridge and must report its override.
	const FCase Cases[] = {
	    {FVector(-1000.0f, 0.0f, 500.0f), Asphalt, SurfaceType1},
	    {FVector(1000.0f, 0.0f, 500.0f), Grass, SurfaceType7},
	    {FVector(0.0f, 0.0f, 800.0f), Wood, SurfaceType4},
	};
	for (const FCase& Case : Cases)
	{
		FHitResult Hit;
		ASSERT_TRUE(TraceDown(Case.Start, Hit));
		EXPECT_EQ(Hit.PhysMaterial.Get(), Case.Expected) << *Case.Expected->GetName();
		EXPECT_EQ(UPhysicalMaterial::DetermineSurfaceType(Hit.PhysMaterial.Get()), Case.ExpectedSurface);
	}
	// A hit without a material is allowed and counts as the default surface.
	EXPECT_EQ(UPhysicalMaterial::DetermineSurfaceType(nullptr), SurfaceType_Default);
}

TEST_F(CollisionTest, TrackPointTriggerOnlySeesVehiclesPassingThroughIt)
{
	ATestTriggerActor* TrackPoint = SpawnActorAt<ATestTriggerActor>(FVector(0.0f, 3000.0f, 0.0f));
	struct FCase
	{
		const TCHAR* What;
		float LaneY;
		const TCHAR* Profile;
		int32 ExpectedOverlaps;
	};
	const FCase Cases[] = {
	    {TEXT("a vehicle through the middle"), 3000.0f, TEXT("Vehicle"), 1},
	    {TEXT("a vehicle near the end of the box"), 3900.0f, TEXT("Vehicle"), 1},
	    {TEXT("a vehicle 1500 to the side"), 4500.0f, TEXT("Vehicle"), 0},
	    {TEXT("a pawn through the middle"), 3000.0f, TEXT("Pawn"), 0},
	    {TEXT("a physics body through the middle"), 3000.0f, TEXT("PhysicsActor"), 0},
	};
	BeginPlay();
	for (const FCase& Case : Cases)
	{
		// The trigger is shared by all cases, so its records are cleared for each one. The driver
		// is new each time and starts with empty lists.
		TrackPoint->BeginOverlaps.Reset();
		TrackPoint->EndOverlaps.Reset();
		TrackPoint->NumComponentBeginOverlaps = 0;
		ATestBoxActor* Driver = SpawnActorAt<ATestBoxActor>(FVector(-1000.0f, Case.LaneY, 60.0f));
		// Set after spawning, while the driver is still 1000 short of the trigger, so no overlap
		// can start under the wrong profile.
		Driver->Box->SetCollisionProfileName(Case.Profile);
		// Drives along +X at 20 m/s, across the 100 cm deep box.
		for (int32 Frame = 0; Frame < 120; ++Frame)
		{
			// One step is 2000 / 60, about 33.3, which is shorter than the box is deep, so the
			// driver cannot jump over it. 120 steps carry it from X = -1000 to X = 3000, well out
			// on the far side.
			Driver->SetActorLocation(Driver->GetActorLocation() + FVector(2000.0f * FixedStep, 0.0f, 0.0f));
			TickFrames(1);
			// After 30 steps of 33.3 the driver is at X = 0, the middle of the trigger. This is
			// the moment when the overlap must be in force, not just counted afterwards.
			if (Frame == 29)
			{
				EXPECT_EQ(TrackPoint->IsOverlappingActor(Driver), Case.ExpectedOverlaps > 0) << Case.What;
			}
		}
		EXPECT_EQ(TrackPoint->BeginOverlaps.Num(), Case.ExpectedOverlaps) << Case.What;
		EXPECT_EQ(TrackPoint->EndOverlaps.Num(), Case.ExpectedOverlaps) << Case.What;
		EXPECT_EQ(Driver->BeginOverlaps.Num(), Case.ExpectedOverlaps) << Case.What;
		EXPECT_EQ(TrackPoint->NumComponentBeginOverlaps, Case.ExpectedOverlaps) << Case.What;
		if (Case.ExpectedOverlaps > 0)
		{
			EXPECT_EQ(TrackPoint->BeginOverlaps[0], Driver);
		}
		// Leaves the trigger and the lane empty for the next case.
		Driver->Destroy();
	}

	// The trigger blocks nothing and stops no trace.
	FHitResult Hit;
	// The line passes through the trigger on the vehicle channel, the one it reacts to, and must
	// still end on the floor.
	EXPECT_TRUE(
	    World->LineTraceSingle(Hit, FVector(0.0f, 3000.0f, 800.0f), FVector(0.0f, 3000.0f, -100.0f), ECC_Vehicle, FCollisionQueryParams()));
	EXPECT_EQ(Hit.GetActor(), Floor);
}

TEST_F(CollisionTest, DestroyingAnOverlappingActorEndsTheOverlap)
{
	ATestTriggerActor* TrackPoint = SpawnActorAt<ATestTriggerActor>(FVector(0.0f, 3000.0f, 0.0f));
	ATestBoxActor* Driver = SpawnActorAt<ATestBoxActor>(FVector(0.0f, 3000.0f, 60.0f));
	BeginPlay();
	// Starts the overlap of two actors that were spawned inside each other and never moved.
	TickFrames(1);
	ASSERT_EQ(TrackPoint->BeginOverlaps.Num(), 1);
	TArray<AActor*> Overlapping;
	TrackPoint->GetOverlappingActors(Overlapping);
	EXPECT_EQ(Overlapping, TArray<AActor*>({Driver}));

	Driver->Destroy();
	// The end event arrives during Destroy, before another frame is played. The frames after it
	// must not send it a second time.
	EXPECT_EQ(TrackPoint->EndOverlaps, TArray<AActor*>({Driver}));
	EXPECT_FALSE(TrackPoint->IsOverlappingActor(Driver));
	TickFrames(2);
	EXPECT_EQ(TrackPoint->EndOverlaps.Num(), 1);
}

TEST_F(CollisionTest, FallingBodyReportsItsHitToItsActor)
{
	ATestBoxActor* Crate = SpawnActorAt<ATestBoxActor>(FVector(2000.0f, 0.0f, 300.0f));
	// Hits are reported only by bodies that ask for it; without this the crate would land and Hits
	// would stay empty.
	Crate->Box->SetNotifyRigidBodyCollision(true);
	Crate->Box->SetSimulatePhysics(true);
	BeginPlay();
	// The crate's underside has 275 to fall, which takes about 0.75 s at 980 cm/s², or 45 frames.
	// The rest let it settle.
	TickFrames(60);
	ASSERT_GE(Crate->Hits.Num(), 1);
	const ATestBoxActor::FHitRecord& First = Crate->Hits[0];
	EXPECT_EQ(First.Other, Floor);
	// The normal points from the floor towards the crate, and the impulse has the same upward
	// sense.
	EXPECT_TRUE(First.Normal.Equals(FVector::UpVector, 1e-2f));
	EXPECT_GT(First.NormalImpulse.Z, 0.0f);
	// Resting on the floor, give or take the physics scene's contact margin.
	EXPECT_NEAR(Crate->GetActorLocation().Z, 25.0f, 4.0f);
	EXPECT_TRUE(Crate->Box->IsSimulatingPhysics());
	EXPECT_GT(Crate->Box->GetMass(), 0.0f);
}

TEST_F(CollisionTest, ImpulsesMoveSimulatingBodiesOnly)
{
	ATestBoxActor* Crate = SpawnActorAt<ATestBoxActor>(FVector(2000.0f, 0.0f, 300.0f));
	ATestBoxActor* Fixed = SpawnActorAt<ATestBoxActor>(FVector(-2000.0f, 0.0f, 300.0f));
	Crate->Box->SetSimulatePhysics(true);
	// The last argument makes the impulse a change of velocity, so the mass does not matter and
	// 500 is the speed itself. It can be read back before a frame is played.
	Crate->Box->AddImpulse(FVector(0.0f, 500.0f, 0.0f), NAME_None, true);
	Fixed->Box->AddImpulse(FVector(0.0f, 500.0f, 0.0f), NAME_None, true);
	EXPECT_NEAR(Crate->Box->GetPhysicsLinearVelocity().Y, 500.0f, 1e-3f);
	EXPECT_TRUE(Fixed->Box->GetPhysicsLinearVelocity().IsZero());
	BeginPlay();
	// Six frames are 0.1 s, so about 50 along Y; the limit of 40 leaves room for damping. In that
	// time the crate falls only a few centimetres and does not touch the floor, which would slow
	// it.
	TickFrames(6);
	EXPECT_GT(Crate->GetActorLocation().Y, 40.0f);
	EXPECT_NEAR(Crate->GetVelocity().Y, 500.0f, 50.0f);
	EXPECT_FLOAT_EQ(Fixed->GetActorLocation().Y, 0.0f);
}

TEST_F(CollisionTest, BodiesFollowTheirComponentsSizeAndPlace)
{
	ATestBoxActor* Box = SpawnActorAt<ATestBoxActor>(FVector(3000.0f, 0.0f, 200.0f));
	FHitResult Hit;
	ASSERT_TRUE(TraceDown(FVector(3000.0f, 0.0f, 800.0f), Hit));
	EXPECT_EQ(Hit.GetActor(), Box);
	// The centre at 200 plus the half height of 25.
	EXPECT_NEAR(Hit.ImpactPoint.Z, 225.0f, 0.1f);

	Box->SetActorLocation(FVector(4000.0f, 0.0f, 200.0f));
	// Tracing at the old place shows that the body moved along and left nothing behind.
	ASSERT_TRUE(TraceDown(FVector(3000.0f, 0.0f, 800.0f), Hit));
	EXPECT_EQ(Hit.GetActor(), Floor);
	ASSERT_TRUE(TraceDown(FVector(4000.0f, 0.0f, 800.0f), Hit));
	EXPECT_EQ(Hit.GetActor(), Box);

	Box->Box->SetBoxExtent(FVector(100.0f, 50.0f, 75.0f));
	ASSERT_TRUE(TraceDown(FVector(4000.0f, 0.0f, 800.0f), Hit));
	// The new half height of 75 on a centre at 200. The body is resized by the call itself.
	EXPECT_NEAR(Hit.ImpactPoint.Z, 275.0f, 0.1f);

	Box->Box->SetRelativeScale3D(FVector(1.0f, 1.0f, 2.0f));
	EXPECT_TRUE(Box->Box->GetScaledBoxExtent().Equals(FVector(100.0f, 50.0f, 150.0f)));
	EXPECT_TRUE(Box->Box->GetUnscaledBoxExtent().Equals(FVector(100.0f, 50.0f, 75.0f)));
	// Builds the body again from the scaled size: the half height of 75 doubles to 150, which puts
	// the top at 350. The unscaled extent must keep its value, or the scale would be applied
	// twice.
	Box->Box->RecreatePhysicsState();
	ASSERT_TRUE(TraceDown(FVector(4000.0f, 0.0f, 800.0f), Hit));
	EXPECT_NEAR(Hit.ImpactPoint.Z, 350.0f, 0.1f);
}
