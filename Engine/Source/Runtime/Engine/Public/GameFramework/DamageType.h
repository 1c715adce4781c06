#pragma once

// What kind of harm an actor takes: the damage type class and the event that carries it to AActor::TakeDamage.

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"
#include "UObject/Object.h"

#include "DamageType.generated.h"

// Damage types are classes; their default objects are passed around as the type.
UCLASS()
class ENGINE_API UDamageType : public UObject
{
	GENERATED_UCLASS_BODY()
};

// Generic damage: only its type. More specific events derive from it and return their own type id.
struct ENGINE_API FDamageEvent
{
	static const int32 ClassID = 0;

	TSubclassOf<UDamageType> DamageTypeClass;

	FDamageEvent() = default;
	explicit FDamageEvent(TSubclassOf<UDamageType> InDamageTypeClass) : DamageTypeClass(InDamageTypeClass) {}
	virtual ~FDamageEvent() = default;

	virtual int32 GetTypeID() const { return ClassID; }
	bool IsOfType(const int32 InID) const { return GetTypeID() == InID; }
};
