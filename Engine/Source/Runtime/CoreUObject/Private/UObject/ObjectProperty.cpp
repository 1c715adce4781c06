#include "UObject/ObjectProperty.h"

#include "ObjectInternals.h"
#include "PropertyText.h"
#include "UObject/GCObject.h"
#include "UObject/UObjectGlobals.h"

void UObjectPropertyBase::LinkInternal()
{
	// Pointers to classes that are instanced by default (components) own what they point at.
	if (PropertyClass && PropertyClass->HasAnyClassFlags(CLASS_DefaultToInstanced))
	{
		PropertyFlags |= CPF_InstancedReference | CPF_ExportObject;
	}
}

void UObjectPropertyBase::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void*, UObject*, int32) const
{
	UObject* Object = GetObjectPropertyValue(PropertyValue);
	if (!Object)
	{
		ValueStr += TEXT("None");
		return;
	}
	ValueStr += Object->GetClass()->GetName() + TEXT("'") + Object->GetPathName() + TEXT("'");
}

bool UObjectPropertyBase::AllowObject(UObject* Object) const
{
	return !PropertyClass || Object->IsA(PropertyClass);
}

const TCHAR* UObjectPropertyBase::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject*) const
{
	FString Text;
	const TCHAR* End = PropertyText::ReadValue(Buffer, Text, (PortFlags & PPF_Delimited) != 0);
	if (!End)
	{
		return nullptr;
	}
	if (Text.IsEmpty() || Text.Equals(FString(TEXT("None")), ESearchCase::IgnoreCase))
	{
		SetObjectPropertyValue(Data, nullptr);
		return End;
	}
	UClass* LookupClass = PropertyClass ? PropertyClass : UObject::StaticClass();
	UObject* Object = StaticLoadObject(LookupClass, nullptr, *Text);
	if (!Object || !AllowObject(Object))
	{
		return nullptr;
	}
	SetObjectPropertyValue(Data, Object);
	return End;
}

void UObjectProperty::AddReferencedObjectsInValue(void* Value, FReferenceCollector& Collector, const UObject* Referencer) const
{
	Collector.AddReferencedObject(*(UObject**)Value, Referencer, this);
}

UClassProperty::UClassProperty(const FPostConstructInitializeProperties& PCIP, ECppProperty, int32 InOffset, uint64 InFlags,
                               UClass* InMetaClass)
    : Super(PCIP, EC_CppProperty, InOffset, InFlags, UClass::StaticClass()), MetaClass(InMetaClass)
{
}

bool UClassProperty::AllowObject(UObject* Object) const
{
	return Object->IsA(UClass::StaticClass()) && (!MetaClass || ((UClass*)Object)->IsChildOf(MetaClass));
}
