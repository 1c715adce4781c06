/*
 * Wraps a std::string, so lengths and indices count bytes, not characters: a two-byte UTF-8
 * character adds 2 to Len(). The slicing helpers reduce to Mid, and comparisons go to std::string
 * or FCString depending on the case mode. The operators ==, != and < ignore case, while Equals and
 * Compare are case-sensitive unless told otherwise. GetTypeHash folds case as well, so that
 * strings can serve as keys in hashed containers.
 */
#pragma once

#include "Containers/Array.h"
#include "CoreTypes.h"
#include "Misc/CString.h"

#include <cstdarg>
#include <ostream>
#include <string>
#include <string_view>

namespace ESearchCase
{
// The namespace gives the values a scope, so callers write ESearchCase::IgnoreCase and name the
// type ESearchCase::Type.
enum Type
{
	CaseSensitive,
	IgnoreCase,
};
}

namespace ESearchDir
{
enum Type
{
	FromStart,
	FromEnd,
};
}

// A UTF-8 string with the engine's interface. Comparison with == ignores case, as the engine's does;
// Equals(Other, ESearchCase::CaseSensitive) compares exactly. operator* never returns null.
class FString
{
public:
	FString() = default;
	// A null pointer becomes an empty string here. The operators += and + on raw text have no such
	// test and need a valid pointer.
	FString(const TCHAR* Str) : Data(Str ? Str : "") {}
	// Copies exactly Count bytes, so Str need not end in a null and nulls inside it are kept.
	// Count must not be negative: the cast would turn -1 into a huge size.
	FString(const TCHAR* Str, int32 Count) : Data(Str, static_cast<SIZE_T>(Count)) {}
	explicit FString(std::string Str) : Data(std::move(Str)) {}
	explicit FString(std::string_view Str) : Data(Str) {}

