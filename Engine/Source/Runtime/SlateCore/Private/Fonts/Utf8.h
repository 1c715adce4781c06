#pragma once

#include "CoreMinimal.h"

// Reads the code point that starts at Cursor and moves Cursor past it. A malformed or truncated sequence reads as
// U+FFFD and moves one byte, so any byte string decodes without running past End.
uint32 DecodeUtf8CodePoint(const TCHAR*& Cursor, const TCHAR* End);
