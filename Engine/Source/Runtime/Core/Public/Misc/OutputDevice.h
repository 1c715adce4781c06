#pragma once

#include "Containers/Array.h"
#include "CoreTypes.h"
#include "Logging/LogVerbosity.h"
#include "UObject/NameTypes.h"

#include <mutex>

// Receives every log line.
class FOutputDevice
{
public:
	virtual ~FOutputDevice() = default;
	virtual void Serialize(const TCHAR* Message, ELogVerbosity::Type Verbosity, const FName& Category) = 0;
};

// Hands each line to all registered devices. Standard output is always one of them, with lines formatted as
// "Category: Verbosity: text". Devices are not owned.
class FOutputDeviceRedirector : public FOutputDevice
{
public:
	void AddOutputDevice(FOutputDevice* Device);
	void RemoveOutputDevice(FOutputDevice* Device);
	void Serialize(const TCHAR* Message, ELogVerbosity::Type Verbosity, const FName& Category) override;
	// Standard output can be silenced (tests that expect many lines); other devices still receive them.
	void SetStdOutEnabled(bool bEnabled) { bStdOut = bEnabled; }

	static FOutputDeviceRedirector* Get();

private:
	std::recursive_mutex Mutex;
	TArray<FOutputDevice*> Devices;
	bool bStdOut = true;
};

#define GLog (FOutputDeviceRedirector::Get())
