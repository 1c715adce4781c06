/*
 * Turns a path from configuration, perhaps padded or quoted, into a class, treating the text
 * "None" as no class.
 */
#include "ClassLookup.h"

#include "UObject/UObjectGlobals.h"

UClass* FindClassByPath(const FString& Path, UClass* BaseClass)
{
	const FString Trimmed = Path.TrimStartAndEnd().TrimQuotes();
	if (Trimmed.IsEmpty() || Trimmed == TEXT("None"))
	{
		return nullptr;
	}
	return StaticLoadClass(BaseClass, nullptr, *Trimmed, nullptr, LOAD_NoWarn | LOAD_Quiet);
}
