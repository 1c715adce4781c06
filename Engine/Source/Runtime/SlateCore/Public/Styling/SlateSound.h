#pragma once

// A user-interface sound: a sound asset object (not owned; the object system keeps it alive) or none.
// FSlateApplication::PlaySound hands it to the sound device, which plays nothing for an empty sound.

#include "CoreMinimal.h"
#include "UObject/ObjectBase.h"

#include "SlateSound.generated.h"

class UObject;

USTRUCT()
struct SLATECORE_API FSlateSound
{
	GENERATED_USTRUCT_BODY()

public:
	FSlateSound() : ResourceObject(nullptr) {}

	UObject* GetResourceObject() const { return ResourceObject; }
	void SetResourceObject(UObject* InResourceObject) { ResourceObject = InResourceObject; }

	bool operator==(const FSlateSound& Other) const { return ResourceObject == Other.ResourceObject; }

	UPROPERTY(EditAnywhere, Category = Sound)
	UObject* ResourceObject;
};
