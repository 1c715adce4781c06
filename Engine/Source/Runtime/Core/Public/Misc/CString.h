/*
 * Thin static wrappers that give the C library's character and string functions the engine's names
 * and integer types. Strings must be non-null and null-terminated, as the library requires.
 */
#pragma once

#include "CoreTypes.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <strings.h>

struct FChar
{
	static bool IsDigit(TCHAR C) { return C >= '0' && C <= '9'; }
	// The cast matters: the ctype functions are undefined for negative values other than EOF,
	// which a signed char above 127 would become.
	static bool IsAlpha(TCHAR C) { return std::isalpha(static_cast<unsigned char>(C)) != 0; }
	static bool IsAlnum(TCHAR C) { return std::isalnum(static_cast<unsigned char>(C)) != 0; }
	static bool IsWhitespace(TCHAR C) { return C == ' ' || C == '\t' || C == '\r' || C == '\n' || C == '\v' || C == '\f'; }
	static TCHAR ToUpper(TCHAR C) { return static_cast<TCHAR>(std::toupper(static_cast<unsigned char>(C))); }
	static TCHAR ToLower(TCHAR C) { return static_cast<TCHAR>(std::tolower(static_cast<unsigned char>(C))); }
};

struct FCString
{
	// Counts bytes, so a UTF-8 letter outside ASCII counts more than once.
	static int32 Strlen(const TCHAR* S) { return static_cast<int32>(std::strlen(S)); }
	static int32 Strcmp(const TCHAR* A, const TCHAR* B) { return std::strcmp(A, B); }
	static int32 Stricmp(const TCHAR* A, const TCHAR* B) { return ::strcasecmp(A, B); }
	static int32 Strnicmp(const TCHAR* A, const TCHAR* B, SIZE_T Count) { return ::strncasecmp(A, B, Count); }
	// Parsing stops at the first unsuitable character: "12ab" gives 12 and "abc" gives 0, the same
	// as "0".
	static int32 Atoi(const TCHAR* S) { return static_cast<int32>(std::strtol(S, nullptr, 10)); }
	static int64 Atoi64(const TCHAR* S) { return std::strtoll(S, nullptr, 10); }
	static float Atof(const TCHAR* S) { return std::strtof(S, nullptr); }
	static double Atod(const TCHAR* S) { return std::strtod(S, nullptr); }
	// True for an optional sign followed by digits with at most one decimal point.
	static bool IsNumeric(const TCHAR* S);
};
