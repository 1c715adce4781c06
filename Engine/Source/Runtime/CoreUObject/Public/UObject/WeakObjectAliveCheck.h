#pragma once

#include "CoreTypes.h"

#include <functional>

class UObject;

// What Core's delegates call, unqualified, for CreateUObject/BindUObject: a check that reads false once the object
// has been destroyed or marked pending kill.
COREUOBJECT_API std::function<bool()> MakeWeakObjectAliveCheck(const UObject* Object);
