#pragma once

// The engine's named collision profiles.

#include "CollisionTypes.h"
#include "CoreMinimal.h"

struct FCollisionProfile
{
	FName Name;
	ECollisionEnabled::Type CollisionEnabled;
	ECollisionChannel ObjectType;
	FCollisionResponseContainer Responses;
};

// Null for an unknown name.
const FCollisionProfile* FindCollisionProfile(FName ProfileName);

// The name a body's settings get once they are changed one by one.
extern const FName CustomCollisionProfileName;
