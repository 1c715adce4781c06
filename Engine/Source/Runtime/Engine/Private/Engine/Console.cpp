/*
 * Limits the console state to Typing, Open or none; FakeGotoState turns any other name into
 * NAME_None.
 */
#include "Engine/Console.h"

const FName NAME_Typing(TEXT("Typing"));
const FName NAME_Open(TEXT("Open"));

UConsole::UConsole(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}

void UConsole::FakeGotoState(const FName NextStateName)
{
	ConsoleState = NextStateName == NAME_Typing || NextStateName == NAME_Open ? NextStateName : FName(NAME_None);
}
