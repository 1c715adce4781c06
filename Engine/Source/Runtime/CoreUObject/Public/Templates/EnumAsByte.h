/*
 * Wraps an enum value in a single byte and converts it back on reading, so it can be used much
 * like the enum itself.
 */
#pragma once

#include "CoreTypes.h"

// An enum stored in one byte, as reflected members hold the engine's old-style enums (TEnumAsByte<EFoo::Type>).
template <class TEnum>
class TEnumAsByte
{
public:
	typedef TEnum EnumType;

	TEnumAsByte() = default;
	TEnumAsByte(TEnum InValue) : Value(static_cast<uint8>(InValue)) {}
	// Explicit, so a plain number does not turn into an enum by accident. Only the low eight bits
	// are kept: values must lie in 0 to 255, as 256 would become 0.
	explicit TEnumAsByte(int32 InValue) : Value(static_cast<uint8>(InValue)) {}
	explicit TEnumAsByte(uint8 InValue) : Value(InValue) {}

	bool operator==(TEnum InValue) const { return static_cast<TEnum>(Value) == InValue; }
	bool operator!=(TEnum InValue) const { return static_cast<TEnum>(Value) != InValue; }
	bool operator==(const TEnumAsByte& Other) const { return Value == Other.Value; }
	bool operator!=(const TEnumAsByte& Other) const { return Value != Other.Value; }
	operator TEnum() const { return static_cast<TEnum>(Value); }
	TEnum GetValue() const { return static_cast<TEnum>(Value); }
	uint8 GetIntValue() const { return Value; }

private:
	uint8 Value = 0;
};

template <class TEnum>
uint32 GetTypeHash(const TEnumAsByte<TEnum>& Enum)
{
	return Enum.GetIntValue();
}
