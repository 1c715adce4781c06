/*
 * Passes construction on to the superclass and adds no setup.
 */
#include "Engine/Player.h"

UPlayer::UPlayer(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}
