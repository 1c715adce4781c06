/*
 * Plays out small scenes in a test world to pin down how actors are spawned, initialised,
 * attached, teleported, owned and destroyed. The tests get their world, their floor and their
 * frame stepping from the base fixture. The test actors write their life cycle calls to one static
 * event log, and the tests read back the part belonging to one actor and compare the order.
 * Refused requests are checked through the returned value and, in several tests, through the
 * captured log text. Whether BeginPlay comes before or after a spawn matters, because it decides
 * which events and timers have started by the time of a check.
 */
#include "WorldFixture.h"
#include "WorldTestTypes.h"

#include "Engine/Level.h"
#include "Kismet/GameplayStatics.h"
#include "UObject/CoreNet.h"
#include "UObject/Function.h"
#include "UObject/WeakObjectPtr.h"

namespace
{
class ActorTest : public FWorldFixture
{
protected:
	// The event log is static and outlives a single test, so it is emptied here. Otherwise an
	// actor of an earlier test with the same name would add its events to the result of EventsOf.
	void SetUp() override
	{
		FWorldFixture::SetUp();
		FEventLog::Reset();
	}

	// Returns the actor's events in the order they were logged, with the name cut off, so a log
	// entry of the actor's name plus ":BeginPlay" comes back as "BeginPlay". The colon belongs to
	// the prefix so that a name ending in _1 does not also match one ending in _10. Ticks are left
	// out because their number depends on the frames played. It reads the actor's name, so it may
	// be called on a destroyed actor only until garbage is collected.
	static TArray<FString> EventsOf(const AActor* Actor)
	{
		const FString Prefix = Actor->GetName() + TEXT(":");
		TArray<FString> Result;
		for (const FString& Event : FEventLog::Get())
		{
			if (Event.StartsWith(Prefix) && !Event.EndsWith(TEXT(":Tick")))
			{
				Result.Add(Event.RightChop(Prefix.Len()));
			}
		}
		return Result;
	}
};
} // namespace

/* SPAWNING */

TEST_F(ActorTest, DeferredSpawnRunsConstructionOnlyWhenFinished)
{
	// The world is already playing, which is why BeginPlay is expected among the events of the
	// finishing call further down.
	BeginPlay();
	ATestEventActor* Actor = World->SpawnActorDeferred<ATestEventActor>(ATestEventActor::StaticClass(), FVector(10.0f, 0.0f, 100.0f),
	                                                                    FRotator::ZeroRotator, nullptr, nullptr, true);
	ASSERT_NE(Actor, nullptr);
	EXPECT_EQ(EventsOf(Actor), TArray<FString>({TEXT("PostActorCreated")}));
	EXPECT_FALSE(Actor->IsActorInitialized());

	// Written between the two halves of the spawn. The actor records the value it sees in
	// PostInitializeComponents, so reading 42 there later proves that initialisation waited for
	// the finishing call.
	Actor->ValueSetBeforeFinish = 42;
	const FTransform FinalTransform(FRotator(0.0f, 90.0f, 0.0f), FVector(500.0f, 0.0f, 100.0f));
	EXPECT_EQ(UGameplayStatics::FinishSpawningActor(Actor, FinalTransform), Actor);

	const TArray<FString> Expected = {TEXT("PostActorCreated"), TEXT("OnConstruction"), TEXT("PreInitializeComponents"),
	                                  TEXT("PostInitializeComponents"), TEXT("BeginPlay")};
	EXPECT_EQ(EventsOf(Actor), Expected);
	EXPECT_EQ(Actor->ValueSeenAtPostInitialize, 42);
	EXPECT_TRUE(Actor->IsActorInitialized());

	// Finishing a second time must change nothing: the event count stays at five, so neither
	// construction nor BeginPlay runs twice.
	UGameplayStatics::FinishSpawningActor(Actor, FTransform::Identity);
	EXPECT_EQ(EventsOf(Actor).Num(), Expected.Num());
}

