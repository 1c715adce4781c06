#pragma once

#include "UObject/Class.h"
#include "UObject/Package.h"

// Creating, finding and loading objects, and running the object system. The object system runs on the game thread
// only.

// Passed as outer to look in every package.
#define ANY_PACKAGE ((UPackage*)-1)

enum ELoadFlags
{
	LOAD_None = 0x00000000,
	LOAD_NoWarn = 0x00002000, // a missing object is not logged
	LOAD_Quiet = 0x00004000,
};

// Makes a new object of Class in InOuter (the transient package when null). A None name gives a unique
// "<ClassName>_<N>". Fatal for an abstract class or an outer outside the class's Within class.
COREUOBJECT_API UObject* StaticConstructObject(UClass* Class, UObject* InOuter = (UObject*)GetTransientPackage(), FName Name = NAME_None,
                                               EObjectFlags SetFlags = RF_NoFlags, UObject* Template = nullptr,
                                               bool bCopyTransientsFromClassDefaults = false);

template <class T>
T* NewObject(UObject* Outer = (UObject*)GetTransientPackage(), UClass* Class = nullptr, FName Name = NAME_None,
             EObjectFlags Flags = RF_NoFlags, UObject* Template = nullptr)
{
	if (!Class)
	{
		Class = T::StaticClass();
	}
	checkf(Class->IsChildOf(T::StaticClass()), TEXT("NewObject: %s is not a %s"), *Class->GetName(), *T::StaticClass()->GetName());
	return (T*)StaticConstructObject(Class, Outer, Name, Flags, Template);
}

template <class T>
T* ConstructObject(UClass* Class, UObject* Outer = (UObject*)GetTransientPackage(), FName Name = NAME_None,
                   EObjectFlags SetFlags = RF_NoFlags, UObject* Template = nullptr)
{
	return NewObject<T>(Outer, Class, Name, SetFlags, Template);
}

// The package of that name ("/Game/Maps/Entry"), made when missing.
COREUOBJECT_API UPackage* CreatePackage(UObject* InOuter, const TCHAR* PackageName);

// Finds an object by name in InOuter, or by path ("/Script/Dunekart.DunekartMode") with a null outer, or by
// name in any package with ANY_PACKAGE. Objects being destroyed are not found.
COREUOBJECT_API UObject* StaticFindObject(UClass* Class, UObject* InOuter, const TCHAR* Name, bool ExactClass = false);
COREUOBJECT_API UObject* StaticFindObjectFast(UClass* Class, UObject* InOuter, FName InName, bool ExactClass = false,
                                              bool AnyPackage = false, EObjectFlags ExclusiveFlags = RF_NoFlags);

template <class T>
T* FindObject(UObject* Outer, const TCHAR* Name, bool ExactClass = false)
{
	return (T*)StaticFindObject(T::StaticClass(), Outer, Name, ExactClass);
}
template <class T>
T* FindObjectChecked(UObject* Outer, const TCHAR* Name, bool ExactClass = false)
{
	T* Result = FindObject<T>(Outer, Name, ExactClass);
	checkf(Result, TEXT("Failed to find object '%s %s'"), *T::StaticClass()->GetName(), Name);
	return Result;
}
template <class T>
T* FindObjectFast(UObject* Outer, FName Name, bool ExactClass = false, bool AnyPackage = false)
{
	return (T*)StaticFindObjectFast(T::StaticClass(), Outer, Name, ExactClass, AnyPackage);
}

// Finds the object, or asks the registered asset loader for "/Game/..." paths. Accepts "Class'/Game/Path.Name'",
// "/Game/Path.Name" and "/Game/Path/Name" (object named after the package). Null, with a warning unless
// LOAD_NoWarn, when it cannot be found or is not a Class.
COREUOBJECT_API UObject* StaticLoadObject(UClass* Class, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename = nullptr,
                                          uint32 LoadFlags = LOAD_None, void* Sandbox = nullptr);
// A class that is BaseClass or derives from it.
COREUOBJECT_API UClass* StaticLoadClass(UClass* BaseClass, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename = nullptr,
                                        uint32 LoadFlags = LOAD_None, void* Sandbox = nullptr);

template <class T>
T* LoadObject(UObject* Outer, const TCHAR* Name, const TCHAR* Filename = nullptr, uint32 LoadFlags = LOAD_None, void* Sandbox = nullptr)
{
	return (T*)StaticLoadObject(T::StaticClass(), Outer, Name, Filename, LoadFlags, Sandbox);
}
template <class T>
UClass* LoadClass(UObject* Outer, const TCHAR* Name, const TCHAR* Filename = nullptr, uint32 LoadFlags = LOAD_None, void* Sandbox = nullptr)
{
	return StaticLoadClass(T::StaticClass(), Outer, Name, Filename, LoadFlags, Sandbox);
}

template <class T>
const T* GetDefault()
{
	return (const T*)T::StaticClass()->GetDefaultObject();
}
template <class T>
const T* GetDefault(UClass* Class)
{
	check(Class->IsChildOf(T::StaticClass()));
	return (const T*)Class->GetDefaultObject();
}
template <class T>
T* GetMutableDefault()
{
	return (T*)T::StaticClass()->GetDefaultObject();
}
template <class T>
T* GetMutableDefault(UClass* Class)
{
	check(Class->IsChildOf(T::StaticClass()));
	return (T*)Class->GetDefaultObject();
}

// Runs the compiled-in registrations queued at static start-up: class objects, enums, structs, then the full
// construction of each class. The engine calls it at start; calling it again processes what was queued since.
COREUOBJECT_API void ProcessNewlyLoadedUObjects();

// Destroys every object that neither the root set, FGCObject holders, class objects, default objects and compiled-in
// types, nor objects reachable from them reach. An object reaches its class, its outer, its default subobjects
// (unless pending kill), what its reflected object properties hold (also in arrays, static arrays and structs) and
// what its class's AddReferencedObjects reports; other C++ pointers do not count. Objects with any of KeepFlags
// are kept too. Weak pointers to destroyed objects read null afterwards.
COREUOBJECT_API void CollectGarbage(EObjectFlags KeepFlags = RF_NoFlags, bool bPerformFullPurge = true);
// Number of live objects.
COREUOBJECT_API int32 GetNumObjects();
