#pragma once

// Reflected types declared the way game and engine code declares them; the header tool generates their registration
// into the package "/Script/CoreUObjectTests".

#include "CoreUObject.h"

#include "ReflectionTestTypes.generated.h"

UENUM()
namespace ETestSurface
{
enum Type
{
	Unknown,
	Asphalt,
	Dirt = 5,
	Water,
};
}

UENUM()
enum class ETestRaceMode : uint8
{
	Idle,
	Racing,
	Finished,
};

UENUM()
enum ETestLegacyRole
{
	ROLE_None,
	ROLE_Simulated,
	ROLE_Authority,
};

USTRUCT()
struct FTestKeyBinding
{
	GENERATED_USTRUCT_BODY()

	UPROPERTY()
	FName ActionName;

	UPROPERTY()
	float Scale;

	UPROPERTY()
	FText DisplayName;

	UPROPERTY()
	FString Note;

	UPROPERTY()
	TEnumAsByte<ETestSurface::Type> Surface;

	FTestKeyBinding() : Scale(1.0f), Surface(ETestSurface::Unknown) {}
};

USTRUCT()
struct FTestHolder
{
	GENERATED_USTRUCT_BODY()

	UPROPERTY()
	UObject* Held;

	FTestHolder() : Held(nullptr) {}
};

// Made as a default subobject of the vehicle; instanced by default like a component.
UCLASS(DefaultToInstanced)
class UTestPart : public UObject
{
	GENERATED_UCLASS_BODY()

public:
	UPROPERTY()
	int32 Strength;
};

UCLASS()
class UTestStrongPart : public UTestPart
{
	GENERATED_UCLASS_BODY()
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FTestScoreChanged, int32, NewScore);
DECLARE_DYNAMIC_DELEGATE_RetVal_TwoParams(int32, FTestLapScorer, int32, Lap, const FString&, Driver);

UCLASS(config = Game)
class UTestVehicle : public UObject
{
	GENERATED_UCLASS_BODY()

public:
	UPROPERTY(config)
	float MouseSensitivity;

	UPROPERTY(config)
	bool bInvertedMouse;

	UPROPERTY(config)
	TArray<FTestKeyBinding> Bindings;

	UPROPERTY(VisibleDefaultsOnly, BlueprintReadOnly, ReplicatedUsing = OnRep_Dying)
	uint32 bIsDying : 1;

	UPROPERTY(Transient)
	uint32 bHandbrake : 1;

	UPROPERTY(Transient, Replicated)
	int32 NumRacers;

	UPROPERTY()
	UObject* Held;

	UPROPERTY()
	TArray<UObject*> HeldList;

	UPROPERTY(Transient)
	UObject* HeldSlots[2];

	UPROPERTY()
	FTestHolder Holder;

	UPROPERTY(VisibleDefaultsOnly)
	UTestPart* Part;

	UPROPERTY(VisibleDefaultsOnly)
	TSubobjectPtr<UTestPart> SparePart;

	UPROPERTY(EditDefaultsOnly, Category = Parts)
	TSubclassOf<class UTestPart> PartClass;

	UPROPERTY()
	TWeakObjectPtr<UObject> Watched;

	UPROPERTY(BlueprintAssignable)
	FTestScoreChanged OnScoreChanged;

	UPROPERTY()
	FTestLapScorer LapScorer;

	UPROPERTY()
	ETestRaceMode Mode;

	UPROPERTY()
	TEnumAsByte<ETestSurface::Type> Surface;

	UFUNCTION(BlueprintCallable, Category = Test)
	int32 AddNumbers(int32 A, int32 B);

	UFUNCTION(BlueprintPure, Category = Test)
	float GetSensitivity() const;

	UFUNCTION(BlueprintCallable, Category = Test, meta = (HidePin = "WorldContextObject", DefaultToSelf = "WorldContextObject"))
	static FString DescribeObject(UObject* WorldContextObject, const FString& Prefix);

	UFUNCTION(BlueprintCallable, Category = Test)
	void SetHandbrake(bool bOn);

	UFUNCTION(BlueprintImplementableEvent)
	void CrossFinishLine();

	UFUNCTION(BlueprintImplementableEvent)
	int32 GetScoreValue() const;

	UFUNCTION(reliable, server, WithValidation)
	void ServerSetRacers(int32 NewRacers);

	UFUNCTION()
	void OnRep_Dying();

	UFUNCTION()
	void ReceiveScore(int32 NewScore);

	UFUNCTION()
	int32 ScoreLap(int32 Lap, const FString& Driver);

	UFUNCTION(BlueprintNativeEvent)
	int32 GetLapCount();

	UFUNCTION(reliable, client)
	void ClientShowMessage(const FString& Message);

	virtual void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

	// Not reflected: what the tests observe.
	int32 LastScoreReceived = 0;
	int32 ImplementationCalls = 0;
};

// Stands in for a networked object: calls of networked functions go to the remote side instead of running here.
UCLASS()
class UTestRemoteVehicle : public UTestVehicle
{
	GENERATED_UCLASS_BODY()

public:
	virtual int32 GetFunctionCallspace(UFunction* Function, void* Parameters, FFrame* Stack) override;
	virtual bool CallRemoteFunction(UFunction* Function, void* Parms, FOutParmRec* OutParms, FFrame* Stack) override;

	TArray<FString> SentCalls;
};

// A script subclass: implements an event and makes its part a stronger one.
UCLASS()
class UTestScriptVehicle : public UTestVehicle
{
	GENERATED_UCLASS_BODY()

public:
	UFUNCTION()
	int32 GetScoreValue() const;
};

UCLASS(abstract, transient, notplaceable)
class UTestAbstractBase : public UObject
{
	GENERATED_UCLASS_BODY()
};

UCLASS(placeable)
class UTestPlaceable : public UTestAbstractBase
{
	GENERATED_UCLASS_BODY()
};

// Lives only inside a vehicle.
UCLASS(Within = TestVehicle)
class UTestWithinVehicle : public UObject
{
	GENERATED_UCLASS_BODY()
};

// Keeps an object alive through its class's collector hook instead of a reflected property.
UCLASS()
class UTestReferencer : public UObject
{
	GENERATED_UCLASS_BODY()

public:
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

	UObject* Hidden = nullptr;
};
