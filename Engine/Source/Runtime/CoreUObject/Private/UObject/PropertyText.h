#pragma once

#include "CoreMinimal.h"

// Reading and writing the property text form: values are separated by ',' and nested in '(' ')' when delimited
// (inside structs and arrays); strings may be quoted with backslash escapes.
namespace PropertyText
{
const TCHAR* SkipWhitespace(const TCHAR* Buffer);
// Buffer at '"': the unescaped string and the position after the closing quote; null when it is not closed.
const TCHAR* ReadQuotedString(const TCHAR* Buffer, FString& OutValue);
// An unquoted value: up to ',' or ')' outside parentheses when delimited, else the rest of the buffer; trimmed.
const TCHAR* ReadUnquoted(const TCHAR* Buffer, FString& OutValue, bool bDelimited);
// A quoted string or an unquoted value.
const TCHAR* ReadValue(const TCHAR* Buffer, FString& OutValue, bool bDelimited);
// Skips one value (balanced parentheses, quoted strings) up to the ',' or ')' that ends it.
const TCHAR* SkipValue(const TCHAR* Buffer);
// After an item of a parenthesised list: past the ',' and the whitespace that follow it, or at the ')' that closes
// the list; null when neither comes next.
const TCHAR* SkipListSeparator(const TCHAR* Buffer);
FString Quote(const FString& Value);
// True when only whitespace is left.
bool IsAtEnd(const TCHAR* Buffer);
} // namespace PropertyText
