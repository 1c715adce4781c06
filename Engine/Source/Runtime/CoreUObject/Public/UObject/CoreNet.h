#pragma once

#include "UObject/Class.h"
#include "UObject/CoreNetTypes.h"
#include "UObject/Property.h"

// The replicated property named PropertyName of SourceClass, checked to exist and to be replicated.
COREUOBJECT_API UProperty* GetReplicatedProperty(const UClass* CallingClass, const UClass* PropClass, const FName& PropertyName);

// In GetLifetimeReplicatedProps: registers a member (every element of a static array).
#define DOREPLIFETIME_CONDITION(c, v, cond)                                                                                                \
	{                                                                                                                                      \
		static_assert(sizeof(decltype(((c*)nullptr)->v)) > 0, "DOREPLIFETIME needs a member");                                             \
		static UProperty* ReplicatedProperty_##v = GetReplicatedProperty(StaticClass(), c::StaticClass(), FName(TEXT(#v)));                \
		for (int32 Element = 0; Element < ReplicatedProperty_##v->ArrayDim; ++Element)                                                     \
		{                                                                                                                                  \
			OutLifetimeProps.AddUnique(FLifetimeProperty(ReplicatedProperty_##v->RepIndex + Element, cond));                               \
		}                                                                                                                                  \
	}
#define DOREPLIFETIME(c, v) DOREPLIFETIME_CONDITION(c, v, COND_None)

// A server function's _Validate returned false: the generated thunk reports "<Function>_Validate" here instead of
// running the implementation. The net driver reads the reason to close the connection.
COREUOBJECT_API void RPC_ValidateFailed(const TCHAR* Reason);
// The reason of the last failed validation, empty when none failed since the last reset.
COREUOBJECT_API const TCHAR* RPC_GetLastFailedReason();
COREUOBJECT_API void RPC_ResetLastFailedReason();
