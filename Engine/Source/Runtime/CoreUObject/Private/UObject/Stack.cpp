#include "UObject/Stack.h"

FFrame::FFrame(UObject* InObject, UFunction* InNode, void* InLocals)
    : Node(InNode), Object(InObject), Locals((uint8*)InLocals), PropertyChainForCompiledIn(nullptr)
{
	for (UField* Field = Node->Children; Field; Field = Field->Next)
	{
		if (Field->IsA(UProperty::StaticClass()))
		{
			PropertyChainForCompiledIn = (UProperty*)Field;
			break;
		}
	}
}

UProperty* FFrame::NextParameter()
{
	UProperty* Property = PropertyChainForCompiledIn;
	checkf(Property && !Property->HasAnyPropertyFlags(CPF_ReturnParm), TEXT("%s: a thunk read more parameters than the function has"),
	       *Node->GetName());
	UField* Field = Property->Next;
	while (Field && !Field->IsA(UProperty::StaticClass()))
	{
		Field = Field->Next;
	}
	PropertyChainForCompiledIn = (UProperty*)Field;
	return Property;
}

void FFrame::Finish()
{
	checkf(!PropertyChainForCompiledIn || PropertyChainForCompiledIn->HasAnyPropertyFlags(CPF_ReturnParm),
	       TEXT("%s: a thunk left parameters unread"), *Node->GetName());
}

void FNativeFunctionRegistrar::RegisterFunction(UClass* Class, const ANSICHAR* InName, Native InPointer)
{
	Class->AddNativeFunction(InName, InPointer);
}
