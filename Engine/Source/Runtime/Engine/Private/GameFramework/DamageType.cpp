/*
 * Passes construction straight through to the base class, adding no state.
 */
#include "GameFramework/DamageType.h"

UDamageType::UDamageType(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}
