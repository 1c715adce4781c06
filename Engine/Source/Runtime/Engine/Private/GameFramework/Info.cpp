/*
 * Forwards construction to the base class and sets nothing itself.
 */
#include "GameFramework/Info.h"

AInfo::AInfo(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}
