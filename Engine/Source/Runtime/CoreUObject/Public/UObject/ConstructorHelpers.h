#pragma once

#include "Templates/Casts.h"
#include "Templates/SubclassOf.h"
#include "UObject/UObjectGlobals.h"

// Asset lookups for constructors: `static ConstructorHelpers::FObjectFinder<UTexture2D> Tex(TEXT("/Game/UI/Menu/Logo"));`
// A failed lookup logs an error naming the class being constructed and leaves Object null.
namespace ConstructorHelpers
{
COREUOBJECT_API void FailedToFind(const TCHAR* ObjectToFind);
// Drops a leading "Class'" and trailing "'" from a reference.
COREUOBJECT_API FString StripObjectClass(const FString& PathName);

template <class T>
struct FObjectFinder
{
	T* Object = nullptr;

	explicit FObjectFinder(const TCHAR* ObjectToFind)
	{
		const FString PathName = StripObjectClass(FString(ObjectToFind));
		Object = Cast<T>(StaticLoadObject(T::StaticClass(), nullptr, *PathName));
		if (!Object)
		{
			FailedToFind(ObjectToFind);
		}
	}
	bool Succeeded() const { return Object != nullptr; }
};

template <class T>
struct FClassFinder
{
	TSubclassOf<T> Class;

	explicit FClassFinder(const TCHAR* ClassToFind)
	{
		const FString PathName = StripObjectClass(FString(ClassToFind));
		Class = StaticLoadClass(T::StaticClass(), nullptr, *PathName);
		if (!*Class)
		{
			FailedToFind(ClassToFind);
		}
	}
	bool Succeeded() const { return *Class != nullptr; }
};
} // namespace ConstructorHelpers
