#pragma once

#include "UObject/ObjectBase.h"

// Handed to every reflected constructor. It carries the object being built, lets the constructor create its default
// subobjects by name, and lets a derived constructor replace the class of a subobject that a base constructor creates
// (the override travels down with the initialiser: `Super(PCIP.SetDefaultSubobjectClass<UMine>(TEXT("Part")))`).
// When the initialiser of a new object goes out of scope - after the most derived constructor returned - the object
// loads its config (config classes) and gets PostInitProperties.
class COREUOBJECT_API FPostConstructInitializeProperties
{
public:
	// An inert initialiser for compiled-in fields (properties, functions); it finishes nothing.
	FPostConstructInitializeProperties();
	FPostConstructInitializeProperties(UObject* InObj, UObject* InObjectArchetype, bool bInCopyTransientsFromClassDefaults,
	                                   bool bInShouldInitializeProps);
	~FPostConstructInitializeProperties();
	FPostConstructInitializeProperties(const FPostConstructInitializeProperties&) = delete;
	FPostConstructInitializeProperties& operator=(const FPostConstructInitializeProperties&) = delete;

	UObject* GetObj() const { return Obj; }
	UObject* GetArchetype() const { return ObjectArchetype; }
	UClass* GetClass() const;

	// Creates the named subobject of class TReturnType (or the class a derived constructor set for that name),
	// outered to Outer. Fatal when the override is not a TReturnType.
	template <class TReturnType>
	TReturnType* CreateDefaultSubobject(UObject* Outer, FName SubobjectName, bool bTransient = false) const
	{
		UClass* ReturnType = TReturnType::StaticClass();
		return static_cast<TReturnType*>(CreateDefaultSubobject(Outer, SubobjectName, ReturnType, ReturnType, true, false, bTransient));
	}
	template <class TReturnType>
	TReturnType* CreateDefaultSubobject(FName SubobjectName, bool bTransient = false) const
	{
		return CreateDefaultSubobject<TReturnType>(Obj, SubobjectName, bTransient);
	}
	// Like CreateDefaultSubobject, but a derived constructor may have asked for no subobject (returns null).
	template <class TReturnType>
	TReturnType* CreateOptionalDefaultSubobject(UObject* Outer, FName SubobjectName, bool bTransient = false) const
	{
		UClass* ReturnType = TReturnType::StaticClass();
		return static_cast<TReturnType*>(CreateDefaultSubobject(Outer, SubobjectName, ReturnType, ReturnType, false, false, bTransient));
	}
	// For an abstract TReturnType: a derived constructor must set a concrete class, else there is no subobject.
	template <class TReturnType>
	TReturnType* CreateAbstractDefaultSubobject(UObject* Outer, FName SubobjectName, bool bTransient = false) const
	{
		UClass* ReturnType = TReturnType::StaticClass();
		return static_cast<TReturnType*>(CreateDefaultSubobject(Outer, SubobjectName, ReturnType, ReturnType, false, true, bTransient));
	}

	template <class T>
	const FPostConstructInitializeProperties& SetDefaultSubobjectClass(FName SubobjectName) const
	{
		return SetDefaultSubobjectClass(SubobjectName, T::StaticClass());
	}
	const FPostConstructInitializeProperties& SetDefaultSubobjectClass(FName SubobjectName, UClass* Class) const;
	const FPostConstructInitializeProperties& DoNotCreateDefaultSubobject(FName SubobjectName) const;

	UObject* CreateDefaultSubobject(UObject* Outer, FName SubobjectName, UClass* ReturnType, UClass* ClassToCreateByDefault,
	                                bool bIsRequired, bool bIsAbstract, bool bIsTransient) const;

private:
	void PostConstructInit();

	struct FSubobjectOverride
	{
		FName Name;
		UClass* Class; // null: do not create
	};

	UObject* Obj;
	UObject* ObjectArchetype;
	bool bCopyTransientsFromClassDefaults;
	bool bShouldInitializePropsFromArchetype;
	mutable TArray<FSubobjectOverride> SubobjectOverrides;
};

// Runs TClass's constructor on memory the object system allocated. A C++-abstract class is never instantiated.
template <class TClass>
void InternalConstructorFor(const FPostConstructInitializeProperties& X)
{
	if constexpr (std::is_abstract_v<TClass>)
	{
		checkNoEntry();
	}
	else
	{
		new ((EInternal*)X.GetObj()) TClass(X);
	}
}