TEST_F(ActorTest, DeferredSpawnTakesTheFinishingTransform)
{
	ATestBoxActor* Actor =
	    World->SpawnActorDeferred<ATestBoxActor>(ATestBoxActor::StaticClass(), FVector(0.0f, 0.0f, 300.0f), FRotator::ZeroRotator);
	ASSERT_NE(Actor, nullptr);
	// The first transform is already in force before the spawn is finished. The finishing
	// transform then replaces it rather than being added to it, which would give Z = 700 instead
	// of 400.
	EXPECT_TRUE(Actor->GetActorLocation().Equals(FVector(0.0f, 0.0f, 300.0f)));
	UGameplayStatics::FinishSpawningActor(Actor, FTransform(FRotator(0.0f, 45.0f, 0.0f), FVector(200.0f, 100.0f, 400.0f)));
	EXPECT_TRUE(Actor->GetActorLocation().Equals(FVector(200.0f, 100.0f, 400.0f), 1e-3f));
	EXPECT_NEAR(Actor->GetActorRotation().Yaw, 45.0f, 1e-3f);
}

TEST_F(ActorTest, SpawnRefusesBadRequests)
{
	FLogCapture Log;
	// A null class and a class that is not an actor both return null and log their own message.
	// The plain AActor spawn after them shows that the refusals leave the world usable.
	EXPECT_EQ(World->SpawnActor(nullptr), nullptr);
	EXPECT_EQ(World->SpawnActor(UTestTimerTarget::StaticClass()), nullptr);
	EXPECT_NE(World->SpawnActor(AActor::StaticClass()), nullptr);

	// A requested name is binding. The second spawn with the same name fails instead of getting a
	// name with a new number.
	FActorSpawnParameters Named;
	Named.Name = TEXT("Unique");
	ASSERT_NE(World->SpawnActor<ATestEventActor>(Named), nullptr);
	EXPECT_EQ(World->SpawnActor<ATestEventActor>(Named), nullptr);
	EXPECT_EQ(Log.Count(TEXT("no class was given")), 1);
	EXPECT_EQ(Log.Count(TEXT("is not an actor class")), 1);
	EXPECT_EQ(Log.Count(TEXT("the name Unique is taken")), 1);
}

TEST_F(ActorTest, SpawnInsideBlockingGeometryFailsUnlessToldNotToCare)
{
	// The floor's top is at Z = 0 and the box is 25 high from centre to face, so a box centred
	// here is sunk by half. At Z = 100 its underside is at 75 and the spawn succeeds.
	const FVector InsideTheFloor(0.0f, 0.0f, 0.0f);
	EXPECT_EQ(World->SpawnActor<ATestBoxActor>(InsideTheFloor, FRotator::ZeroRotator), nullptr);
	EXPECT_NE(World->SpawnActor<ATestBoxActor>(FVector(0.0f, 0.0f, 100.0f), FRotator::ZeroRotator), nullptr);
	FActorSpawnParameters NoFail;
	NoFail.bNoCollisionFail = true;
	EXPECT_NE(World->SpawnActor<ATestBoxActor>(InsideTheFloor, FRotator::ZeroRotator, NoFail), nullptr);
}

