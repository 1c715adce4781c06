#pragma once

// The text map format: how a map is written in its file, and reading it into an FMapDescription.
//
// A map "/Game/Maps/<Name>" lives in "<content dir>/Maps/<Name>.umap.txt". The file is UTF-8 text, one statement a
// line; leading and trailing blanks are ignored, and so are empty lines and lines starting with ';' or '#'.
//
//     GameMode=/Script/Dunekart.DunekartMode         the game mode class (optional)
//     KillZ=-20000                                    any other top-level Key=Value sets a property of the world
//                                                     settings (AWorldSettings), in the property text form
//     Begin Object Class=/Script/Engine.PhysicalMaterial Name=Asphalt
//         SurfaceType=SurfaceType1                    a free object of the map, made in the map's package: other
//     End Object                                      values name it by path, "/Game/Maps/<Name>.Asphalt"
//     Begin Actor Class=/Script/Engine.PlayerStart Name=PlayerStart_0
//         Location=(X=0,Y=0,Z=120)                    where the actor is spawned (cm); the origin when left out
//         Rotation=(Pitch=0,Yaw=90,Roll=0)            its rotation (degrees); none when left out
//         PlayerStartTag=Grid1                        a property of the actor
//         Begin Component Name=SceneComp              properties of the actor's component of that name
//             RelativeScale3D=(X=1,Y=1,Z=1)
//         End Component
//     End Actor
//
// Values are the property text form: numbers, True/False, names, quoted strings, enum entries by name, object and
// class references by path, structs as (Field=Value,...) and arrays as (A,B,C). Keywords and keys ignore case.
//
// Damage is survivable: every line that cannot be read is logged with the file name and line number and skipped;
// a block with an unreadable header is skipped up to its End line; a missing End closes the block at the end of
// the file. What a line means (a class that does not exist, a property the class does not have, a value that does
// not import) is checked when the map is put into a world (MapLoader.h), with the same kind of log line.

#include "CoreMinimal.h"

struct ENGINE_API FMapProperty
{
	FString Key;
	FString Value;
	int32 Line = 0;
};

struct ENGINE_API FMapComponentBlock
{
	FString Name;
	TArray<FMapProperty> Properties;
	int32 Line = 0;
};

struct ENGINE_API FMapObjectBlock
{
	FString ClassPath;
	FString Name;
	TArray<FMapProperty> Properties;
	int32 Line = 0;
};

struct ENGINE_API FMapActorBlock
{
	FString ClassPath;
	// None lets the world make a name.
	FString Name;
	FVector Location = FVector::ZeroVector;
	FRotator Rotation = FRotator::ZeroRotator;
	TArray<FMapProperty> Properties;
	TArray<FMapComponentBlock> Components;
	int32 Line = 0;
};

struct ENGINE_API FMapDescription
{
	// The file the map was read from, for log lines.
	FString FileName;
	// Empty when the map names no game mode.
	FString GameModeClassPath;
	int32 GameModeLine = 0;
	TArray<FMapProperty> WorldSettings;
	TArray<FMapObjectBlock> Objects;
	TArray<FMapActorBlock> Actors;
	// Lines that were logged and skipped.
	int32 NumBadLines = 0;
};

// The file of a map path ("/Game/Maps/VehicleEntry" -> "<content dir>/Maps/VehicleEntry.umap.txt"); empty for a
// path outside "/Game/" or with an empty name.
ENGINE_API FString MapPathToFilename(const FString& MapPath);

// Reads map text; FileName is only used in log lines. Never fails: bad lines are logged and counted.
ENGINE_API void ParseMapText(const FString& Text, const FString& FileName, FMapDescription& OutMap);

// Reads a map file; false (with an error logged) when the file does not exist or cannot be read.
ENGINE_API bool ParseMapFile(const FString& FileName, FMapDescription& OutMap);

// Reads "(X=1,Y=2,Z=3)" and "(Pitch=0,Yaw=90,Roll=0)"; fields left out are 0. False for malformed text.
ENGINE_API bool ParseMapVector(const FString& Text, FVector& OutVector);
ENGINE_API bool ParseMapRotator(const FString& Text, FRotator& OutRotator);
