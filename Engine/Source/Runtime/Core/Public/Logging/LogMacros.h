/*
 * Turns a log statement into one call of FMsg::Logf, or into nothing. DECLARE_LOG_CATEGORY_EXTERN
 * gives every category a class of its own, so UE_LOG can read the compile-time limit from the type
 * and the current limit from the object. A message has to pass the first test before the second is
 * made. Verbosity arguments are pasted after ELogVerbosity::, so they must be bare enumerator
 * names, not variables.
 */
#pragma once

#include "CoreTypes.h"
#include "Logging/LogCategory.h"
#include "Logging/LogVerbosity.h"

// The attribute has the compiler check the arguments against Format, counted as parameter 5 with
// its values from 6 on. Logf is static, so no hidden this shifts these positions.
struct FMsg
{
	// Writes one line to every output device; a Fatal message stops the process after it is written.
	static void Logf(const ANSICHAR* File, int32 Line, const FName& Category, ELogVerbosity::Type Verbosity, const TCHAR* Format, ...)
	    __attribute__((format(printf, 5, 6)));
};

// The class may be repeated in many source files, but the extern object needs exactly one
// DEFINE_LOG_CATEGORY in the program, or linking fails.
#define DECLARE_LOG_CATEGORY_EXTERN(CategoryName, DefaultVerbosity, CompileTimeVerbosity)                                                  \
	extern class FLogCategory##CategoryName : public FLogCategory<ELogVerbosity::DefaultVerbosity, ELogVerbosity::CompileTimeVerbosity>    \
	{                                                                                                                                      \
	public:                                                                                                                                \
		FLogCategory##CategoryName() : FLogCategory(TEXT(#CategoryName)) {}                                                                \
	} CategoryName;

// Needs the matching DECLARE_LOG_CATEGORY_EXTERN above it, which supplies the class named here.
#define DEFINE_LOG_CATEGORY(CategoryName) FLogCategory##CategoryName CategoryName;

// Declares and defines in one step. The object has internal linkage, so other source files cannot
// log to it.
#define DEFINE_LOG_CATEGORY_STATIC(CategoryName, DefaultVerbosity, CompileTimeVerbosity)                                                   \
	static class FLogCategory##CategoryName : public FLogCategory<ELogVerbosity::DefaultVerbosity, ELogVerbosity::CompileTimeVerbosity>    \
	{                                                                                                                                      \
	public:                                                                                                                                \
		FLogCategory##CategoryName() : FLogCategory(TEXT(#CategoryName)) {}                                                                \
	} CategoryName;

// An expression for guarding work that only serves a log message. Unlike UE_LOG it makes no
// exception for Fatal and relies on IsSuppressed alone.
#define UE_LOG_ACTIVE(CategoryName, Verbosity)                                                                                             \
	(ELogVerbosity::Verbosity <= decltype(CategoryName)::CompileTimeVerbosity && !CategoryName.IsSuppressed(ELogVerbosity::Verbosity))

// Format arguments are evaluated only when the message is written, so they must not carry side
// effects the program needs. The do/while makes the macro a single statement that fits an unbraced
// if/else, and ## drops the comma when there are no arguments.
#define UE_LOG(CategoryName, Verbosity, Format, ...)                                                                                       \
	do                                                                                                                                     \
	{                                                                                                                                      \
		if constexpr (ELogVerbosity::Verbosity <= decltype(CategoryName)::CompileTimeVerbosity)                                            \
		{                                                                                                                                  \
			if (ELogVerbosity::Verbosity == ELogVerbosity::Fatal || !CategoryName.IsSuppressed(ELogVerbosity::Verbosity))                  \
			{                                                                                                                              \
				FMsg::Logf(__FILE__, __LINE__, CategoryName.GetCategoryName(), ELogVerbosity::Verbosity, Format, ##__VA_ARGS__);           \
			}                                                                                                                              \
		}                                                                                                                                  \
	} while (false)

// The engine's own categories.
DECLARE_LOG_CATEGORY_EXTERN(LogTemp, Log, All);
// With Log as default and All as compile-time limit, a level ranked above Log is still compiled
// in, so SetVerbosity can enable it without a rebuild.
DECLARE_LOG_CATEGORY_EXTERN(LogInit, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogCore, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogConfig, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogConsoleResponse, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogConsoleManager, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogModuleManager, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogOutputDevice, Log, All);
