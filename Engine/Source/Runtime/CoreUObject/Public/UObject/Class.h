#pragma once

#include "UObject/Enum.h"
#include "UObject/Function.h"
#include "UObject/ScriptStruct.h"
#include "UObject/Struct.h"

// A native function registered under a name, found by UFunction::Bind.
struct FNativeFunctionLookup
{
	FName Name;
	Native Pointer;
};

// One replicated property element: Property at static-array Index.
struct FRepRecord
{
	UProperty* Property;
	int32 Index;
};

namespace EIncludeSuperFlag
{
enum Type
{
	ExcludeSuper,
	IncludeSuper,
};
}

// The reflected form of a UCLASS. Made at static start-up by its accessor (StaticClass), completed with properties
// and functions by ProcessNewlyLoadedUObjects. Class objects live as long as the process.
class COREUOBJECT_API UClass : public UStruct
{
	DECLARE_CLASS(UClass, UStruct, CLASS_Native | CLASS_Intrinsic, 0, CoreUObject, COREUOBJECT_API)

public:
	typedef void (*ClassConstructorType)(const FPostConstructInitializeProperties&);
	typedef void (*ClassAddReferencedObjectsType)(UObject*, FReferenceCollector&);

	UClass(const FPostConstructInitializeProperties& PCIP);
	UClass(EStaticConstructor, uint32 InSize, EClassFlags InClassFlags, uint64 InClassCastFlags, const TCHAR* InClassConfigName,
	       EObjectFlags InFlags, ClassConstructorType InClassConstructor, ClassAddReferencedObjectsType InClassAddReferencedObjects);

	UClass* GetSuperClass() const { return (UClass*)GetSuperStruct(); }
	bool HasAnyClassFlags(EClassFlags FlagsToCheck) const { return (ClassFlags & FlagsToCheck) != 0; }
	bool HasAllClassFlags(EClassFlags FlagsToCheck) const { return (ClassFlags & FlagsToCheck) == FlagsToCheck; }
	template <class T>
	bool IsChildOf() const
	{
		return UStruct::IsChildOf(T::StaticClass());
	}
	using UStruct::IsChildOf;

	// The class default object, made on first request (the base's first): the object every new object of the class
	// starts as. Config classes load their config into it.
	UObject* GetDefaultObject(bool bCreateIfNeeded = true);
	template <class T>
	T* GetDefaultObject()
	{
		return (T*)GetDefaultObject();
	}
	FName GetDefaultObjectName() const;

	void AddFunctionToFunctionMap(UFunction* NewFunction);
	UFunction* FindFunctionByName(FName InName, EIncludeSuperFlag::Type IncludeSuper = EIncludeSuperFlag::IncludeSuper) const;
	void AddNativeFunction(const ANSICHAR* InName, Native InPointer);
	Native FindNativeFunction(FName InName) const;

	// Replication indices (UProperty::RepIndex, base class first) and instanced-reference flags are set up here.
	virtual void Link(bool bRelinkExistingProperties) override;

	// The config file of this class's config name ("Game" -> the game's config file).
	FString GetConfigName() const;

	void CallAddReferencedObjects(UObject* Object, FReferenceCollector& Collector) { ClassAddReferencedObjects(Object, Collector); }
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

	ClassConstructorType ClassConstructor = nullptr;
	ClassAddReferencedObjectsType ClassAddReferencedObjects = nullptr;
	int32 ClassUnique = 0;
	EClassFlags ClassFlags = CLASS_None;
	uint64 ClassCastFlags = 0;
	UClass* ClassWithin = nullptr;
	FName ClassConfigName;
	TArray<FRepRecord> ClassReps;
	UObject* ClassDefaultObject = nullptr;

private:
	UObject* CreateDefaultObject();

	TMap<FName, UFunction*> FuncMap;
	TArray<FNativeFunctionLookup> NativeFunctionLookupTable;
};
