#pragma once

// The surface a HUD draws one frame on, in pixels of the view (origin top left).

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "Canvas.generated.h"

UCLASS(transient)
class ENGINE_API UCanvas : public UObject
{
	GENERATED_UCLASS_BODY()

	UPROPERTY()
	int32 SizeX;

	UPROPERTY()
	int32 SizeY;

	// Prepares the canvas for a frame of the given size.
	void Init(int32 InSizeX, int32 InSizeY);
};
