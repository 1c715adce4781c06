/*
 * Passes construction on to the parent class and adds nothing else.
 */
#include "Kismet/BlueprintFunctionLibrary.h"

UBlueprintFunctionLibrary::UBlueprintFunctionLibrary(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}
