#include "UObject/PostConstructInitializeProperties.h"

#include "ObjectInternals.h"
#include "UObject/Class.h"
#include "UObject/Property.h"
#include "UObject/UObjectGlobals.h"

FPostConstructInitializeProperties::FPostConstructInitializeProperties()
    : Obj(nullptr), ObjectArchetype(nullptr), bCopyTransientsFromClassDefaults(false), bShouldInitializePropsFromArchetype(false)
{
}

FPostConstructInitializeProperties::FPostConstructInitializeProperties(UObject* InObj, UObject* InObjectArchetype,
                                                                       bool bInCopyTransientsFromClassDefaults,
                                                                       bool bInShouldInitializeProps)
    : Obj(InObj), ObjectArchetype(InObjectArchetype), bCopyTransientsFromClassDefaults(bInCopyTransientsFromClassDefaults),
      bShouldInitializePropsFromArchetype(bInShouldInitializeProps)
{
	if (Obj)
	{
		PushConstructingObject(Obj);
	}
}

FPostConstructInitializeProperties::~FPostConstructInitializeProperties()
{
	if (Obj)
	{
		PopConstructingObject();
		PostConstructInit();
	}
}

UClass* FPostConstructInitializeProperties::GetClass() const
{
	return Obj ? Obj->GetClass() : nullptr;
}

void FPostConstructInitializeProperties::PostConstructInit()
{
	UClass* Class = Obj->GetClass();
	// A new object is what its constructor made; an explicit template (not the default object) is copied over it.
	if (bShouldInitializePropsFromArchetype && ObjectArchetype && !ObjectArchetype->HasAnyFlags(RF_ClassDefaultObject))
	{
		check(ObjectArchetype->IsA(Class));
		for (UProperty* Property = Class->PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			const bool bSkipTransient = Property->HasAnyPropertyFlags(CPF_Transient) && !bCopyTransientsFromClassDefaults;
			if (!bSkipTransient && !Property->HasAnyPropertyFlags(CPF_InstancedReference))
			{
				Property->CopyCompleteValue_InContainer(Obj, ObjectArchetype);
			}
		}
	}
	if (Class->HasAnyClassFlags(CLASS_Config))
	{
		Obj->LoadConfig();
	}
	Obj->PostInitProperties();
}

const FPostConstructInitializeProperties& FPostConstructInitializeProperties::SetDefaultSubobjectClass(FName SubobjectName,
                                                                                                       UClass* Class) const
{
	check(Class);
	for (FSubobjectOverride& Override : SubobjectOverrides)
	{
		if (Override.Name == SubobjectName)
		{
			// The most derived constructor runs first, so its choice stands.
			return *this;
		}
	}
	SubobjectOverrides.Add(FSubobjectOverride{SubobjectName, Class});
	return *this;
}

const FPostConstructInitializeProperties& FPostConstructInitializeProperties::DoNotCreateDefaultSubobject(FName SubobjectName) const
{
	for (const FSubobjectOverride& Override : SubobjectOverrides)
	{
		if (Override.Name == SubobjectName)
		{
			return *this;
		}
	}
	SubobjectOverrides.Add(FSubobjectOverride{SubobjectName, nullptr});
	return *this;
}

UObject* FPostConstructInitializeProperties::CreateDefaultSubobject(UObject* Outer, FName SubobjectName, UClass* ReturnType,
                                                                    UClass* ClassToCreateByDefault, bool bIsRequired, bool bIsAbstract,
                                                                    bool bIsTransient) const
{
	checkf(Obj, TEXT("CreateDefaultSubobject %s outside of a constructor"), *SubobjectName.ToString());
	check(Outer);
	UClass* Class = ClassToCreateByDefault;
	for (const FSubobjectOverride& Override : SubobjectOverrides)
	{
		if (Override.Name == SubobjectName)
		{
			if (!Override.Class)
			{
				checkf(!bIsRequired, TEXT("Default subobject %s of %s is required and cannot be left out"), *SubobjectName.ToString(),
				       *Obj->GetClass()->GetName());
				return nullptr;
			}
			Class = Override.Class;
		}
	}
	checkf(Class->IsChildOf(ReturnType), TEXT("Default subobject %s: class %s is not a %s"), *SubobjectName.ToString(), *Class->GetName(),
	       *ReturnType->GetName());
	if (Class->HasAnyClassFlags(CLASS_Abstract))
	{
		checkf(bIsAbstract, TEXT("Default subobject %s has the abstract class %s"), *SubobjectName.ToString(), *Class->GetName());
		return nullptr;
	}
	EObjectFlags Flags = Outer->GetMaskedFlags(RF_PropagateToSubObjects) | RF_DefaultSubObject;
	if (Outer->IsTemplate())
	{
		Flags |= RF_ArchetypeObject;
	}
	if (bIsTransient)
	{
		Flags |= RF_Transient;
	}
	return StaticConstructObject(Class, Outer, SubobjectName, Flags);
}