TEST_F(ActorTest, SpawnFromATemplateStartsFromItsValues)
{
	// The template is a live actor whose values differ from the class defaults, so a copy made
	// from the defaults would be noticed.
	ATestEventActor* Template = SpawnActorAt<ATestEventActor>(FVector::ZeroVector);
	Template->ValueSetBeforeFinish = 7;
	Template->Tags.Add(TEXT("Copied"));
	FActorSpawnParameters FromTemplate;
	FromTemplate.Template = Template;
	ATestEventActor* Copy = World->SpawnActor<ATestEventActor>(FromTemplate);
	ASSERT_NE(Copy, nullptr);
	// Seeing 7 in PostInitializeComponents means that the template's values were copied before the
	// components were initialised, not patched in afterwards.
	EXPECT_EQ(Copy->ValueSeenAtPostInitialize, 7);
	EXPECT_TRUE(Copy->ActorHasTag(TEXT("Copied")));
	ATestBoxActor* BoxTemplate = SpawnActorAt<ATestBoxActor>(FVector(0.0f, 0.0f, 500.0f));
	// A template of another class than the one being spawned is refused with null.
	FromTemplate.Template = BoxTemplate;
	EXPECT_EQ(World->SpawnActor<ATestEventActor>(ATestEventActor::StaticClass(), FromTemplate), nullptr);

	// Components are the copy's own.
	BoxTemplate->Score = 3;
	// Well away from the template, so the template's own blocking box cannot make the spawn fail,
	// and a location copied from the template would show.
	const FVector Elsewhere(0.0f, 1000.0f, 500.0f);
	ATestBoxActor* BoxCopy = World->SpawnActor<ATestBoxActor>(ATestBoxActor::StaticClass(), Elsewhere, FRotator::ZeroRotator, FromTemplate);
	ASSERT_NE(BoxCopy, nullptr);
	EXPECT_EQ(BoxCopy->Score, 3);
	// If the copy shared its root component with the template, moving one actor would move both.
	// The root must also be the very object that the copy's Box member points at, and be owned by
	// the copy.
	EXPECT_NE(BoxCopy->GetRootComponent(), BoxTemplate->GetRootComponent());
	EXPECT_EQ(BoxCopy->GetRootComponent(), BoxCopy->Box);
	EXPECT_EQ(BoxCopy->Box->GetOwner(), BoxCopy);
	EXPECT_TRUE(BoxCopy->GetActorLocation().Equals(Elsewhere));
	EXPECT_TRUE(BoxTemplate->GetActorLocation().Equals(FVector(0.0f, 0.0f, 500.0f)));
}

/* LIFE AND DEATH */

TEST_F(ActorTest, LifeSpanDestroysTheActorWhenItRunsOut)
{
	ATestEventActor* Actor = SpawnActorAt<ATestEventActor>(FVector(0.0f, 0.0f, 100.0f));
	BeginPlay();
	Actor->SetLifeSpan(0.5f);
	EXPECT_FLOAT_EQ(Actor->GetLifeSpan(), 0.5f);
	// 15 frames of 1/60 s use up 0.25 s and leave 0.25 s. After 14 more, 29 frames make about
	// 0.483 s, so the actor still lives; the 30th reaches 0.5 s and destroys it.
	TickFrames(15);
	EXPECT_NEAR(Actor->GetLifeSpan(), 0.25f, 1e-4f);
	TickFrames(14);
	EXPECT_FALSE(Actor->IsPendingKill());
	TickFrames(1);
	EXPECT_TRUE(Actor->IsPendingKill());
	EXPECT_EQ(EventsOf(Actor).Last(), TEXT("Destroyed"));
}

TEST_F(ActorTest, LifeSpanWaitsWhilePausedAndCanBeCancelled)
{
	ATestEventActor* Paused = SpawnActorAt<ATestEventActor>(FVector(0.0f, 0.0f, 100.0f));
	ATestEventActor* Cancelled = SpawnActorAt<ATestEventActor>(FVector(0.0f, 0.0f, 100.0f));
	BeginPlay();
	Paused->SetLifeSpan(0.1f);
	Cancelled->SetLifeSpan(0.1f);
	// A life span of zero cancels the running one instead of destroying the actor at once.
	Cancelled->SetLifeSpan(0.0f);
	EXPECT_FLOAT_EQ(Cancelled->GetLifeSpan(), 0.0f);
	SetPaused(true);
	// 30 paused frames are 0.5 s, five times the life span, so a timer that ran on during the
	// pause would have destroyed the actor.
	TickFrames(30);
	EXPECT_FALSE(Paused->IsPendingKill());
	SetPaused(false);
	// 0.1 s is six frames; the seventh leaves room for rounding in the summed steps.
	TickFrames(7);
	EXPECT_TRUE(Paused->IsPendingKill());
	EXPECT_FALSE(Cancelled->IsPendingKill());
}

