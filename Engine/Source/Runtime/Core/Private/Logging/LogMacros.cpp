/*
 * Turns a log call into output. Logf formats the message and hands it to GLog, and for Fatal it
 * then ends the process. The redirector prints to a standard stream and passes the message on to
 * each attached device, holding one mutex so that messages from different threads do not
 * interleave.
 */
#include "Logging/LogMacros.h"

#include "Containers/UnrealString.h"
#include "Misc/OutputDevice.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

DEFINE_LOG_CATEGORY(LogTemp);
DEFINE_LOG_CATEGORY(LogInit);
DEFINE_LOG_CATEGORY(LogCore);
DEFINE_LOG_CATEGORY(LogConfig);
DEFINE_LOG_CATEGORY(LogConsoleResponse);
DEFINE_LOG_CATEGORY(LogConsoleManager);
DEFINE_LOG_CATEGORY(LogModuleManager);
DEFINE_LOG_CATEGORY(LogOutputDevice);

const TCHAR* ToString(ELogVerbosity::Type Verbosity)
{
	// The mask drops flag bits stored beside the level, so a level with flags still gets its name.
	switch (Verbosity & ELogVerbosity::VerbosityMask)
	{
	case ELogVerbosity::NoLogging:
		return TEXT("NoLogging");
	case ELogVerbosity::Fatal:
		return TEXT("Fatal");
	case ELogVerbosity::Error:
		return TEXT("Error");
	case ELogVerbosity::Warning:
		return TEXT("Warning");
	case ELogVerbosity::Display:
		return TEXT("Display");
	case ELogVerbosity::Log:
		return TEXT("Log");
	case ELogVerbosity::Verbose:
		return TEXT("Verbose");
	case ELogVerbosity::VeryVerbose:
		return TEXT("VeryVerbose");
	default:
		return TEXT("Unknown");
	}
}

void FMsg::Logf(const ANSICHAR* File, int32 Line, const FName& Category, ELogVerbosity::Type Verbosity, const TCHAR* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	FString Message = FString::VPrintf(Format, Args);
	va_end(Args);
	if (Verbosity == ELogVerbosity::Fatal)
	{
		Message += FString::Printf(" [File:%s] [Line: %d]", File, Line);
	}
	GLog->Serialize(*Message, Verbosity, Category);
	if (Verbosity == ELogVerbosity::Fatal)
	{
		// abort does not flush stdio buffers, so pending stdout text would be lost without this.
		std::fflush(stdout);
		std::abort();
	}
}

void FOutputDeviceRedirector::AddOutputDevice(FOutputDevice* Device)
{
	std::lock_guard<std::recursive_mutex> Lock(Mutex);
	// A device added twice still gets each message once. Only the pointer is kept, so remove a
	// device before destroying it.
	Devices.AddUnique(Device);
}

void FOutputDeviceRedirector::RemoveOutputDevice(FOutputDevice* Device)
{
	std::lock_guard<std::recursive_mutex> Lock(Mutex);
	Devices.Remove(Device);
}

void FOutputDeviceRedirector::Serialize(const TCHAR* Message, ELogVerbosity::Type Verbosity, const FName& Category)
{
	// The mutex is recursive because a device may itself log from Serialize on this thread.
	std::lock_guard<std::recursive_mutex> Lock(Mutex);
	if (bStdOut || Verbosity == ELogVerbosity::Fatal)
	{
		std::FILE* Stream = Verbosity == ELogVerbosity::Fatal ? stderr : stdout;
		std::fprintf(Stream, "%s: %s: %s\n", *Category.ToString(), ToString(Verbosity), Message);
		std::fflush(Stream);
	}
	// Iterating over a copy lets a device add or remove devices while it is being served.
	const TArray<FOutputDevice*> Snapshot = Devices;
	for (FOutputDevice* Device : Snapshot)
	{
		Device->Serialize(Message, Verbosity, Category);
	}
}

FOutputDeviceRedirector* FOutputDeviceRedirector::Get()
{
	static FOutputDeviceRedirector Redirector;
	return &Redirector;
}
