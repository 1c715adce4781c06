#pragma once

#include "UObject/CoreNetTypes.h"
#include "UObject/ObjectBase.h"
#include "UObject/PostConstructInitializeProperties.h"
#include "UObject/UObjectBaseUtility.h"
#include "UObject/WeakObjectAliveCheck.h"

class UWorld;

// The base of every reflected class. Objects are made by NewObject/StaticConstructObject (or as default subobjects),
// owned by the object system and destroyed by garbage collection once nothing reaches them.
class COREUOBJECT_API UObject : public UObjectBaseUtility
{
	DECLARE_CLASS(UObject, UObject, CLASS_Native | CLASS_Intrinsic, 0, CoreUObject, COREUOBJECT_API)
	typedef UObject WithinClass;

public:
	UObject(const FPostConstructInitializeProperties& PCIP);
	// For class objects, made before the object system runs.
	UObject(EStaticConstructor, EObjectFlags InFlags);
	virtual ~UObject();

	// Config file of classes that name none.
	static const TCHAR* StaticConfigName() { return TEXT("Engine"); }
	// Reports the references the property system cannot see; a class that declares its own calls Super's.
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

	// After construction (and, for config classes, after LoadConfig).
	virtual void PostInitProperties();
	// Destruction in two steps, both called once by garbage collection before the destructor.
	virtual void BeginDestroy();
	virtual void FinishDestroy();
	bool ConditionalBeginDestroy();
	bool ConditionalFinishDestroy();

	// The world this object lives in; null for objects outside a world.
	virtual UWorld* GetWorld() const;

	// Networking hooks: the replicated properties of this object's class, and where a networked function runs.
	virtual void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const;
	virtual bool IsSupportedForNetworking() const { return false; }
	virtual int32 GetFunctionCallspace(UFunction* Function, void* Parameters, FFrame* Stack);
	// Sends a call to the remote side; true when it was sent.
	virtual bool CallRemoteFunction(UFunction* Function, void* Parms, FOutParmRec* OutParms, FFrame* Stack);

	// Calls a reflected function with its parameter block (laid out as the function's parameters, the return value
	// last). Networked functions ask GetFunctionCallspace first; a function without native code does nothing.
	virtual void ProcessEvent(UFunction* Function, void* Parms);
	UFunction* FindFunction(FName InName) const;
	// Fatal when the function does not exist.
	UFunction* FindFunctionChecked(FName InName) const;

	// Config properties of the class from the class's config file, section "/Script/<Package>.<Class>". A damaged
	// entry is logged and skipped; the property keeps its value.
	void LoadConfig(UClass* ConfigClass = nullptr, const TCHAR* Filename = nullptr);
	// Writes the properties having any of Flags to the class's config file and saves it.
	void SaveConfig(uint64 Flags = CPF_Config, const TCHAR* Filename = nullptr);

	// The class default object of this object's class (the archetype of every new object).
	UObject* GetArchetype() const;
};
