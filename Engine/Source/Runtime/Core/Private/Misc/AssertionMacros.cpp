/*
 * Reports failed checks: an assertion prints straight to stderr and aborts, while an ensure logs
 * an error and returns, so the caller carries on.
 */
#include "Misc/AssertionMacros.h"

#include "Containers/UnrealString.h"
#include "Logging/LogMacros.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

void FDebug::AssertFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	const FString Detail = FString::VPrintf(Format, Args);
	va_end(Args);
	std::fprintf(stderr, "Assertion failed: %s [File:%s] [Line: %d]%s%s\n", Expr, File, Line, Detail.IsEmpty() ? "" : " ", *Detail);
	std::fflush(stderr);
	std::abort();
}

void FDebug::EnsureFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	const FString Detail = FString::VPrintf(Format, Args);
	va_end(Args);
	// Logf appends file and line only for Fatal, so they are part of the message here. An empty
	// Detail adds no trailing space.
	FMsg::Logf(File, Line, LogOutputDevice.GetCategoryName(), ELogVerbosity::Error, "Ensure condition failed: %s [File:%s] [Line: %d]%s%s",
	           Expr, File, Line, Detail.IsEmpty() ? "" : " ", *Detail);
}
