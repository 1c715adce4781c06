#include "UObject/Object.h"

#include "ObjectInternals.h"
#include "UObject/Class.h"
#include "UObject/CoreNet.h"
#include "UObject/GCObject.h"
#include "UObject/Stack.h"
#include "UObject/UnrealType.h"

UObject::UObject(const FPostConstructInitializeProperties&) {}

UObject::UObject(EStaticConstructor, EObjectFlags InFlags) : UObjectBaseUtility(nullptr, InFlags) {}

UObject::~UObject() {}

void UObject::AddReferencedObjects(UObject*, FReferenceCollector&) {}

void UObject::PostInitProperties() {}

void UObject::BeginDestroy()
{
	// Destroyed objects are no longer found by name.
	LowLevelRename(NAME_None);
	SetFlags(RF_BeginDestroyed);
}

void UObject::FinishDestroy()
{
	SetFlags(RF_FinishDestroyed);
}

bool UObject::ConditionalBeginDestroy()
{
	if (HasAnyFlags(RF_BeginDestroyed))
	{
		return false;
	}
	BeginDestroy();
	checkf(HasAnyFlags(RF_BeginDestroyed), TEXT("%s failed to route BeginDestroy"), *GetFullName());
	return true;
}

bool UObject::ConditionalFinishDestroy()
{
	if (HasAnyFlags(RF_FinishDestroyed))
	{
		return false;
	}
	FinishDestroy();
	checkf(HasAnyFlags(RF_FinishDestroyed), TEXT("%s failed to route FinishDestroy"), *GetFullName());
	return true;
}

UWorld* UObject::GetWorld() const
{
	return nullptr;
}

void UObject::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>&) const {}

int32 UObject::GetFunctionCallspace(UFunction*, void*, FFrame*)
{
	return FunctionCallspace::Local;
}

bool UObject::CallRemoteFunction(UFunction*, void*, FOutParmRec*, FFrame*)
{
	return false;
}

void UObject::ProcessEvent(UFunction* Function, void* Parms)
{
	check(Function);
	checkf(!Function->GetNativeFunc() || IsA(Function->GetOwnerClass()), TEXT("%s cannot run %s"), *GetFullName(),
	       *Function->GetFullName());
	if (Function->HasAnyFunctionFlags(FUNC_Net))
	{
		const int32 Callspace = GetFunctionCallspace(Function, Parms, nullptr);
		if (Callspace & FunctionCallspace::Remote)
		{
			CallRemoteFunction(Function, Parms, nullptr, nullptr);
		}
		if (!(Callspace & FunctionCallspace::Local))
		{
			return;
		}
	}
	if (!Function->GetNativeFunc())
	{
		// An event that nothing implements: its result stays as the caller set it.
		return;
	}
	FFrame Frame(this, Function, Parms);
	void* ReturnValue = Function->ReturnValueOffset != 0xffff ? (uint8*)Parms + Function->ReturnValueOffset : nullptr;
	Function->Invoke(this, Frame, ReturnValue);
}

UFunction* UObject::FindFunction(FName InName) const
{
	return GetClass()->FindFunctionByName(InName);
}

UFunction* UObject::FindFunctionChecked(FName InName) const
{
	UFunction* Result = FindFunction(InName);
	if (!Result)
	{
		UE_LOG(LogScript, Fatal, TEXT("Failed to find function %s in %s"), *InName.ToString(), *GetFullName());
	}
	return Result;
}

UObject* UObject::GetArchetype() const
{
	return GetClass()->GetDefaultObject();
}
