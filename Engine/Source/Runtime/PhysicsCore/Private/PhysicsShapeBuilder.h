#pragma once

// Turns a body description's shape into Bullet shapes owned by the body record.

#include "CoreMinimal.h"
#include "PhysicsBody.h"
#include "PhysicsBodyDesc.h"

// Fills Body's shapes, shape data and ShapeFrame from Desc. On a description that cannot be built, returns false
// with the reason in OutError and leaves Body without a shape.
bool BuildBodyShape(const FPhysicsBodyDesc& Desc, FPhysicsBody& Body, FString& OutError);
