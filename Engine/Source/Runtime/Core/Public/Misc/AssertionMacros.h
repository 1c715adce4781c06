/*
 * Turns failed conditions into calls to FDebug, passing the expression's text with the file and
 * line of the use. The check family expands to statements whose failure path does not return,
 * while the ensure family expands to a bool expression that the caller can branch on. The
 * conditions are evaluated once per use, and the macros have no variant here that leaves them out.
 */
#pragma once

#include "CoreTypes.h"

// Programming errors stop the process through check(); ensure() reports a broken expectation once per call site
// and lets the program go on.
struct FDebug
{
	// noreturn lets the compiler assume the condition holds after a check. The format attribute
	// has it match the arguments from the fifth on against Format, the fourth.
	[[noreturn]] static void AssertFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Format, ...)
	    __attribute__((format(printf, 4, 5)));
	static void EnsureFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Format, ...)
	    __attribute__((format(printf, 4, 5)));
};

// The do/while wrapper makes one statement that needs its semicolon, so it fits an unbraced
// if/else. The expression's text is passed apart from the format, so a % in it is harmless. A
// comma outside parentheses, as in Foo<A, B>(), splits the macro argument; add another pair of
// parentheses.
#define check(expr)                                                                                                                        \
	do                                                                                                                                     \
	{                                                                                                                                      \
		if (!(expr)) [[unlikely]]                                                                                                          \
		{                                                                                                                                  \
			FDebug::AssertFailed(#expr, __FILE__, __LINE__, TEXT("%s"), TEXT(""));                                                         \
		}                                                                                                                                  \
	} while (false)

// The message arguments are evaluated only on failure, so they must not have side effects the
// program relies on. ## drops the comma before an empty argument list.
#define checkf(expr, format, ...)                                                                                                          \
	do                                                                                                                                     \
	{                                                                                                                                      \
		if (!(expr)) [[unlikely]]                                                                                                          \
		{                                                                                                                                  \
			FDebug::AssertFailed(#expr, __FILE__, __LINE__, format, ##__VA_ARGS__);                                                        \
		}                                                                                                                                  \
	} while (false)

#define verify(expr) check(expr)
#define verifyf(expr, format, ...) checkf(expr, format, ##__VA_ARGS__)
// Expands to the full check without a condition, so the index checks in the vector types also run.
#define checkSlow(expr) check(expr)
// A plain call to a noreturn function, so a non-void function needs no return value after it.
#define checkNoEntry() FDebug::AssertFailed("Enclosing block should never be called", __FILE__, __LINE__, TEXT("%s"), TEXT(""))
// The code runs in its own scope: variables declared in it end there, and a break or continue acts
// on this do/while, not on the caller's loop.
#define checkCode(code)                                                                                                                    \
	do                                                                                                                                     \
	{                                                                                                                                      \
		code;                                                                                                                              \
	} while (false)

// A lambda called on the spot, which makes the macro an expression and allows a static inside it.
// Each expansion has its own lambda and so its own bReported. The flag is set before reporting, so
// reaching the same site again during the report does not report twice. A condition that fails
// three times gives one report but returns false all three times.
#define ensureMsgf(expr, format, ...)                                                                                                      \
	(                                                                                                                                      \
	    [&]() -> bool                                                                                                                      \
	    {                                                                                                                                  \
		    if ((expr)) [[likely]]                                                                                                         \
		    {                                                                                                                              \
			    return true;                                                                                                               \
		    }                                                                                                                              \
		    static bool bReported = false;                                                                                                 \
		    if (!bReported)                                                                                                                \
		    {                                                                                                                              \
			    bReported = true;                                                                                                          \
			    FDebug::EnsureFailed(#expr, __FILE__, __LINE__, format, ##__VA_ARGS__);                                                    \
		    }                                                                                                                              \
		    return false;                                                                                                                  \
	    }())
// Typically used as a guard, if (!ensure(Ptr)) return; the guard keeps working after the single
// report.
#define ensure(expr) ensureMsgf(expr, TEXT("%s"), TEXT(""))
