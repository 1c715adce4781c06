#include "Utf8.h"

uint32 DecodeUtf8CodePoint(const TCHAR*& Cursor, const TCHAR* End)
{
	constexpr uint32 Replacement = 0xFFFD;
	const uint8 Lead = static_cast<uint8>(*Cursor);
	int32 Length = 0;
	uint32 CodePoint = 0;
	uint32 Minimum = 0;
	if (Lead < 0x80)
	{
		++Cursor;
		return Lead;
	}
	if ((Lead & 0xE0) == 0xC0)
	{
		Length = 2;
		CodePoint = Lead & 0x1F;
		Minimum = 0x80;
	}
	else if ((Lead & 0xF0) == 0xE0)
	{
		Length = 3;
		CodePoint = Lead & 0x0F;
		Minimum = 0x800;
	}
	else if ((Lead & 0xF8) == 0xF0)
	{
		Length = 4;
		CodePoint = Lead & 0x07;
		Minimum = 0x10000;
	}
	else
	{
		++Cursor;
		return Replacement;
	}
	if (End - Cursor < Length)
	{
		++Cursor;
		return Replacement;
	}
	for (int32 Index = 1; Index < Length; ++Index)
	{
		const uint8 Continuation = static_cast<uint8>(Cursor[Index]);
		if ((Continuation & 0xC0) != 0x80)
		{
			++Cursor;
			return Replacement;
		}
		CodePoint = (CodePoint << 6) | (Continuation & 0x3F);
	}
	// Overlong forms, surrogates and values past Unicode's range are not characters.
	if (CodePoint < Minimum || CodePoint > 0x10FFFF || (CodePoint >= 0xD800 && CodePoint <= 0xDFFF))
	{
		++Cursor;
		return Replacement;
	}
	Cursor += Length;
	return CodePoint;
}
