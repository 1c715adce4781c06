#pragma once

#include "UObject/UObjectBase.h"

// Flag, name and class queries every object offers.
class COREUOBJECT_API UObjectBaseUtility : public UObjectBase
{
protected:
	UObjectBaseUtility() = default;
	UObjectBaseUtility(UClass* InClass, EObjectFlags InFlags) : UObjectBase(InClass, InFlags) {}

public:
	void SetFlags(EObjectFlags NewFlags) { ObjectFlags |= NewFlags; }
	void ClearFlags(EObjectFlags FlagsToClear) { ObjectFlags &= ~FlagsToClear; }
	bool HasAnyFlags(EObjectFlags FlagsToCheck) const { return (ObjectFlags & FlagsToCheck) != 0; }
	bool HasAllFlags(EObjectFlags FlagsToCheck) const { return (ObjectFlags & FlagsToCheck) == FlagsToCheck; }
	EObjectFlags GetFlags() const { return ObjectFlags; }
	EObjectFlags GetMaskedFlags(EObjectFlags Mask = RF_AllFlags) const { return ObjectFlags & Mask; }

	// A pending-kill object reads null through weak pointers and is collected at the next garbage collection
	// even while referenced; reflected references to it are cleared then.
	void MarkPendingKill();
	bool IsPendingKill() const { return HasAnyFlags(RF_PendingKill); }
	// Objects in the root set are never collected.
	void AddToRoot() { SetFlags(RF_RootSet); }
	void RemoveFromRoot() { ClearFlags(RF_RootSet); }
	bool IsRooted() const { return HasAnyFlags(RF_RootSet); }

	FString GetName() const { return GetFName().ToString(); }
	// "/Script/Dunekart.DunekartMode", "/Game/Maps/Entry.Entry:PersistentLevel.Actor_1" (':' after the first
	// object below a package). Stops before StopOuter when it is in the chain.
	FString GetPathName(const UObject* StopOuter = nullptr) const;
	// "ClassName PathName".
	FString GetFullName(const UObject* StopOuter = nullptr) const;
	UPackage* GetOutermost() const;

	// True when this object's class is SomeBase or derives from it.
	bool IsA(const UClass* SomeBase) const;
	template <typename T>
	bool IsA() const
	{
		return IsA(T::StaticClass());
	}
	// True for class default objects, archetypes and everything inside them.
	bool IsTemplate(EObjectFlags TemplateTypes = RF_ArchetypeObject | RF_ClassDefaultObject) const;
	// True when SomeOuter is in this object's outer chain.
	bool IsIn(const UObject* SomeOuter) const;

	UObject* GetTypedOuter(UClass* Target) const;
	template <typename T>
	T* GetTypedOuter() const
	{
		return (T*)GetTypedOuter(T::StaticClass());
	}
};
