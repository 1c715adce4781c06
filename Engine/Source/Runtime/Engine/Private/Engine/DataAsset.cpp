/*
 * Passes construction on to the base class and adds nothing.
 */
#include "Engine/DataAsset.h"

UDataAsset::UDataAsset(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}
