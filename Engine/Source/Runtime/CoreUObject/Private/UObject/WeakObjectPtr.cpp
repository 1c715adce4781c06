/*
 * Refers to an object by slot and serial number, so that a reference to a destroyed object reads
 * as null.
 */
#include "UObject/WeakObjectPtr.h"

#include "UObject/Object.h"
#include "UObjectArray.h"

FWeakObjectPtr& FWeakObjectPtr::operator=(const UObject* Object)
{
	if (Object && Object->GetUniqueID() != INDEX_NONE)
	{
		ObjectIndex = Object->GetUniqueID();
		ObjectSerialNumber = FUObjectArray::Get().GetSerialNumber(ObjectIndex);
	}
	else
	{
		Reset();
	}
	return *this;
}

UObject* FWeakObjectPtr::Get(bool bEvenIfPendingKill) const
{
	// If an object with serial 12 is destroyed and its slot reused with serial 40, the numbers
	// differ. Zero is tested separately because empty slots report 0 too.
	if (ObjectSerialNumber == 0 || FUObjectArray::Get().GetSerialNumber(ObjectIndex) != ObjectSerialNumber)
	{
		return nullptr;
	}
	UObject* Object = static_cast<UObject*>(FUObjectArray::Get().GetObject(ObjectIndex));
	if (!Object || Object->HasAnyFlags(RF_Unreachable | RF_BeginDestroyed) || (!bEvenIfPendingKill && Object->IsPendingKill()))
	{
		return nullptr;
	}
	return Object;
}

std::function<bool()> MakeWeakObjectAliveCheck(const UObject* Object)
{
	const FWeakObjectPtr Weak(Object);
	return [Weak]() { return Weak.IsValid(); };
}
