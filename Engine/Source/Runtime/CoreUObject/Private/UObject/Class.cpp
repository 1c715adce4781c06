#include "UObject/Class.h"

#include "ObjectInternals.h"
#include "UObject/GCObject.h"
#include "UObject/ObjectProperty.h"
#include "UObject/UObjectGlobals.h"

UClass::UClass(const FPostConstructInitializeProperties& PCIP) : UStruct(PCIP) {}

UClass::UClass(EStaticConstructor, uint32 InSize, EClassFlags InClassFlags, uint64 InClassCastFlags, const TCHAR* InClassConfigName,
               EObjectFlags InFlags, ClassConstructorType InClassConstructor, ClassAddReferencedObjectsType InClassAddReferencedObjects)
    : UStruct(EC_StaticConstructor, static_cast<int32>(InSize), InFlags), ClassConstructor(InClassConstructor),
      ClassAddReferencedObjects(InClassAddReferencedObjects), ClassFlags(InClassFlags), ClassCastFlags(InClassCastFlags),
      ClassConfigName(InClassConfigName)
{
}

UObject* UClass::GetDefaultObject(bool bCreateIfNeeded)
{
	if (!ClassDefaultObject && bCreateIfNeeded)
	{
		CreateDefaultObject();
	}
	return ClassDefaultObject;
}

UObject* UClass::CreateDefaultObject()
{
	UObjectEnsureInitialized();
	UObjectForceRegistration(this);
	if (UClass* SuperClass = GetSuperClass())
	{
		SuperClass->GetDefaultObject();
	}
	if (!ClassDefaultObject)
	{
		// StaticAllocateObject sets ClassDefaultObject before the constructor runs.
		StaticConstructObject(this, GetOuter(), GetDefaultObjectName(), RF_Public | RF_ClassDefaultObject | RF_ArchetypeObject);
	}
	return ClassDefaultObject;
}

FName UClass::GetDefaultObjectName() const
{
	return FName(*(FString(TEXT("Default__")) + GetName()));
}

void UClass::AddFunctionToFunctionMap(UFunction* NewFunction)
{
	FuncMap.Add(NewFunction->GetFName(), NewFunction);
}

UFunction* UClass::FindFunctionByName(FName InName, EIncludeSuperFlag::Type IncludeSuper) const
{
	for (const UClass* Class = this; Class; Class = IncludeSuper == EIncludeSuperFlag::IncludeSuper ? Class->GetSuperClass() : nullptr)
	{
		if (UFunction* const* Found = Class->FuncMap.Find(InName))
		{
			return *Found;
		}
	}
	return nullptr;
}

void UClass::AddNativeFunction(const ANSICHAR* InName, Native InPointer)
{
	const FName Name(InName);
	for (FNativeFunctionLookup& Lookup : NativeFunctionLookupTable)
	{
		if (Lookup.Name == Name)
		{
			Lookup.Pointer = InPointer;
			return;
		}
	}
	NativeFunctionLookupTable.Add(FNativeFunctionLookup{Name, InPointer});
}

Native UClass::FindNativeFunction(FName InName) const
{
	for (const FNativeFunctionLookup& Lookup : NativeFunctionLookupTable)
	{
		if (Lookup.Name == InName)
		{
			return Lookup.Pointer;
		}
	}
	return nullptr;
}

void UClass::Link(bool bRelinkExistingProperties)
{
	UStruct::Link(bRelinkExistingProperties);
	for (UField* Field = Children; Field; Field = Field->Next)
	{
		if (Field->IsA(UProperty::StaticClass()) && ((UProperty*)Field)->HasAnyPropertyFlags(CPF_InstancedReference))
		{
			ClassFlags |= CLASS_HasInstancedReference;
		}
	}
	// Replicated properties are numbered base first, one index per static-array element.
	ClassReps.Reset();
	if (UClass* SuperClass = GetSuperClass())
	{
		ClassReps = SuperClass->ClassReps;
	}
	for (UField* Field = Children; Field; Field = Field->Next)
	{
		if (!Field->IsA(UProperty::StaticClass()))
		{
			continue;
		}
		UProperty* Property = (UProperty*)Field;
		if (Property->HasAnyPropertyFlags(CPF_Net))
		{
			Property->RepIndex = static_cast<uint16>(ClassReps.Num());
			for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
			{
				ClassReps.Add(FRepRecord{Property, Index});
			}
		}
	}
}

FString UClass::GetConfigName() const
{
	return ClassConfigName.ToString();
}

void UClass::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	UClass* This = (UClass*)InThis;
	Collector.AddReferencedObject(This->ClassDefaultObject, This);
	UObject::AddReferencedObjects(InThis, Collector);
}
