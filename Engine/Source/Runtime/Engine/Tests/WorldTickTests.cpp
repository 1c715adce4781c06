/*
 * Checks when the world ticks its actors and components, how pausing affects ticks, clocks and
 * physics, and how actors start and end with their world. The fixture's actors write to the shared
 * event log, and tests compare its tick entries or the actors' own counters with the number of
 * frames run. The final test does without the fixture, because it needs a world that nothing keeps
 * alive.
 */
#include "WorldFixture.h"
#include "WorldTestTypes.h"

#include "GameFramework/DamageType.h"
#include "Kismet/GameplayStatics.h"
#include "UObject/WeakObjectPtr.h"

namespace
{
class WorldTickTest : public FWorldFixture
{
protected:
	void SetUp() override
	{
		FWorldFixture::SetUp();
		// The log is a static list that outlives each test, so entries from an earlier one would
		// spoil the comparisons.
		FEventLog::Reset();
	}

	// An event actor ticking in Group, its construction finished after the group is set.
	ATestEventActor* SpawnTicker(const TCHAR* Name, ETickingGroup Group)
	{
		FActorSpawnParameters SpawnParameters;
		SpawnParameters.Name = Name;
		SpawnParameters.bDeferConstruction = true;
		ATestEventActor* Actor = World->SpawnActor<ATestEventActor>(SpawnParameters);
		// In a world already playing, finishing the spawn begins the actor's play at once, so the
		// group has to be set between the two steps.
		Actor->PrimaryActorTick.TickGroup = Group;
		UGameplayStatics::FinishSpawningActor(Actor, Actor->GetTransform());
		return Actor;
	}

	static TArray<FString> TickEvents()
	{
		// Spawning and beginning play write to the same log. Filtering by suffix leaves the ticks,
		// still in the order they happened.
		return FEventLog::Get().FilterByPredicate([](const FString& Event) { return Event.EndsWith(TEXT(":Tick")); });
	}
};
} // namespace

TEST_F(WorldTickTest, TickGroupsRunInOrderAndActorsInSpawnOrderWithinAGroup)
{
	// Spawned with the latest group first, so spawn order alone could not give the expected list.
	// The two PrePhysics actors show that spawn order counts within one group.
	SpawnTicker(TEXT("PostUpdateWork"), TG_PostUpdateWork);
	SpawnTicker(TEXT("PostPhysics"), TG_PostPhysics);
	SpawnTicker(TEXT("DuringPhysics"), TG_DuringPhysics);
	SpawnTicker(TEXT("PrePhysicsA"), TG_PrePhysics);
	SpawnTicker(TEXT("PrePhysicsB"), TG_PrePhysics);
	BeginPlay();

	TickFrames(1);
	const TArray<FString> Expected = {TEXT("PrePhysicsA:Tick"), TEXT("PrePhysicsB:Tick"), TEXT("DuringPhysics:Tick"),
	                                  TEXT("PostPhysics:Tick"), TEXT("PostUpdateWork:Tick")};
	EXPECT_EQ(TickEvents(), Expected);
}

TEST_F(WorldTickTest, NothingTicksBeforePlayBegins)
{
	ATestEventActor* Actor = SpawnTicker(TEXT("Early"), TG_PrePhysics);
	// The world does advance here, but the actor's count stays 0; just the three frames after
	// BeginPlay are counted.
	TickFrames(3);
	EXPECT_EQ(Actor->NumTicks, 0);
	BeginPlay();
	TickFrames(3);
	EXPECT_EQ(Actor->NumTicks, 3);
	EXPECT_FLOAT_EQ(Actor->LastDeltaSeconds, FixedStep);
}

TEST_F(WorldTickTest, ComponentsTickAfterTheirActorAndOnlyWhileActive)
{
	ATestBoxActor* Actor = SpawnActorAt<ATestBoxActor>(FVector(0.0f, 0.0f, 500.0f));
	BeginPlay();
	TickFrames(1);
	// The component logs under its own name, Ticker, and comes after its actor's entry.
	const TArray<FString> Expected = {Actor->GetName() + TEXT(":Tick"), TEXT("Ticker:Tick")};
	EXPECT_EQ(TickEvents(), Expected);

	Actor->Ticker->SetActive(false);
	TickFrames(2);
	// Still 1 from the first frame, as the two inactive frames add nothing. Two more active frames
	// then make 3.
	EXPECT_EQ(Actor->Ticker->NumTicks, 1);
	Actor->Ticker->SetActive(true);
	TickFrames(2);
	EXPECT_EQ(Actor->Ticker->NumTicks, 3);
}

TEST_F(WorldTickTest, WhilePausedOnlyTickableWhenPausedActorsTick)
{
	ATestEventActor* Normal = SpawnTicker(TEXT("Normal"), TG_PrePhysics);
	ATestEventActor* Tickable = SpawnTicker(TEXT("Tickable"), TG_PostPhysics);
	Tickable->SetTickableWhenPaused(true);
	BeginPlay();

	SetPaused(true);
	EXPECT_TRUE(World->IsPaused());
	TickFrames(5);
	EXPECT_EQ(Normal->NumTicks, 0);
	EXPECT_EQ(Tickable->NumTicks, 5);

	SetPaused(false);
	TickFrames(2);
	EXPECT_EQ(Normal->NumTicks, 2);
	// Five paused frames and two running ones make 7, while the normal actor has just the last
	// two.
	EXPECT_EQ(Tickable->NumTicks, 7);
}

