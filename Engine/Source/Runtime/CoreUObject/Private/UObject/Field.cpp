#include "UObject/Field.h"

#include "UObject/Class.h"

UField::UField(const FPostConstructInitializeProperties& PCIP) : UObject(PCIP) {}

UField::UField(EStaticConstructor, EObjectFlags InFlags) : UObject(EC_StaticConstructor, InFlags) {}

void UField::AddCppProperty(UProperty*)
{
	checkf(false, TEXT("%s cannot hold properties"), *GetFullName());
}

UClass* UField::GetOwnerClass() const
{
	for (const UObject* Test = this; Test; Test = Test->GetOuter())
	{
		if (Test->IsA(UClass::StaticClass()))
		{
			return (UClass*)Test;
		}
	}
	return nullptr;
}

UStruct* UField::GetOwnerStruct() const
{
	for (const UObject* Test = this; Test; Test = Test->GetOuter())
	{
		if (Test->IsA(UStruct::StaticClass()))
		{
			return (UStruct*)Test;
		}
	}
	return nullptr;
}
