#pragma once

#include "UObject/ObjectBase.h"

// The low-level part of every object: its flags, its slot in the object table, its class, name and outer.
// Objects are allocated by the object system (StaticAllocateObject) and never with the global new.
class COREUOBJECT_API UObjectBase
{
	friend class FUObjectArray;
	friend struct FObjectRegistration;

protected:
	// Takes class, outer, name, flags and table slot from the allocation that made this object's memory.
	UObjectBase();
	// For class objects made before the object system can register them (see Register).
	UObjectBase(UClass* InClass, EObjectFlags InFlags);

public:
	virtual ~UObjectBase();
	UObjectBase(const UObjectBase&) = delete;

	UClass* GetClass() const { return ClassPrivate; }
	UObject* GetOuter() const { return OuterPrivate; }
	FName GetFName() const { return NamePrivate; }
	// Slot in the object table; reused after the object is destroyed (weak pointers also compare a serial number).
	int32 GetUniqueID() const { return InternalIndex; }

	// Queues a class object made at static start-up for registration under PackageName.Name.
	void Register(const TCHAR* PackageName, const TCHAR* Name);
	// Completes a queued registration: sets class, package outer and name, and enters the object in the table.
	void DeferredRegister(UClass* UClassStaticClass, const TCHAR* PackageName, const TCHAR* Name);
	// Changes name and outer without any checks; the lookup table follows.
	void LowLevelRename(FName NewName, UObject* NewOuter = nullptr);

protected:
	EObjectFlags ObjectFlags;
	int32 InternalIndex;
	UClass* ClassPrivate;
	FName NamePrivate;
	UObject* OuterPrivate;

	friend class UObjectBaseUtility;
};

// Registers every class object queued so far (done by ProcessNewlyLoadedUObjects).
COREUOBJECT_API void UObjectProcessRegistrants();
// Registers this class object now if it is still queued.
COREUOBJECT_API void UObjectForceRegistration(UObjectBase* Object);