TEST_F(ActorTest, InitialLifeSpanStartsAtBeginPlay)
{
	// Spawned deferred so that InitialLifeSpan is set before the actor is initialised.
	ATestEventActor* Actor =
	    World->SpawnActorDeferred<ATestEventActor>(ATestEventActor::StaticClass(), FVector(0.0f, 0.0f, 100.0f), FRotator::ZeroRotator);
	Actor->InitialLifeSpan = 0.25f;
	UGameplayStatics::FinishSpawningActor(Actor, Actor->GetTransform());
	// Twice the life span passes in a world that has not begun play, and the actor must survive
	// it. After BeginPlay 0.25 s takes 15 frames, and the 16th is spare.
	TickFrames(30);
	EXPECT_FALSE(Actor->IsPendingKill());
	BeginPlay();
	TickFrames(16);
	EXPECT_TRUE(Actor->IsPendingKill());
}

TEST_F(ActorTest, DestroyedActorsLeaveTheWorldAndAreCollected)
{
	ATestBoxActor* Actor = SpawnActorAt<ATestBoxActor>(FVector(0.0f, 0.0f, 200.0f));
	BeginPlay();
	// Weak pointers do not keep their objects alive, so they can tell later whether the actor and
	// its component were collected.
	const TWeakObjectPtr<ATestBoxActor> WeakActor(Actor);
	const TWeakObjectPtr<UBoxComponent> WeakBox(Actor->Box);
	ASSERT_EQ(World->GetActorsOfClass<ATestBoxActor>().Num(), 1);

	EXPECT_TRUE(Actor->Destroy());
	// The actor's memory stays valid until garbage is collected, which is what allows the raw
	// pointer to be used in the checks up to that point.
	EXPECT_EQ(EventsOf(Actor).Last(), TEXT("Destroyed"));
	EXPECT_FALSE(WeakActor.IsValid());
	EXPECT_FALSE(Actor->Box->IsRegistered());
	EXPECT_EQ(World->GetActorsOfClass<ATestBoxActor>().Num(), 0);
	// Destroying an actor that is already being destroyed reports success but does not send the
	// Destroyed event again.
	EXPECT_TRUE(Actor->Destroy());
	EXPECT_EQ(EventsOf(Actor).FilterByPredicate([](const FString& Event) { return Event == TEXT("Destroyed"); }).Num(), 1);

	TickFrames(1);
	CollectGarbage(RF_NoFlags);
	EXPECT_EQ(WeakActor.Get(), nullptr);
	EXPECT_EQ(WeakBox.Get(), nullptr);
}

TEST_F(ActorTest, OnlyTheAuthorityDestroysUnlessForced)
{
	FActorSpawnParameters Remote;
	// A remotely owned actor gets its roles the other way round: the remote side has the authority
	// and the local role is none. Destroy then refuses unless it is forced.
	Remote.bRemoteOwned = true;
	ATestEventActor* Actor = World->SpawnActor<ATestEventActor>(Remote);
	ASSERT_NE(Actor, nullptr);
	EXPECT_EQ(Actor->Role, ROLE_None);
	EXPECT_EQ(Actor->RemoteRole, ROLE_Authority);
	EXPECT_FALSE(Actor->Destroy());
	EXPECT_TRUE(Actor->Destroy(true));
	// The world settings actor cannot be destroyed through the world, even though this is a local
	// world with authority.
	EXPECT_FALSE(World->DestroyActor(World->GetWorldSettings()));
}

/* COMPONENTS */

TEST_F(ActorTest, AParentSetInTheConstructorIsAttachedAtRegistration)
{
	// The trigger sits 200 above the root, so an actor at Z = 50 has its trigger at Z = 250. The
	// yaw of 90 degrees does not shift it, because the offset lies along the turning axis.
	ATestTriggerActor* Actor = SpawnActorAt<ATestTriggerActor>(FVector(1000.0f, 0.0f, 50.0f), FRotator(0.0f, 90.0f, 0.0f));
	EXPECT_EQ(Actor->Trigger->GetAttachParent(), Actor->GetRootComponent());
	EXPECT_TRUE(Actor->GetRootComponent()->AttachChildren.Contains(Actor->Trigger));
	EXPECT_TRUE(Actor->Trigger->GetComponentLocation().Equals(FVector(1000.0f, 0.0f, 250.0f), 1e-3f));

	Actor->SetActorLocation(FVector(0.0f, 0.0f, 0.0f));
	EXPECT_TRUE(Actor->Trigger->GetComponentLocation().Equals(FVector(0.0f, 0.0f, 200.0f), 1e-3f));
	TArray<UActorComponent*> Components;
	Actor->GetComponents(Components);
	// The root and the trigger. A third entry would mean that a component was registered or
	// collected twice.
	EXPECT_EQ(Components.Num(), 2);
}

