#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

DECLARE_LOG_CATEGORY_EXTERN(LogUObjectGlobals, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogClass, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogGarbage, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogProperty, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogScript, Log, All);

// What StaticAllocateObject hands to the UObjectBase constructor of the object built in that memory.
struct FPendingConstruction
{
	void* Memory;
	UClass* Class;
	UObject* Outer;
	FName Name;
	EObjectFlags Flags;
};
void PushPendingConstruction(const FPendingConstruction& Pending);
// Removes and returns the record for Memory; false when the memory did not come from StaticAllocateObject.
bool TakePendingConstruction(const void* Memory, FPendingConstruction& OutPending);

// Whether ProcessNewlyLoadedUObjects has run; the first object made or looked up after static start-up runs it.
bool IsObjectSystemStarted();
void UObjectEnsureInitialized();

FName MakeUniqueObjectName(UObject* Outer, UClass* Class);

// The objects whose constructors are running, innermost last (for messages of constructor helpers).
void PushConstructingObject(UObject* Object);
void PopConstructingObject();
UObject* GetConstructingObject();

// Runs the destructor of an object and frees its memory.
void DestroyObjectMemory(UObject* Object);
