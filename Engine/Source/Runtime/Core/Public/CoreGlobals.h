#pragma once

#include "CoreTypes.h"

// Counts the frames the engine loop has run; the loop increments it once per frame (game thread only).
extern uint64 GFrameCounter;
// Set when something asked the engine loop to end; the loop finishes its frame and exits.
extern bool GIsRequestingExit;

// The game thread is the thread that first asks, which is the main thread when the first question comes from static
// start-up; the launcher calls SetCurrentThreadAsGameThread to say it explicitly. Safe to call from any thread.
bool IsInGameThread();
void SetCurrentThreadAsGameThread();

// Defined by the primary game module (IMPLEMENT_PRIMARY_GAME_MODULE): the game's name, whether the executable serves
// any game (never, here) and the engine directory of a foreign project (none).
extern TCHAR GGameName[64];
extern bool GIsGameAgnosticExe;
extern TCHAR* GForeignEngineDir;
