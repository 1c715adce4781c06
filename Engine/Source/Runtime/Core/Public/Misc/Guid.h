#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"

enum class EGuidFormats
{
	Digits,            // "00000000000000000000000000000000"
	DigitsWithHyphens, // "00000000-0000-0000-0000-000000000000"
};

// A 128-bit identifier in four 32-bit words. All zero is the invalid value that a default-constructed guid holds.
struct FGuid
{
	uint32 A = 0;
	uint32 B = 0;
	uint32 C = 0;
	uint32 D = 0;

	FGuid() = default;
	FGuid(uint32 InA, uint32 InB, uint32 InC, uint32 InD) : A(InA), B(InB), C(InC), D(InD) {}

	bool IsValid() const { return (A | B | C | D) != 0; }
	void Invalidate() { A = B = C = D = 0; }
	// Word 0..3.
	uint32& operator[](int32 Index);
	const uint32& operator[](int32 Index) const;

	// Upper-case hexadecimal digits, word A first.
	FString ToString(EGuidFormats Format = EGuidFormats::Digits) const;
	// Reads either format of ToString; false (OutGuid untouched) for anything else.
	static bool Parse(const FString& GuidString, FGuid& OutGuid);

	// A random guid, never invalid.
	static FGuid NewGuid();
	// Always the same guid for the same text and seed (a hash of both), never invalid; for identifiers that must
	// not change between runs or builds, like the guid of a compiled-in package.
	static FGuid NewDeterministicGuid(const FString& ObjectPath, uint64 Seed = 0);

	friend bool operator==(const FGuid& X, const FGuid& Y) { return X.A == Y.A && X.B == Y.B && X.C == Y.C && X.D == Y.D; }
	friend bool operator!=(const FGuid& X, const FGuid& Y) { return !(X == Y); }
	friend bool operator<(const FGuid& X, const FGuid& Y)
	{
		return X.A != Y.A ? X.A < Y.A : X.B != Y.B ? X.B < Y.B : X.C != Y.C ? X.C < Y.C : X.D < Y.D;
	}
};

inline uint32 GetTypeHash(const FGuid& Guid)
{
	return Guid.A ^ (Guid.B * 2654435761u) ^ (Guid.C * 40503u) ^ (Guid.D * 2246822519u);
}
