#pragma once

#include "UObject/Struct.h"

// A reflected function. Its children are its parameters in declaration order, the return value (named "ReturnValue")
// last; a call passes them as one block laid out like the C++ parameter struct of the generated code.
class COREUOBJECT_API UFunction : public UStruct
{
	DECLARE_CLASS(UFunction, UStruct, CLASS_Native | CLASS_Intrinsic, 0, CoreUObject, COREUOBJECT_API)

public:
	UFunction(const FPostConstructInitializeProperties& PCIP);
	UFunction(const FPostConstructInitializeProperties& PCIP, UFunction* InSuperFunction, uint32 InFunctionFlags = 0,
	          uint16 InRepOffset = 0, SIZE_T ParamsSize = 0);

	// Looks up the native thunk that the owner class registered under this name (functions with FUNC_Native).
	virtual void Bind() override;
	virtual void Link(bool bRelinkExistingProperties) override;

	// Runs the native thunk on Obj; Result is where the thunk writes the return value.
	void Invoke(UObject* Obj, FFrame& Stack, RESULT_DECL);
	Native GetNativeFunc() const { return Func; }
	void SetNativeFunc(Native InFunc) { Func = InFunc; }

	bool HasAnyFunctionFlags(uint32 FlagsToCheck) const { return (FunctionFlags & FlagsToCheck) != 0; }
	bool HasAllFunctionFlags(uint32 FlagsToCheck) const { return (FunctionFlags & FlagsToCheck) == FlagsToCheck; }
	UFunction* GetSuperFunction() const { return (UFunction*)GetSuperStruct(); }
	UProperty* GetReturnProperty() const;

	uint32 FunctionFlags = 0;
	uint16 RepOffset = 0;
	uint8 NumParms = 0;
	uint16 ParmsSize = 0;
	uint16 ReturnValueOffset = 0xffff;
	uint16 RPCId = 0;

private:
	Native Func = nullptr;
};
