#pragma once

// Building replication lists. An actor's GetLifetimeReplicatedProps calls the base's and then names each of its
// own replicated properties:
//
//     DOREPLIFETIME(AMyActor, Health);
//     DOREPLIFETIME_CONDITION(AMyActor, Secret, COND_OwnerOnly);
//
// A property must be declared Replicated (or ReplicatedUsing); naming one that is not, or that does not exist, is a
// programming error and stops the process. The macros and FLifetimeProperty come from the object system.

#include "CoreMinimal.h"
#include "UObject/CoreNet.h"
