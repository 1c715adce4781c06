/*
 * Supplies the bodies behind the reflected test types: constructors that set known defaults, small
 * functions whose results are easy to check, and overrides that record what reached them.
 * Networked functions are written as _Implementation and _Validate bodies, while callers use the
 * plain name and generated code routes the call. ImplementationCalls and LastScoreReceived are the
 * shared trace that shows whether such a body ran.
 */
#include "ReflectionTestTypes.h"

UTestPart::UTestPart(const FPostConstructInitializeProperties& PCIP) : Super(PCIP)
{
	Strength = 1;
}

UTestStrongPart::UTestStrongPart(const FPostConstructInitializeProperties& PCIP) : Super(PCIP)
{
	Strength = 10;
}

UTestVehicle::UTestVehicle(const FPostConstructInitializeProperties& PCIP) : Super(PCIP)
{
	MouseSensitivity = 1.0f;
	bInvertedMouse = false;
	bIsDying = false;
	bHandbrake = false;
	NumRacers = 0;
	Held = nullptr;
	HeldSlots[0] = nullptr;
	HeldSlots[1] = nullptr;
	Mode = ETestRaceMode::Idle;
	Surface = ETestSurface::Unknown;
	// UTestScriptVehicle replaces the class of this subobject by the name "Part0", so the two
	// names must stay equal.
	Part = PCIP.CreateDefaultSubobject<UTestPart>(this, TEXT("Part0"));
	SparePart = PCIP.CreateDefaultSubobject<UTestPart>(this, TEXT("SparePart0"));
}

int32 UTestVehicle::AddNumbers(int32 A, int32 B)
{
	return A + B;
}

float UTestVehicle::GetSensitivity() const
{
	return MouseSensitivity;
}

FString UTestVehicle::DescribeObject(UObject* WorldContextObject, const FString& Prefix)
{
	return Prefix + (WorldContextObject ? WorldContextObject->GetName() : FString(TEXT("None")));
}

void UTestVehicle::SetHandbrake(bool bOn)
{
	bHandbrake = bOn;
}

bool UTestVehicle::ServerSetRacers_Validate(int32 NewRacers)
{
	return NewRacers >= 0;
}

void UTestVehicle::ServerSetRacers_Implementation(int32 NewRacers)
{
	++ImplementationCalls;
	NumRacers = NewRacers;
}

void UTestVehicle::OnRep_Dying()
{
	++ImplementationCalls;
}

void UTestVehicle::ReceiveScore(int32 NewScore)
{
	LastScoreReceived = NewScore;
}

int32 UTestVehicle::ScoreLap(int32 Lap, const FString& Driver)
{
	// Both arguments show in the result: lap 2 with driver "Ann" gives 2 * 10 + 3 = 23.
	return Lap * 10 + Driver.Len();
}

int32 UTestVehicle::GetLapCount_Implementation()
{
	return 3;
}

void UTestVehicle::ClientShowMessage_Implementation(const FString& Message)
{
	++ImplementationCalls;
	LastScoreReceived = Message.Len();
}

void UTestVehicle::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(UTestVehicle, bIsDying);
	// The registration test expects these entries in this order, with the owner-only condition on
	// the second.
	DOREPLIFETIME_CONDITION(UTestVehicle, NumRacers, COND_OwnerOnly);
}

UTestRemoteVehicle::UTestRemoteVehicle(const FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}

int32 UTestRemoteVehicle::GetFunctionCallspace(UFunction*, void*, FFrame*)
{
	return FunctionCallspace::Remote;
}

bool UTestRemoteVehicle::CallRemoteFunction(UFunction* Function, void* Parms, FOutParmRec*, FFrame*)
{
	// Only the first parameter is written out, so ServerSetRacers(4) is recorded as
	// "ServerSetRacers 4" and a function without parameters as its bare name.
	UProperty* First = Function->PropertyLink;
	FString Text = Function->GetName();
	if (First)
	{
		Text += TEXT(" ");
		First->ExportText_InContainer(0, Text, Parms, nullptr, this, PPF_None);
	}
	SentCalls.Add(Text);
	return true;
}

// The class must be replaced in the initializer handed to Super, because the base constructor
// creates Part0 before this body runs.
UTestScriptVehicle::UTestScriptVehicle(const FPostConstructInitializeProperties& PCIP)
    : Super(PCIP.SetDefaultSubobjectClass<UTestStrongPart>(TEXT("Part0")))
{
}

int32 UTestScriptVehicle::GetScoreValue() const
{
	return NumRacers * 100;
}

UTestAbstractBase::UTestAbstractBase(const FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}

UTestPlaceable::UTestPlaceable(const FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}

UTestWithinVehicle::UTestWithinVehicle(const FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}

UTestReferencer::UTestReferencer(const FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}

void UTestReferencer::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	// Hidden is not a UPROPERTY, so without this call the garbage collector would not see the
	// reference.
	Collector.AddReferencedObject(static_cast<UTestReferencer*>(InThis)->Hidden, InThis);
	Super::AddReferencedObjects(InThis, Collector);
}
