#pragma once

// Forward declarations of the math value types, for headers that only pass them by reference.

struct FMath;
struct FVector;
struct FVector2D;
struct FVector4;
struct FIntPoint;
struct FRotator;
struct FQuat;
struct FTransform;
struct FLinearColor;
struct FColor;
struct FMargin;
struct FBox;
struct FBox2D;
