#include "RaceTestWorld.h"

#include "Components/BoxComponent.h"
#include "Engine/HitResult.h"
#include "VehicleTrackPoint.h"

TEST(VehicleTrackPoint, TriggerBoxStandsOnTheOriginAndOnlyOverlapsVehicles)
{
	FRaceTestWorld Race;
	AVehicleTrackPoint* Point = Race.World->SpawnActor<AVehicleTrackPoint>(FVector(1000.0f, 0.0f, 50.0f), FRotator::ZeroRotator);
	ASSERT_NE(Point, nullptr);
	UBoxComponent* Trigger = Point->FindComponentByClass<UBoxComponent>();
	ASSERT_NE(Trigger, nullptr);
	EXPECT_EQ(Trigger->GetName(), TEXT("TriggerComp"));
	EXPECT_EQ(Trigger->GetAttachParent(), Point->GetRootComponent());
	EXPECT_TRUE(Trigger->GetComponentLocation().Equals(FVector(1000.0f, 0.0f, 250.0f), 0.01f));
	EXPECT_TRUE(Trigger->GetScaledBoxExtent().Equals(FVector(50.0f, 1000.0f, 200.0f), 0.01f));
	EXPECT_EQ(Trigger->GetCollisionObjectType(), ECC_GameTraceChannel1);
	EXPECT_EQ(Trigger->GetCollisionEnabled(), ECollisionEnabled::QueryOnly);
	for (int32 Channel = 0; Channel < NumCollisionChannels; ++Channel)
	{
		const ECollisionResponse Expected = Channel == ECC_Vehicle ? ECR_Overlap : ECR_Ignore;
		EXPECT_EQ(Trigger->GetCollisionResponseToChannel(static_cast<ECollisionChannel>(Channel)), Expected) << Channel;
	}

	// Traces pass through it on every channel, the vehicles' included.
	for (const ECollisionChannel Channel : {ECC_Vehicle, ECC_Visibility, ECC_WorldStatic})
	{
		FHitResult Hit;
		EXPECT_FALSE(Race.World->LineTraceSingle(Hit, FVector(0.0f, 0.0f, 150.0f), FVector(2000.0f, 0.0f, 150.0f), Channel,
		                                         FCollisionQueryParams(FName(TEXT("ThroughTrackPoint")))))
		    << Channel;
	}
}