TEST_F(ActorTest, AttachmentKeepsWhatItIsAskedToKeep)
{
	// The parent's turn of 90 degrees is what tells the rules apart. Keeping the relative offset
	// turns (0, 100, 0) into (-100, 0, 0), which added to the parent's (100, 0, 0) gives the
	// origin. Keeping the world position leaves the child where it was, and snapping puts it on
	// the parent.
	ATestTriggerActor* Parent = SpawnActorAt<ATestTriggerActor>(FVector(100.0f, 0.0f, 0.0f), FRotator(0.0f, 90.0f, 0.0f));
	USceneComponent* ParentRoot = Parent->GetRootComponent();
	struct FCase
	{
		EAttachLocation::Type Rule;
		FVector ExpectedWorld;
	};
	// The child starts at (0, 100, 0) in the world with the relative location (0, 100, 0).
	const FCase Cases[] = {
	    {EAttachLocation::KeepRelativeOffset, FVector(0.0f, 0.0f, 0.0f)},
	    {EAttachLocation::KeepWorldPosition, FVector(0.0f, 100.0f, 0.0f)},
	    {EAttachLocation::SnapToTarget, FVector(100.0f, 0.0f, 0.0f)},
	};
	for (const FCase& Case : Cases)
	{
		ATestBoxActor* Child = SpawnActorAt<ATestBoxActor>(FVector(0.0f, 100.0f, 0.0f));
		Child->Box->AttachTo(ParentRoot, NAME_None, Case.Rule);
		EXPECT_TRUE(Child->GetActorLocation().Equals(Case.ExpectedWorld, 1e-3f)) << static_cast<int32>(Case.Rule);
		// Lifting the parent by 500 shows that the child really follows and was not just placed
		// once.
		Parent->SetActorLocation(FVector(100.0f, 0.0f, 500.0f));
		EXPECT_TRUE(Child->GetActorLocation().Equals(Case.ExpectedWorld + FVector(0.0f, 0.0f, 500.0f), 1e-3f))
		    << static_cast<int32>(Case.Rule);
		// Detaching with true keeps the world position. The parent goes back down only after this,
		// so that the child stays up and the next case starts from the same parent location.
		Child->Box->DetachFromParent(true);
		EXPECT_TRUE(Child->GetActorLocation().Equals(Case.ExpectedWorld + FVector(0.0f, 0.0f, 500.0f), 1e-3f));
		Parent->SetActorLocation(FVector(100.0f, 0.0f, 0.0f));
		EXPECT_FALSE(ParentRoot->AttachChildren.Contains(Child->Box));
	}
	ATestBoxActor* Loop = SpawnActorAt<ATestBoxActor>(FVector::ZeroVector);
	FLogCapture Log;
	// The trigger is already a child of this root, so the attachment would close a loop. It is
	// refused, as is attaching a component to itself below, which makes two log messages.
	ParentRoot->AttachTo(Parent->Trigger);
	EXPECT_EQ(ParentRoot->GetAttachParent(), nullptr);
	Loop->Box->AttachTo(Loop->Box);
	EXPECT_EQ(Log.Count(TEXT("cannot be attached")), 2);
}

TEST_F(ActorTest, ComponentsMadeAtRunTimeRegisterAndTick)
{
	ATestEventActor* Actor = SpawnActorAt<ATestEventActor>(FVector::ZeroVector);
	BeginPlay();
	// The actor as outer is enough for the component to be found by class. Ticking needs the
	// registration that follows.
	UTestTickingComponent* Component = NewObject<UTestTickingComponent>(Actor);
	EXPECT_FALSE(Component->IsRegistered());
	EXPECT_EQ(Actor->FindComponentByClass<UTestTickingComponent>(), Component);
	Component->RegisterComponentWithWorld(World);
	EXPECT_TRUE(Component->IsRegistered());
	EXPECT_TRUE(Component->IsActive());
	TickFrames(2);
	EXPECT_EQ(Component->NumTicks, 2);
	Component->DestroyComponent();
	// Two more frames must not raise the count, so destroying the component also took its tick
	// away.
	TickFrames(2);
	EXPECT_EQ(Component->NumTicks, 2);
	EXPECT_EQ(Actor->FindComponentByClass<UTestTickingComponent>(), nullptr);
}

