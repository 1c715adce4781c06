/*
 * Formats, parses and creates 128-bit identifiers held as four 32-bit words. Random and
 * path-derived creation both end in one helper that packs two 64-bit halves and sets the last word
 * to 1 if the result would be invalid. Parsing accepts the two layouts that formatting yields.
 */
#include "Misc/Guid.h"

#include <cstdio>
#include <mutex>
#include <random>

namespace
{
// Each step can be inverted modulo 2^64, so different inputs never give the same output.
uint64 SplitMix64(uint64 X)
{
	X += 0x9e3779b97f4a7c15ull;
	X = (X ^ (X >> 30)) * 0xbf58476d1ce4e5b9ull;
	X = (X ^ (X >> 27)) * 0x94d049bb133111ebull;
	return X ^ (X >> 31);
}

FGuid FromWords(uint64 High, uint64 Low)
{
	FGuid Guid(static_cast<uint32>(High >> 32), static_cast<uint32>(High), static_cast<uint32>(Low >> 32), static_cast<uint32>(Low));
	if (!Guid.IsValid())
	{
		Guid.D = 1;
	}
	return Guid;
}

bool ParseHexWord(const FString& Text, uint32& Out)
{
	if (Text.Len() != 8)
	{
		return false;
	}
	uint32 Value = 0;
	for (int32 Index = 0; Index < 8; ++Index)
	{
		const TCHAR C = FChar::ToUpper(Text[Index]);
		const int32 Digit = FChar::IsDigit(C) ? C - '0' : (C >= 'A' && C <= 'F') ? C - 'A' + 10 : -1;
		if (Digit < 0)
		{
			return false;
		}
		// Shifts in one hex digit: "1F" gives 1 * 16 + 15 = 31. Eight digits fill 32 bits exactly,
		// so nothing overflows.
		Value = Value * 16u + static_cast<uint32>(Digit);
	}
	Out = Value;
	return true;
}
} // namespace

uint32& FGuid::operator[](int32 Index)
{
	check(Index >= 0 && Index < 4);
	return Index == 0 ? A : Index == 1 ? B : Index == 2 ? C : D;
}

const uint32& FGuid::operator[](int32 Index) const
{
	check(Index >= 0 && Index < 4);
	return Index == 0 ? A : Index == 1 ? B : Index == 2 ? C : D;
}

FString FGuid::ToString(EGuidFormats Format) const
{
	if (Format == EGuidFormats::DigitsWithHyphens)
	{
		return FString::Printf("%08X-%04X-%04X-%04X-%04X%08X", A, B >> 16, B & 0xFFFF, C >> 16, C & 0xFFFF, D);
	}
	return FString::Printf("%08X%08X%08X%08X", A, B, C, D);
}

bool FGuid::Parse(const FString& GuidString, FGuid& OutGuid)
{
	FString Digits;
	if (GuidString.Len() == 36)
	{
		for (const int32 Hyphen : {8, 13, 18, 23})
		{
			if (GuidString[Hyphen] != '-')
			{
				return false;
			}
		}
		Digits = GuidString.Replace(TEXT("-"), TEXT(""));
	}
	else
	{
		Digits = GuidString;
	}
	// Also catches extra hyphens in the long form, since removing more than four from 36
	// characters leaves fewer than 32.
	if (Digits.Len() != 32)
	{
		return false;
	}
	// Filled locally so that OutGuid stays untouched when a later word fails.
	FGuid Parsed;
	for (int32 Word = 0; Word < 4; ++Word)
	{
		if (!ParseHexWord(Digits.Mid(Word * 8, 8), Parsed[Word]))
		{
			return false;
		}
	}
	OutGuid = Parsed;
	return true;
}

FGuid FGuid::NewGuid()
{
	static std::mutex Mutex;
	static std::mt19937_64 Generator(std::random_device{}());
	// The generator is shared by all threads; the lock spans both draws.
	std::lock_guard<std::mutex> Lock(Mutex);
	const uint64 High = Generator();
	const uint64 Low = Generator();
	return FromWords(High, Low);
}

FGuid FGuid::NewDeterministicGuid(const FString& ObjectPath, uint64 Seed)
{
	// Two FNV-1a streams with different starting points, each finished by a strong mixer.
	uint64 High = 14695981039346656037ull ^ SplitMix64(Seed);
	uint64 Low = 0x84222325cbf29ce4ull ^ SplitMix64(Seed + 1);
	for (const TCHAR Char : ObjectPath.ToStdString())
	{
		const uint64 Byte = static_cast<uint8>(Char);
		High = (High ^ Byte) * 1099511628211ull;
		// The multiplier equals the one above, written in hex; the added constant makes this
		// stream step differently.
		Low = (Low ^ Byte) * 0x100000001b3ull + 0x9e3779b97f4a7c15ull;
	}
	return FromWords(SplitMix64(High), SplitMix64(Low ^ High));
}
