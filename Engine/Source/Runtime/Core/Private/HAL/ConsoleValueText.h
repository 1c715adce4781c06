#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"

// Text conversions of console-variable values. Reading accepts numbers and the words true/false, yes/no, on/off
// for every number type; false when the text is none of those.
bool ConsoleValueFromText(const TCHAR* Text, int32& OutValue);
bool ConsoleValueFromText(const TCHAR* Text, float& OutValue);
bool ConsoleValueFromText(const TCHAR* Text, bool& OutValue);
bool ConsoleValueFromText(const TCHAR* Text, FString& OutValue);

FString ConsoleValueToText(int32 Value);
FString ConsoleValueToText(float Value);
FString ConsoleValueToText(bool bValue);
FString ConsoleValueToText(const FString& Value);

inline bool ConsoleValuesEqual(const FString& A, const FString& B)
{
	return A.Equals(B, ESearchCase::CaseSensitive);
}
template <typename T>
bool ConsoleValuesEqual(const T& A, const T& B)
{
	return A == B;
}

inline int32 ConsoleValueToInt(int32 Value)
{
	return Value;
}
inline int32 ConsoleValueToInt(float Value)
{
	return static_cast<int32>(Value);
}
inline int32 ConsoleValueToInt(bool bValue)
{
	return bValue ? 1 : 0;
}
int32 ConsoleValueToInt(const FString& Value);

inline float ConsoleValueToFloat(int32 Value)
{
	return static_cast<float>(Value);
}
inline float ConsoleValueToFloat(float Value)
{
	return Value;
}
inline float ConsoleValueToFloat(bool bValue)
{
	return bValue ? 1.0f : 0.0f;
}
float ConsoleValueToFloat(const FString& Value);