/* TELEPORT */

TEST_F(ActorTest, TeleportChecksThePlaceAndNudgesOutOfGeometry)
{
	// The cases run on this one actor and each starts where the one before left it, so their order
	// is part of the test. The failed teleport stays at Z = 35 from the nudge, and the test-only
	// row stays inside the block where the unchecked teleport put it.
	ATestBoxActor* Actor = SpawnActorAt<ATestBoxActor>(FVector(0.0f, 0.0f, 500.0f));
	// Reaches 500 in every direction, so the nudge of 25 that frees the actor from the floor
	// cannot free it from the centre of this block.
	const AStaticMeshActor* Block = AddBox(FVector(2000.0f, 0.0f, 1000.0f), FVector(500.0f));
	struct FCase
	{
		const TCHAR* What;
		FVector Destination;
		bool bIsATest;
		bool bNoCheck;
		bool bExpectedResult;
		// Where the actor ends up; unchanged when the teleport fails or is a test.
		FVector ExpectedLocation;
	};
	const FCase Cases[] = {
	    {TEXT("free place"), FVector(0.0f, 0.0f, 150.0f), false, false, true, FVector(0.0f, 0.0f, 150.0f)},
	    {TEXT("half in the floor, nudged up by half its height"), FVector(0.0f, 0.0f, 10.0f), false, false, true,
	     FVector(0.0f, 0.0f, 35.0f)},
	    {TEXT("deep in a block"), FVector(2000.0f, 0.0f, 1000.0f), false, false, false, FVector(0.0f, 0.0f, 35.0f)},
	    {TEXT("deep in a block, unchecked"), FVector(2000.0f, 0.0f, 1000.0f), false, true, true, FVector(2000.0f, 0.0f, 1000.0f)},
	    {TEXT("test only"), FVector(0.0f, 0.0f, 300.0f), true, false, true, FVector(2000.0f, 0.0f, 1000.0f)},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Actor->TeleportTo(Case.Destination, FRotator::ZeroRotator, Case.bIsATest, Case.bNoCheck), Case.bExpectedResult)
		    << Case.What;
		EXPECT_TRUE(Actor->GetActorLocation().Equals(Case.ExpectedLocation, 1e-2f))
		    << Case.What << ": at " << Actor->GetActorLocation().X << ", " << Actor->GetActorLocation().Y << ", "
		    << Actor->GetActorLocation().Z;
	}
	EXPECT_FALSE(Block->IsPendingKill());
}

TEST_F(ActorTest, EncroachmentIgnoresTheActorsOwnBodyAndTouchingContact)
{
	ATestBoxActor* Actor = SpawnActorAt<ATestBoxActor>(FVector(0.0f, 0.0f, 25.0f));
	// The box is 25 high from centre to face, so at Z = 25 it just touches the floor, which does
	// not count. Its own body is at the tested place as well and is skipped. At Z = 15 it is 10
	// deep in the floor.
	EXPECT_FALSE(World->EncroachingBlockingGeometry(Actor, FVector(0.0f, 0.0f, 25.0f), FRotator::ZeroRotator));
	EXPECT_TRUE(World->EncroachingBlockingGeometry(Actor, FVector(0.0f, 0.0f, 15.0f), FRotator::ZeroRotator));
	// Turned on its end the box reaches 100 cm down.
	EXPECT_TRUE(World->EncroachingBlockingGeometry(Actor, FVector(0.0f, 0.0f, 90.0f), FRotator(90.0f, 0.0f, 0.0f)));
	// At 110 the upended box ends 10 above the floor; at 90 it was 10 below.
	EXPECT_FALSE(World->EncroachingBlockingGeometry(Actor, FVector(0.0f, 0.0f, 110.0f), FRotator(90.0f, 0.0f, 0.0f)));
	// An actor with no collision encroaches on nothing, even when placed at floor level.
	const ATestEventActor* NoCollision = SpawnActorAt<ATestEventActor>(FVector::ZeroVector);
	EXPECT_FALSE(World->EncroachingBlockingGeometry(NoCollision, FVector::ZeroVector, FRotator::ZeroRotator));
}

