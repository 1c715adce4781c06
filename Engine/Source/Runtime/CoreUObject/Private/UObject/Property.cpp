#include "UObject/Property.h"

#include "PropertyText.h"
#include "UObject/GCObject.h"

UProperty::UProperty(const FPostConstructInitializeProperties& PCIP) : UField(PCIP) {}

UProperty::UProperty(const FPostConstructInitializeProperties& PCIP, ECppProperty, int32 InOffset, uint64 InFlags)
    : UField(PCIP), PropertyFlags(InFlags), Offset_Internal(InOffset)
{
	checkf(GetOuter() && GetOuter()->IsA(UField::StaticClass()), TEXT("Property %s needs a struct or a property as its outer"), *GetName());
	((UField*)GetOuter())->AddCppProperty(this);
}

bool UProperty::ExportText_Direct(FString& ValueStr, const void* Data, const void* Delta, UObject* Parent, int32 PortFlags) const
{
	if (Delta && Identical(Data, Delta, PortFlags))
	{
		return false;
	}
	ExportTextItem(ValueStr, Data, Delta, Parent, PortFlags);
	return true;
}

const TCHAR* UProperty::ImportText(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject) const
{
	if (!Buffer)
	{
		return nullptr;
	}
	return ImportText_Internal(PropertyText::SkipWhitespace(Buffer), Data, PortFlags, OwnerObject);
}

void UProperty::AddReferencedObjectsInValue(void*, FReferenceCollector&, const UObject*) const {}

void UProperty::AddReferencedObjectsInContainer(void* Container, FReferenceCollector& Collector, const UObject* Referencer) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		AddReferencedObjectsInValue(ContainerPtrToValuePtr<void>(Container, Index), Collector, Referencer);
	}
}
