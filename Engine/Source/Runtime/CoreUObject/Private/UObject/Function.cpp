#include "UObject/Function.h"

#include "ObjectInternals.h"
#include "UObject/Class.h"
#include "UObject/Property.h"
#include "UObject/Stack.h"

UFunction::UFunction(const FPostConstructInitializeProperties& PCIP) : UStruct(PCIP) {}

UFunction::UFunction(const FPostConstructInitializeProperties& PCIP, UFunction* InSuperFunction, uint32 InFunctionFlags, uint16 InRepOffset,
                     SIZE_T ParamsSize)
    : UStruct(PCIP, InSuperFunction, ParamsSize), FunctionFlags(InFunctionFlags), RepOffset(InRepOffset),
      ParmsSize(static_cast<uint16>(ParamsSize))
{
}

void UFunction::Bind()
{
	Func = nullptr;
	if (!HasAnyFunctionFlags(FUNC_Native))
	{
		return;
	}
	UClass* OwnerClass = GetOwnerClass();
	checkf(OwnerClass, TEXT("Native function %s has no owner class"), *GetName());
	Func = OwnerClass->FindNativeFunction(GetFName());
	if (!Func)
	{
		UE_LOG(LogClass, Fatal, TEXT("Unable to bind function %s: %s registered no native code for it"), *GetName(),
		       *OwnerClass->GetName());
	}
}

void UFunction::Link(bool bRelinkExistingProperties)
{
	UStruct::Link(bRelinkExistingProperties);
	NumParms = 0;
	ReturnValueOffset = 0xffff;
	for (UField* Field = Children; Field; Field = Field->Next)
	{
		if (!Field->IsA(UProperty::StaticClass()))
		{
			continue;
		}
		UProperty* Property = (UProperty*)Field;
		++NumParms;
		if (Property->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			ReturnValueOffset = static_cast<uint16>(Property->GetOffset_ForUFunction());
		}
	}
}

UProperty* UFunction::GetReturnProperty() const
{
	for (UField* Field = Children; Field; Field = Field->Next)
	{
		if (Field->IsA(UProperty::StaticClass()) && ((UProperty*)Field)->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			return (UProperty*)Field;
		}
	}
	return nullptr;
}

void UFunction::Invoke(UObject* Obj, FFrame& Stack, RESULT_DECL)
{
	checkf(Func, TEXT("%s has no native code"), *GetFullName());
	(Obj->*Func)(Stack, Result);
}
