/*
 * Ties each tick function to at most one level and forwards ticks to actors and components that
 * are still alive. RegisteredLevel and the level's lists must agree, so both change together here.
 */
#include "Engine/EngineBaseTypes.h"

#include "Components/ActorComponent.h"
#include "Engine/Level.h"
#include "GameFramework/Actor.h"

FTickFunction::~FTickFunction()
{
	// The level stores raw pointers, so a function must leave the list before its memory goes.
	UnRegisterTickFunction();
}

void FTickFunction::RegisterTickFunction(ULevel* Level)
{
	if (!bCanEverTick || Level == nullptr || RegisteredLevel == Level)
	{
		return;
	}
	// Moving to another level leaves the old one first.
	UnRegisterTickFunction();
	RegisteredLevel = Level;
	Level->AddTickFunction(this);
}

void FTickFunction::UnRegisterTickFunction()
{
	if (RegisteredLevel != nullptr)
	{
		ULevel* Level = RegisteredLevel;
		RegisteredLevel = nullptr;
		Level->RemoveTickFunction(this);
	}
}

void FActorTickFunction::ExecuteTick(float DeltaTime, ELevelTick TickType)
{
	if (Target != nullptr && !Target->IsPendingKill())
	{
		Target->TickActor(DeltaTime, TickType, *this);
	}
}

void FActorComponentTickFunction::ExecuteTick(float DeltaTime, ELevelTick TickType)
{
	if (Target != nullptr && !Target->IsPendingKill())
	{
		Target->TickComponent(DeltaTime, TickType, this);
	}
}