	const TCHAR* operator*() const { return Data.c_str(); }
	const std::string& ToStdString() const { return Data; }
	int32 Len() const { return static_cast<int32>(Data.size()); }
	bool IsEmpty() const { return Data.empty(); }
	void Empty() { Data.clear(); }
	void Reserve(int32 Count) { Data.reserve(static_cast<SIZE_T>(Count)); }
	bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Len(); }

	TCHAR& operator[](int32 Index)
	{
		check(IsValidIndex(Index));
		return Data[static_cast<SIZE_T>(Index)];
	}
	const TCHAR& operator[](int32 Index) const
	{
		check(IsValidIndex(Index));
		return Data[static_cast<SIZE_T>(Index)];
	}

	FString& operator+=(const FString& Other)
	{
		Data += Other.Data;
		return *this;
	}
	FString& operator+=(const TCHAR* Other)
	{
		Data += Other;
		return *this;
	}
	FString& operator+=(TCHAR C)
	{
		Data += C;
		return *this;
	}
	FString& AppendChar(TCHAR C)
	{
		Data += C;
		return *this;
	}
	FString& Append(const FString& Other) { return *this += Other; }
	FString& Append(const TCHAR* Other, int32 Count)
	{
		Data.append(Other, static_cast<SIZE_T>(Count));
		return *this;
	}
	friend FString operator+(const FString& A, const FString& B) { return FString(A.Data + B.Data); }
	friend FString operator+(const FString& A, const TCHAR* B) { return FString(A.Data + B); }
	friend FString operator+(const TCHAR* A, const FString& B) { return FString(A + B.Data); }
	// Joins two path parts, inserting a slash unless the left part is empty or already ends in a slash or backslash.
	friend FString operator/(const FString& A, const FString& B) { return A.PathAppend(B); }
	friend FString operator/(const FString& A, const TCHAR* B) { return A.PathAppend(FString(B)); }

	// Unequal lengths end the case-insensitive test before the text is compared. For "Map" and
	// "MAP" the default mode gives false, while operator== gives true.
	bool Equals(const FString& Other, ESearchCase::Type Case = ESearchCase::CaseSensitive) const
	{
		return Case == ESearchCase::CaseSensitive ? Data == Other.Data : (Len() == Other.Len() && FCString::Stricmp(**this, *Other) == 0);
	}
	int32 Compare(const FString& Other, ESearchCase::Type Case = ESearchCase::CaseSensitive) const
	{
		return Case == ESearchCase::CaseSensitive ? FCString::Strcmp(**this, *Other) : FCString::Stricmp(**this, *Other);
	}
	friend bool operator==(const FString& A, const FString& B) { return A.Equals(B, ESearchCase::IgnoreCase); }
	friend bool operator==(const FString& A, const TCHAR* B) { return FCString::Stricmp(*A, B) == 0; }
	friend bool operator!=(const FString& A, const FString& B) { return !(A == B); }
	friend bool operator!=(const FString& A, const TCHAR* B) { return !(A == B); }
	// Ordering ignores case, like equality.
	friend bool operator<(const FString& A, const FString& B) { return FCString::Stricmp(*A, *B) < 0; }

	int32 Find(const FString& SubStr, ESearchCase::Type Case = ESearchCase::IgnoreCase, ESearchDir::Type Dir = ESearchDir::FromStart,
	           int32 StartPosition = INDEX_NONE) const;
	bool Contains(const FString& SubStr, ESearchCase::Type Case = ESearchCase::IgnoreCase) const
	{
		return Find(SubStr, Case) != INDEX_NONE;
	}
	bool FindChar(TCHAR C, int32& OutIndex) const;
	bool FindLastChar(TCHAR C, int32& OutIndex) const;
	bool StartsWith(const FString& Prefix, ESearchCase::Type Case = ESearchCase::IgnoreCase) const;
	bool EndsWith(const FString& Suffix, ESearchCase::Type Case = ESearchCase::IgnoreCase) const;

	// For "abcdef" and a Count of 2, Left gives "ab", LeftChop "abcd", Right "ef" and RightChop
	// "cdef". A Count above Len() makes Right pass a negative start and LeftChop a negative count,
	// so both depend on Mid's clamping.
	FString Left(int32 Count) const { return Mid(0, Count); }
	FString LeftChop(int32 Count) const { return Mid(0, Len() - Count); }
	FString Right(int32 Count) const { return Mid(Len() - Count); }
	FString RightChop(int32 Count) const { return Mid(Count); }
	// Clamps Start and Count to the string, so any arguments are safe.
	FString Mid(int32 Start, int32 Count = 0x7fffffff) const;
	bool Split(const FString& Delimiter, FString* OutLeft, FString* OutRight, ESearchCase::Type Case = ESearchCase::IgnoreCase,
	           ESearchDir::Type Dir = ESearchDir::FromStart) const;
	int32 ParseIntoArray(TArray<FString>& OutArray, const TCHAR* Delimiter, bool bCullEmpty = true) const;
	FString Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type Case = ESearchCase::IgnoreCase) const;
	int32 ReplaceInline(const TCHAR* From, const TCHAR* To, ESearchCase::Type Case = ESearchCase::IgnoreCase);

	FString TrimStart() const;
	FString TrimEnd() const;
	FString TrimStartAndEnd() const { return TrimStart().TrimEnd(); }
	// Same as TrimStart: the end of the string is left as it is.
	FString Trim() const { return TrimStart(); }
	FString TrimTrailing() const { return TrimEnd(); }
	FString TrimQuotes(bool* bQuotesRemoved = nullptr) const;
	FString ToUpper() const;
	FString ToLower() const;
	bool IsNumeric() const { return FCString::IsNumeric(**this); }

	// The attribute lets the compiler check the arguments against Format; its indices count from 1
	// because a static method has no hidden this. Pass an FString to %s as *Str, since the object
	// itself cannot go through the variable arguments as text.
	static FString Printf(const TCHAR* Format, ...) __attribute__((format(printf, 1, 2)));
	static FString VPrintf(const TCHAR* Format, va_list Args);
	static FString FromInt(int32 Value) { return FString(std::to_string(Value)); }
	// The shortest text that reads back as the same float, always with a decimal point ("1.0", "0.6").
	static FString SanitizeFloat(double Value);
	// Even a null character gives a string of length 1.
	static FString Chr(TCHAR C) { return FString(std::string(1, C)); }
	static FString Join(const TArray<FString>& Parts, const TCHAR* Separator);

private:
	FString PathAppend(const FString& Other) const;

	std::string Data;
};

// Strings that compare equal must hash equal or lookups would miss them, so a change to how
// operator== folds case has to be made here too. An empty string returns the starting value.
inline uint32 GetTypeHash(const FString& S)
{
	// Case-insensitive FNV-1a, matching operator==.
	uint32 Hash = 2166136261u;
	for (const TCHAR C : S.ToStdString())
	{
		// The uint8 cast keeps bytes of 128 and above from sign-extending into the high bits, and
		// the unsigned product wraps modulo 2^32. "MAP" and "map" feed in the same bytes and so
		// get the same hash.
		Hash = (Hash ^ static_cast<uint8>(FChar::ToLower(C))) * 16777619u;
	}
	return Hash;
}

// Lets test frameworks and diagnostics print strings as text.
inline std::ostream& operator<<(std::ostream& Stream, const FString& String)
{
	return Stream << String.ToStdString();
}

inline FString LexToString(int32 Value)
{
	return FString::FromInt(Value);
}
inline FString LexToString(float Value)
{
	return FString::SanitizeFloat(Value);
}
inline FString LexToString(const FString& Value)
{
	return Value;
}