TEST_F(WorldTickTest, GameTimeStopsWhilePausedAndRealTimeGoesOn)
{
	BeginPlay();
	TickFrames(60);
	EXPECT_NEAR(World->GetTimeSeconds(), 1.0f, 1e-4f);
	EXPECT_NEAR(World->GetRealTimeSeconds(), 1.0f, 1e-4f);

	SetPaused(true);
	TickFrames(30);
	EXPECT_NEAR(World->GetTimeSeconds(), 1.0f, 1e-4f);
	// 30 paused frames add 0.5 s to real time and nothing to game time. The gap of 0.5 s remains
	// after the pause ends.
	EXPECT_NEAR(World->GetRealTimeSeconds(), 1.5f, 1e-4f);
	EXPECT_FLOAT_EQ(World->GetDeltaSeconds(), FixedStep);

	SetPaused(false);
	TickFrames(30);
	EXPECT_NEAR(World->GetTimeSeconds(), 1.5f, 1e-4f);
	EXPECT_NEAR(World->GetRealTimeSeconds(), 2.0f, 1e-4f);
}

TEST_F(WorldTickTest, PhysicsStandsStillWhilePaused)
{
	ATestBoxActor* Falling = SpawnActorAt<ATestBoxActor>(FVector(0.0f, 0.0f, 1000.0f));
	Falling->Box->SetSimulatePhysics(true);
	BeginPlay();
	SetPaused(true);
	TickFrames(30);
	EXPECT_FLOAT_EQ(Falling->GetActorLocation().Z, 1000.0f);
	SetPaused(false);
	TickFrames(30);
	// Under Unreal's default gravity of 980 units per second squared, half a second of free fall
	// covers about 122 units, so the box should be near 877 and the limit of 900 leaves some room.
	EXPECT_LT(Falling->GetActorLocation().Z, 900.0f);
}

TEST_F(WorldTickTest, ActorsBelowTheKillHeightFallOutOfTheWorld)
{
	World->GetWorldSettings()->KillZ = -1000.0f;
	// Three cases around a kill height of -1000: a movable actor at -2000 is destroyed, static
	// geometry at the same depth is spared, and an actor at -500 is still above the limit.
	ATestBoxActor* Movable = SpawnActorAt<ATestBoxActor>(FVector(0.0f, 0.0f, -2000.0f));
	AStaticMeshActor* Geometry = AddBox(FVector(0.0f, 500.0f, -2000.0f), FVector(50.0f));
	ATestBoxActor* Above = SpawnActorAt<ATestBoxActor>(FVector(0.0f, 0.0f, -500.0f));
	BeginPlay();
	TickFrames(1);
	EXPECT_TRUE(Movable->IsPendingKill());
	EXPECT_FALSE(Geometry->IsPendingKill());
	EXPECT_FALSE(Above->IsPendingKill());
}

TEST_F(WorldTickTest, ActorsSpawnedAfterBeginPlayBeginAtOnce)
{
	ATestEventActor* Before = SpawnTicker(TEXT("Before"), TG_PrePhysics);
	EXPECT_FALSE(Before->HasActorBegunPlay());
	BeginPlay();
	EXPECT_TRUE(Before->HasActorBegunPlay());
	EXPECT_TRUE(World->HasBegunPlay());
	ATestEventActor* After = SpawnTicker(TEXT("After"), TG_PrePhysics);
	EXPECT_TRUE(After->HasActorBegunPlay());
	// Two actors, two entries: neither the world's start nor the late spawn begins play twice for
	// the same actor.
	EXPECT_EQ(FEventLog::Get().FilterByPredicate([](const FString& Event) { return Event.EndsWith(TEXT(":BeginPlay")); }).Num(), 2);
}

// Uses TEST and not the fixture, since FWorldFixture roots its world and destroys it in TearDown.
// Here the world is neither rooted nor destroyed, so the collector alone has to clear it away.
TEST(WorldLifetime, AWorldLeftToTheGarbageCollectorTakesItsActorsWithIt)
{
	UWorld* World = UWorld::CreateWorld(TEXT("/Game/Maps/Forgotten"));
	FActorSpawnParameters SpawnParameters;
	SpawnParameters.bNoCollisionFail = true;
	ATestBoxActor* Actor = World->SpawnActor<ATestBoxActor>(SpawnParameters);
	World->BeginPlay();
	World->Tick(LEVELTICK_All, 1.0f / 60.0f);
	ASSERT_EQ(Actor->NumTicks, 1);
	// Weak pointers are taken before the collection because the raw ones may not be used after it.
	const TWeakObjectPtr<UWorld> WeakWorld(World);
	const TWeakObjectPtr<ATestBoxActor> WeakActor(Actor);
	CollectGarbage(RF_NoFlags);
	EXPECT_FALSE(WeakWorld.IsValid());
	EXPECT_FALSE(WeakActor.IsValid());
}
