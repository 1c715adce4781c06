/*
 * Defines process-wide globals and tracks which thread counts as the game thread.
 */
#include "CoreGlobals.h"

#include <atomic>
#include <thread>

uint64 GFrameCounter = 0;
bool GIsRequestingExit = false;

namespace
{
// An empty id means nobody has asked yet.
std::atomic<std::thread::id> GGameThreadId{};
} // namespace

bool IsInGameThread()
{
	const std::thread::id Current = std::this_thread::get_id();
	std::thread::id Expected{};
	// The first caller claims the role. On failure Expected receives the stored id for the
	// comparison below.
	if (GGameThreadId.compare_exchange_strong(Expected, Current))
	{
		return true;
	}
	return Expected == Current;
}

void SetCurrentThreadAsGameThread()
{
	GGameThreadId.store(std::this_thread::get_id());
}
