#pragma once

// The in-game console of a game viewport. Its state says whether it takes keyboard input: NAME_Typing (one command
// line), NAME_Open (the full console) or NAME_None (closed); widgets leave keys alone while it is typing or open.

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "Console.generated.h"

ENGINE_API extern const FName NAME_Typing;
ENGINE_API extern const FName NAME_Open;

UCLASS(Within = GameViewportClient, transient, config = Input)
class ENGINE_API UConsole : public UObject
{
	GENERATED_UCLASS_BODY()

	FName ConsoleState;

	// Enters the state (NAME_Typing, NAME_Open or NAME_None); any other name closes the console.
	void FakeGotoState(FName NextStateName);
};