/* NETWORK */

TEST_F(ActorTest, ReplicationListsNameEachReplicatedProperty)
{
	const ATestBoxActor* Actor = SpawnActorAt<ATestBoxActor>(FVector(0.0f, 0.0f, 200.0f));
	TArray<FLifetimeProperty> Props;
	Actor->GetLifetimeReplicatedProps(Props);
	// Finds the replication index of a property by its reflected name. An unknown name gives
	// INDEX_NONE, which should match no entry, so a renamed property fails the test under its own
	// name.
	const auto RepIndexOf = [](const UClass* Class, const TCHAR* Name)
	{
		const UProperty* Property = FindField<UProperty>(Class, FName(Name));
		return Property != nullptr ? static_cast<int32>(Property->RepIndex) : INDEX_NONE;
	};
	for (const TCHAR* Name : {TEXT("bHidden"), TEXT("bReplicateMovement"), TEXT("bTearOff"), TEXT("Role"), TEXT("RemoteRole"),
	                          TEXT("Owner"), TEXT("Instigator")})
	{
		const int32 RepIndex = RepIndexOf(AActor::StaticClass(), Name);
		EXPECT_TRUE(Props.ContainsByPredicate([RepIndex](const FLifetimeProperty& Prop)
		                                      { return Prop.RepIndex == RepIndex && Prop.Condition == COND_None; }))
		    << Name;
	}
	// The score goes only to the owning connection, unlike the unconditional actor properties
	// above.
	const int32 ScoreIndex = RepIndexOf(ATestBoxActor::StaticClass(), TEXT("Score"));
	EXPECT_TRUE(Props.ContainsByPredicate([ScoreIndex](const FLifetimeProperty& Prop)
	                                      { return Prop.RepIndex == ScoreIndex && Prop.Condition == COND_OwnerOnly; }));
	// Seven from AActor plus Score. Adding a replicated property to either class, or listing one
	// twice, changes this number and the test must follow.
	EXPECT_EQ(Props.Num(), 8);
}

TEST_F(ActorTest, RolesFollowReplicationAndEveryCallIsLocalInAStandaloneGame)
{
	ATestEventActor* Actor = SpawnActorAt<ATestEventActor>(FVector::ZeroVector);
	EXPECT_EQ(Actor->Role, ROLE_Authority);
	EXPECT_EQ(Actor->RemoteRole, ROLE_None);
	EXPECT_EQ(Actor->GetNetMode(), NM_Standalone);
	// Only the remote role changes: turning replication on makes it a simulated proxy, turning it
	// off takes it back to none.
	Actor->SetReplicates(true);
	EXPECT_EQ(Actor->RemoteRole, ROLE_SimulatedProxy);
	Actor->SetReplicates(false);
	EXPECT_EQ(Actor->RemoteRole, ROLE_None);

	UFunction* Event = Actor->FindFunctionChecked(FName(TEXT("ReceiveBeginPlay")));
	EXPECT_EQ(Actor->GetFunctionCallspace(Event, nullptr, nullptr), FunctionCallspace::Local);
}

TEST_F(ActorTest, OwnershipRefusesLoops)
{
	ATestEventActor* A = SpawnActorAt<ATestEventActor>(FVector::ZeroVector);
	ATestEventActor* B = SpawnActorAt<ATestEventActor>(FVector::ZeroVector);
	B->SetOwner(A);
	EXPECT_EQ(B->GetOwner(), A);
	FLogCapture Log;
	// A already owns B, so making B the owner of A would let a walk up the owners run for ever.
	// The call is refused and A keeps having no owner.
	A->SetOwner(B);
	EXPECT_EQ(A->GetOwner(), nullptr);
	EXPECT_EQ(Log.Count(TEXT("ownership loop")), 1);
}
