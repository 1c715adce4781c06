/*
 * Describes vectors, rotators, colors, margins, boxes and ids to the reflection system without
 * defining them a second time for C++. Everything after the includes sits under !CPP, so a build
 * that sets CPP to nonzero skips it and does not meet a duplicate definition. A member added,
 * retyped or moved here changes only the reflected picture, so the same edit has to be made in
 * Core's definition.
 */
#pragma once

// The core math types as reflected structs. The header tool reads the declarations below; the compiler uses Core's
// own definitions, whose member names and order these declarations follow.

#include "CoreMinimal.h"
#include "UObject/ObjectBase.h"

#include "NoExportTypes.generated.h"

#if !CPP

USTRUCT(immutable, noexport)
struct FVector
{
	// SaveGame is set member by member, and of the structs here only FVector's components carry
	// it.
	UPROPERTY(EditAnywhere, SaveGame, Category = Vector)
	float X;
	UPROPERTY(EditAnywhere, SaveGame, Category = Vector)
	float Y;
	UPROPERTY(EditAnywhere, SaveGame, Category = Vector)
	float Z;
};

USTRUCT(immutable, noexport)
struct FVector2D
{
	UPROPERTY(EditAnywhere, Category = Vector2D)
	float X;
	UPROPERTY(EditAnywhere, Category = Vector2D)
	float Y;
};

USTRUCT(immutable, noexport)
struct FVector4
{
	UPROPERTY(EditAnywhere, Category = Vector4)
	float X;
	UPROPERTY(EditAnywhere, Category = Vector4)
	float Y;
	UPROPERTY(EditAnywhere, Category = Vector4)
	float Z;
	UPROPERTY(EditAnywhere, Category = Vector4)
	float W;
};

USTRUCT(immutable, noexport)
struct FRotator
{
	UPROPERTY(EditAnywhere, Category = Rotator)
	float Pitch;
	UPROPERTY(EditAnywhere, Category = Rotator)
	float Yaw;
	UPROPERTY(EditAnywhere, Category = Rotator)
	float Roll;
};

// W, the scalar part, comes last, so the identity rotation reads 0, 0, 0, 1.
USTRUCT(immutable, noexport)
struct FQuat
{
	UPROPERTY(EditAnywhere, Category = Quat)
	float X;
	UPROPERTY(EditAnywhere, Category = Quat)
	float Y;
	UPROPERTY(EditAnywhere, Category = Quat)
	float Z;
	UPROPERTY(EditAnywhere, Category = Quat)
	float W;
};

USTRUCT(immutable, noexport)
struct FLinearColor
{
	UPROPERTY(EditAnywhere, Category = LinearColor)
	float R;
	UPROPERTY(EditAnywhere, Category = LinearColor)
	float G;
	UPROPERTY(EditAnywhere, Category = LinearColor)
	float B;
	UPROPERTY(EditAnywhere, Category = LinearColor)
	float A;
};

// The bytes run B, G, R, A, unlike FLinearColor's R, G, B, A, so the two cannot be matched up by
// position. On a little-endian machine B=0x10, G=0x20, R=0x30, A=0xFF reads as the 32-bit value
// 0xFF302010.
USTRUCT(immutable, noexport)
struct FColor
{
	UPROPERTY(EditAnywhere, Category = Color)
	uint8 B;
	UPROPERTY(EditAnywhere, Category = Color)
	uint8 G;
	UPROPERTY(EditAnywhere, Category = Color)
	uint8 R;
	UPROPERTY(EditAnywhere, Category = Color)
	uint8 A;
};

USTRUCT(noexport)
struct FMargin
{
	UPROPERTY(EditAnywhere, Category = Appearance)
	float Left;
	UPROPERTY(EditAnywhere, Category = Appearance)
	float Top;
	UPROPERTY(EditAnywhere, Category = Appearance)
	float Right;
	UPROPERTY(EditAnywhere, Category = Appearance)
	float Bottom;
};

USTRUCT(immutable, noexport)
struct FIntPoint
{
	UPROPERTY(EditAnywhere, Category = IntPoint)
	int32 X;
	UPROPERTY(EditAnywhere, Category = IntPoint)
	int32 Y;
};

USTRUCT(immutable, noexport)
struct FBox
{
	UPROPERTY(EditAnywhere, Category = Box)
	FVector Min;
	UPROPERTY(EditAnywhere, Category = Box)
	FVector Max;
	// Reflected but without EditAnywhere, unlike the corners. It is a uint8 here and a bool in
	// FBox2D, so the two flags need different property classes.
	UPROPERTY()
	uint8 IsValid;
};

USTRUCT(immutable, noexport)
struct FBox2D
{
	UPROPERTY(EditAnywhere, Category = Box2D)
	FVector2D Min;
	UPROPERTY(EditAnywhere, Category = Box2D)
	FVector2D Max;
	UPROPERTY()
	bool bIsValid;
};

USTRUCT(immutable, noexport)
struct FGuid
{
	UPROPERTY(EditAnywhere, Category = Guid)
	uint32 A;
	UPROPERTY(EditAnywhere, Category = Guid)
	uint32 B;
	UPROPERTY(EditAnywhere, Category = Guid)
	uint32 C;
	UPROPERTY(EditAnywhere, Category = Guid)
	uint32 D;
};

#endif
