/*
 * Makes engine callbacks visible to tests. The event actor passes calls on to its parent class and
 * adds lines to the shared FEventLog or to its own counters and lists, which the box and trigger
 * actors inherit. Counters are not set in the constructors because UObjects are created in zeroed
 * memory.
 */
#include "WorldTestTypes.h"

#include "Net/UnrealNetwork.h"
#include "TimerManager.h"
#include "UObject/UObjectGlobals.h"

ATestEventActor::ATestEventActor(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP)
{
	// Off by default for actors; without it Tick would not be called, whatever tick group a test
	// chooses.
	PrimaryActorTick.bCanEverTick = true;
}

void ATestEventActor::PostActorCreated()
{
	Super::PostActorCreated();
	FEventLog::Add(this, TEXT("PostActorCreated"));
}

void ATestEventActor::OnConstruction(const FTransform& Transform)
{
	Super::OnConstruction(Transform);
	FEventLog::Add(this, TEXT("OnConstruction"));
}

void ATestEventActor::PreInitializeComponents()
{
	Super::PreInitializeComponents();
	FEventLog::Add(this, TEXT("PreInitializeComponents"));
}

void ATestEventActor::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	// Copies the value as it stands at this moment, so a test can tell whether something set
	// between a deferred spawn and its finish arrived in time.
	ValueSeenAtPostInitialize = ValueSetBeforeFinish;
	FEventLog::Add(this, TEXT("PostInitializeComponents"));
}

void ATestEventActor::BeginPlay()
{
	Super::BeginPlay();
	FEventLog::Add(this, TEXT("BeginPlay"));
}

void ATestEventActor::Destroyed()
{
	// Logged before the parent's handling, unlike the start-up events, so the entry precedes
	// whatever the parent does on destruction.
	FEventLog::Add(this, TEXT("Destroyed"));
	Super::Destroyed();
}

void ATestEventActor::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	++NumTicks;
	LastDeltaSeconds = DeltaSeconds;
	FEventLog::Add(this, TEXT("Tick"));
}

void ATestEventActor::ReceiveActorBeginOverlap(AActor* OtherActor)
{
	Super::ReceiveActorBeginOverlap(OtherActor);
	BeginOverlaps.Add(OtherActor);
}

void ATestEventActor::ReceiveActorEndOverlap(AActor* OtherActor)
{
	Super::ReceiveActorEndOverlap(OtherActor);
	EndOverlaps.Add(OtherActor);
}

UTestTickingComponent::UTestTickingComponent(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP)
{
	PrimaryComponentTick.bCanEverTick = true;
	// A component ticks only while active, so this lets it tick from the start of play without a
	// call to SetActive.
	bAutoActivate = true;
}

void UTestTickingComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	++NumTicks;
	FEventLog::Add(this, TEXT("Tick"));
}

ATestBoxActor::ATestBoxActor(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP)
{
	Box = PCIP.CreateDefaultSubobject<UBoxComponent>(this, TEXT("Box"));
	// Extents are half sizes: the box measures 200 by 100 by 50 units.
	Box->BoxExtent = FVector(100.0f, 50.0f, 25.0f);
	Box->SetCollisionProfileName(TEXT("Vehicle"));
	RootComponent = Box;
	Ticker = PCIP.CreateDefaultSubobject<UTestTickingComponent>(this, TEXT("Ticker"));
}

void ATestBoxActor::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	// Score is sent only to the connection that owns the actor.
	DOREPLIFETIME_CONDITION(ATestBoxActor, Score, COND_OwnerOnly);
}

void ATestBoxActor::ReceiveHit(UPrimitiveComponent* MyComp, AActor* Other, UPrimitiveComponent* OtherComp, bool bSelfMoved,
                               FVector HitLocation, FVector HitNormal, FVector NormalImpulse, const FHitResult& Hit)
{
	Super::ReceiveHit(MyComp, Other, OtherComp, bSelfMoved, HitLocation, HitNormal, NormalImpulse, Hit);
	Hits.Add(FHitRecord{Other, HitNormal, NormalImpulse});
}

ATestTriggerActor::ATestTriggerActor(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP)
{
	USceneComponent* SceneComp = PCIP.CreateDefaultSubobject<USceneComponent>(this, TEXT("SceneComp"));
	RootComponent = SceneComp;
	Trigger = PCIP.CreateDefaultSubobject<UBoxComponent>(this, TEXT("TriggerComp"));
	// A thin, wide gate of 100 by 2000 by 400 units. Raised by its half height of 200, it reaches
	// from the root's own height to 400 above it.
	Trigger->BoxExtent = FVector(50.0f, 1000.0f, 200.0f);
	Trigger->RelativeLocation = FVector(0.0f, 0.0f, 200.0f);
	Trigger->SetCollisionObjectType(ECC_GameTraceChannel1);
	Trigger->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	// Must come before the single overlap response below, which it would otherwise wipe out.
	Trigger->SetCollisionResponseToAllChannels(ECR_Ignore);
	Trigger->SetCollisionResponseToChannel(ECC_Vehicle, ECR_Overlap);
	Trigger->AttachParent = SceneComp;
	// Dynamic delegates find their target by function name, which is why the handler has to be a
	// UFUNCTION.
	Trigger->OnComponentBeginOverlap.AddDynamic(this, &ATestTriggerActor::OnTriggerBeginOverlap);
}

void ATestTriggerActor::OnTriggerBeginOverlap(AActor*, UPrimitiveComponent*, int32, bool, const FHitResult&)
{
	// Counts overlaps reported by the component, apart from the actor-level ones kept in
	// BeginOverlaps.
	++NumComponentBeginOverlaps;
}

UTestTimerTarget::UTestTimerTarget(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}

void UTestTimerTarget::Count()
{
	++NumCalls;
}

// Counts its own call, then sets a timer for Count and not for itself, so the chain ends after one
// more call. With RearmOn null it behaves like Count.
void UTestTimerTarget::CountAndRearm()
{
	++NumCalls;
	if (RearmOn != nullptr)
	{
		RearmOn->SetTimer(this, &UTestTimerTarget::Count, 0.001f);
	}
}
