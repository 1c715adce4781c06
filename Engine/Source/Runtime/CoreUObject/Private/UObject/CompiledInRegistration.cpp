#include "UObject/CompiledInRegistration.h"

#include "ObjectInternals.h"
#include "UObject/UObjectGlobals.h"

#include <cstdlib>
#include <new>
#include <vector>

namespace
{
bool GObjectSystemStarted = false;

template <typename FunctionType>
std::vector<FunctionType>& DeferredQueue()
{
	static std::vector<FunctionType> Queue;
	return Queue;
}

template <typename FunctionType>
bool RunDeferred()
{
	std::vector<FunctionType>& Queue = DeferredQueue<FunctionType>();
	if (Queue.empty())
	{
		return false;
	}
	std::vector<FunctionType> Pending;
	Pending.swap(Queue);
	for (FunctionType Function : Pending)
	{
		Function();
	}
	return true;
}

typedef UClass* (*FClassRegisterFunction)();
typedef UScriptStruct* (*FStructRegisterFunction)();
typedef UEnum* (*FEnumRegisterFunction)();
} // namespace

bool IsObjectSystemStarted()
{
	return GObjectSystemStarted;
}

void UObjectEnsureInitialized()
{
	if (!GObjectSystemStarted)
	{
		ProcessNewlyLoadedUObjects();
	}
}

void GetPrivateStaticClassBody(const TCHAR* PackageName, const TCHAR* Name, UClass*& ReturnClass, void (*RegisterNativeFunc)(),
                               uint32 InSize, EClassFlags InClassFlags, uint64 InClassCastFlags, const TCHAR* InConfigName,
                               UClass::ClassConstructorType InClassConstructor,
                               UClass::ClassAddReferencedObjectsType InClassAddReferencedObjects, UClass* (*InSuperClassFn)(),
                               UClass* (*InWithinClassFn)())
{
	void* Memory = std::calloc(1, sizeof(UClass));
	check(Memory);
	// Assigned before the base class is made, so that a class reaching itself through its base finds itself.
	ReturnClass =
	    ::new (Memory) UClass(EC_StaticConstructor, InSize, InClassFlags, InClassCastFlags, InConfigName,
	                          RF_Public | RF_Standalone | RF_Transient | RF_Native, InClassConstructor, InClassAddReferencedObjects);
	checkf(ReturnClass, TEXT("ReturnClass"));

	UClass* SuperClass = InSuperClassFn();
	if (SuperClass == ReturnClass)
	{
		SuperClass = nullptr;
	}
	ReturnClass->SetSuperStruct(SuperClass);
	if (InWithinClassFn)
	{
		ReturnClass->ClassWithin = InWithinClassFn();
	}
	else
	{
		ReturnClass->ClassWithin = SuperClass ? SuperClass->ClassWithin : ReturnClass;
	}
	ReturnClass->Register(PackageName, Name);
	RegisterNativeFunc();
}

void UObjectCompiledInDefer(UClass* (*InRegister)(), const TCHAR*)
{
	DeferredQueue<FClassRegisterFunction>().push_back(InRegister);
}

void UObjectCompiledInDeferStruct(UScriptStruct* (*InRegister)(), const TCHAR*)
{
	DeferredQueue<FStructRegisterFunction>().push_back(InRegister);
}

void UObjectCompiledInDeferEnum(UEnum* (*InRegister)(), const TCHAR*)
{
	DeferredQueue<FEnumRegisterFunction>().push_back(InRegister);
}

void ProcessNewlyLoadedUObjects()
{
	GObjectSystemStarted = true;
	bool bMore = true;
	while (bMore)
	{
		UObjectProcessRegistrants();
		bMore = RunDeferred<FEnumRegisterFunction>();
		bMore = RunDeferred<FStructRegisterFunction>() || bMore;
		bMore = RunDeferred<FClassRegisterFunction>() || bMore;
	}
}
