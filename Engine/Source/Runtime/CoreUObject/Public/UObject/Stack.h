#pragma once

#include "UObject/UnrealType.h"

// The frame of one reflected call: the object, the function and its parameter block. Exec thunks read their
// parameters from it in declaration order with the P_GET_* macros, then P_FINISH.
struct COREUOBJECT_API FFrame
{
	FFrame(UObject* InObject, UFunction* InNode, void* InLocals);

	// The next parameter, as a reference into the parameter block.
	template <class TProperty, class TNativeType>
	TNativeType& StepCompiledInRef(void*)
	{
		UProperty* Property = NextParameter();
		return *(TNativeType*)(Locals + Property->GetOffset_ForUFunction());
	}
	// Copies the next parameter to Result (a value of the parameter's type).
	template <class TProperty>
	void StepCompiledIn(void* Result)
	{
		UProperty* Property = NextParameter();
		Property->CopyCompleteValue(Result, Locals + Property->GetOffset_ForUFunction());
	}
	// After the last parameter; only the return value may be left.
	void Finish();

	UFunction* Node;
	UObject* Object;
	uint8* Locals;

private:
	UProperty* NextParameter();

	UProperty* PropertyChainForCompiledIn;
};

#define P_GET_PROPERTY(PropertyType, ParamName)                                                                                            \
	PropertyType::TCppType ParamName = Stack.StepCompiledInRef<PropertyType, PropertyType::TCppType>(nullptr)
#define P_GET_PROPERTY_REF(PropertyType, ParamName)                                                                                        \
	PropertyType::TCppType& ParamName = Stack.StepCompiledInRef<PropertyType, PropertyType::TCppType>(nullptr)
#define P_GET_UBOOL(ParamName) bool ParamName = Stack.StepCompiledInRef<UBoolProperty, bool>(nullptr)
#define P_GET_UBOOL_REF(ParamName) bool& ParamName = Stack.StepCompiledInRef<UBoolProperty, bool>(nullptr)
#define P_GET_STRUCT(StructType, ParamName) StructType ParamName = Stack.StepCompiledInRef<UStructProperty, StructType>(nullptr)
#define P_GET_STRUCT_REF(StructType, ParamName) StructType& ParamName = Stack.StepCompiledInRef<UStructProperty, StructType>(nullptr)
#define P_GET_OBJECT(ObjectType, ParamName) ObjectType* ParamName = Stack.StepCompiledInRef<UObjectPropertyBase, ObjectType*>(nullptr)
#define P_GET_OBJECT_REF(ObjectType, ParamName) ObjectType*& ParamName = Stack.StepCompiledInRef<UObjectPropertyBase, ObjectType*>(nullptr)
#define P_GET_TARRAY(ElementType, ParamName)                                                                                               \
	TArray<ElementType> ParamName = Stack.StepCompiledInRef<UArrayProperty, TArray<ElementType>>(nullptr)
#define P_GET_TARRAY_REF(ElementType, ParamName)                                                                                           \
	TArray<ElementType>& ParamName = Stack.StepCompiledInRef<UArrayProperty, TArray<ElementType>>(nullptr)
#define P_GET_ENUM(EnumType, ParamName) EnumType ParamName = (EnumType)Stack.StepCompiledInRef<UByteProperty, uint8>(nullptr)
#define P_GET_ENUM_REF(EnumType, ParamName) EnumType& ParamName = Stack.StepCompiledInRef<UByteProperty, EnumType>(nullptr)
#define P_FINISH Stack.Finish()

// Registers a native thunk with its class, under the function's name (done by the generated code).
struct COREUOBJECT_API FNativeFunctionRegistrar
{
	FNativeFunctionRegistrar(UClass* Class, const ANSICHAR* InName, Native InPointer) { RegisterFunction(Class, InName, InPointer); }
	static void RegisterFunction(UClass* Class, const ANSICHAR* InName, Native InPointer);
};
