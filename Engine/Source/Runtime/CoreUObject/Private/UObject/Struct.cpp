#include "UObject/Struct.h"

#include "UObject/Property.h"

UStruct::UStruct(const FPostConstructInitializeProperties& PCIP) : UField(PCIP) {}

UStruct::UStruct(const FPostConstructInitializeProperties& PCIP, UStruct* InSuperStruct, SIZE_T ParamsSize, SIZE_T Alignment)
    : UField(PCIP), SuperStruct(InSuperStruct), PropertiesSize(static_cast<int32>(ParamsSize)),
      MinAlignment(Alignment ? static_cast<int32>(Alignment) : 1)
{
}

UStruct::UStruct(EStaticConstructor, int32 InSize, EObjectFlags InFlags) : UField(EC_StaticConstructor, InFlags), PropertiesSize(InSize) {}

bool UStruct::IsChildOf(const UStruct* SomeBase) const
{
	for (const UStruct* Test = this; Test; Test = Test->GetSuperStruct())
	{
		if (Test == SomeBase)
		{
			return true;
		}
	}
	return false;
}

void UStruct::AddCppProperty(UProperty* Property)
{
	LinkChild(Property);
}

void UStruct::LinkChild(UField* Child)
{
	Child->Next = Children;
	Children = Child;
}

void UStruct::Link(bool)
{
	// This struct's properties in declaration order, continuing into the base's chains (which stay untouched).
	UProperty** PropertyTail = &PropertyLink;
	UProperty** RefTail = &RefLink;
	for (UField* Field = Children; Field; Field = Field->Next)
	{
		if (Field->IsA(UProperty::StaticClass()))
		{
			UProperty* Property = (UProperty*)Field;
			Property->LinkInternal();
			*PropertyTail = Property;
			PropertyTail = &Property->PropertyLinkNext;
			if (Property->ContainsObjectReference())
			{
				*RefTail = Property;
				RefTail = &Property->NextRef;
			}
		}
	}
	*PropertyTail = SuperStruct ? SuperStruct->PropertyLink : nullptr;
	*RefTail = SuperStruct ? SuperStruct->RefLink : nullptr;
}

UProperty* UStruct::FindPropertyByName(FName InName) const
{
	for (TFieldIterator<UProperty> It(this); It; ++It)
	{
		if (It->GetFName() == InName)
		{
			return *It;
		}
	}
	return nullptr;
}

void UStruct::InitializeStruct(void* Dest) const
{
	for (UProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		Property->InitializeValue(Property->ContainerPtrToValuePtr<void>(Dest));
	}
}

void UStruct::DestroyStruct(void* Dest) const
{
	for (UProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		Property->DestroyValue(Property->ContainerPtrToValuePtr<void>(Dest));
	}
}

void UStruct::CopyStructProperties(void* Dest, const void* Src) const
{
	for (UProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		Property->CopyCompleteValue_InContainer(Dest, Src);
	}
}
