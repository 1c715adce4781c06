#pragma once

// Building replication lists. An actor's GetLifetimeReplicatedProps calls the base's and then names each of its
// own replicated properties:
//
//     DOREPLIFETIME(AMyActor, Health);
//     DOREPLIFETIME_CONDITION(AMyActor, Secret, COND_OwnerOnly);
//
// A property must be declared Replicated (or ReplicatedUsing); naming one that is not, or that does not exist, is a
// programming error and stops the process. Every element of a static array is registered.

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/CoreNet.h"
#include "UObject/UnrealType.h"

// The replicated property PropName of PropClass, which must be CallingClass or one of its bases.
ENGINE_API UProperty* GetReplicatedProperty(const UClass* CallingClass, const UClass* PropClass, const FName& PropName);

#define DOREPLIFETIME_CONDITION(c, v, cond) \
	do \
	{ \
		static_assert(sizeof(decltype(static_cast<c*>(nullptr)->v)) > 0, "a member of the class"); \
		static UProperty* ReplicatedProperty = GetReplicatedProperty(StaticClass(), c::StaticClass(), FName(TEXT(#v))); \
		for (int32 ArrayIndex = 0; ArrayIndex < ReplicatedProperty->ArrayDim; ++ArrayIndex) \
		{ \
			OutLifetimeProps.AddUnique(FLifetimeProperty(ReplicatedProperty->RepIndex + ArrayIndex, cond)); \
		} \
	} while (false)

#define DOREPLIFETIME(c, v) DOREPLIFETIME_CONDITION(c, v, COND_None)
