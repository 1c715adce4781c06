#pragma once

#include "UObject/Class.h"

// What generated code calls at static start-up. Nothing here runs user code; the queued functions run in
// ProcessNewlyLoadedUObjects.

// Makes a class object: size, flags, config name, in-place constructor and collector of the class, linked to its base
// and within class, registered (now or when the object system starts) as PackageName.Name. RegisterNativeFunc then
// registers the class's native functions.
COREUOBJECT_API void GetPrivateStaticClassBody(const TCHAR* PackageName, const TCHAR* Name, UClass*& ReturnClass,
                                               void (*RegisterNativeFunc)(), uint32 InSize, EClassFlags InClassFlags,
                                               uint64 InClassCastFlags, const TCHAR* InConfigName,
                                               UClass::ClassConstructorType InClassConstructor,
                                               UClass::ClassAddReferencedObjectsType InClassAddReferencedObjects,
                                               UClass* (*InSuperClassFn)(), UClass* (*InWithinClassFn)());

// Queue the full construction of a class, struct or enum.
COREUOBJECT_API void UObjectCompiledInDefer(UClass* (*InRegister)(), const TCHAR* Name);
COREUOBJECT_API void UObjectCompiledInDeferStruct(UScriptStruct* (*InRegister)(), const TCHAR* PackageName);
COREUOBJECT_API void UObjectCompiledInDeferEnum(UEnum* (*InRegister)(), const TCHAR* PackageName);

// Defines the accessor and construct functions of a class declared by hand in CoreUObject.
#define IMPLEMENT_INTRINSIC_CLASS(TClass)                                                                                                  \
	IMPLEMENT_CLASS(TClass, nullptr)                                                                                                       \
	void TClass::StaticRegisterNatives##TClass() {}                                                                                        \
	UClass* Z_Construct_UClass_##TClass##_NoRegister()                                                                                     \
	{                                                                                                                                      \
		return TClass::StaticClass();                                                                                                      \
	}                                                                                                                                      \
	UClass* Z_Construct_UClass_##TClass()                                                                                                  \
	{                                                                                                                                      \
		UClass* Class = TClass::StaticClass();                                                                                             \
		UObjectForceRegistration(Class);                                                                                                   \
		return Class;                                                                                                                      \
	}
