#include "PropertyText.h"

namespace PropertyText
{
const TCHAR* SkipWhitespace(const TCHAR* Buffer)
{
	while (*Buffer == ' ' || *Buffer == '\t' || *Buffer == '\r' || *Buffer == '\n')
	{
		++Buffer;
	}
	return Buffer;
}

const TCHAR* ReadQuotedString(const TCHAR* Buffer, FString& OutValue)
{
	check(*Buffer == '"');
	++Buffer;
	FString Result;
	while (*Buffer && *Buffer != '"')
	{
		TCHAR C = *Buffer++;
		if (C == '\\' && *Buffer)
		{
			const TCHAR Escaped = *Buffer++;
			C = Escaped == 'n' ? '\n' : Escaped == 't' ? '\t' : Escaped == 'r' ? '\r' : Escaped;
		}
		Result.AppendChar(C);
	}
	if (*Buffer != '"')
	{
		return nullptr;
	}
	OutValue = Result;
	return Buffer + 1;
}

const TCHAR* ReadUnquoted(const TCHAR* Buffer, FString& OutValue, bool bDelimited)
{
	const TCHAR* Start = Buffer;
	int32 Depth = 0;
	while (*Buffer)
	{
		if (bDelimited && Depth == 0 && (*Buffer == ',' || *Buffer == ')'))
		{
			break;
		}
		if (*Buffer == '(')
		{
			++Depth;
		}
		else if (*Buffer == ')')
		{
			--Depth;
		}
		++Buffer;
	}
	OutValue = FString(Start, static_cast<int32>(Buffer - Start)).TrimStartAndEnd();
	return Buffer;
}

const TCHAR* ReadValue(const TCHAR* Buffer, FString& OutValue, bool bDelimited)
{
	Buffer = SkipWhitespace(Buffer);
	if (*Buffer == '"')
	{
		return ReadQuotedString(Buffer, OutValue);
	}
	return ReadUnquoted(Buffer, OutValue, bDelimited);
}

const TCHAR* SkipValue(const TCHAR* Buffer)
{
	int32 Depth = 0;
	while (*Buffer)
	{
		if (*Buffer == '"')
		{
			FString Ignored;
			const TCHAR* After = ReadQuotedString(Buffer, Ignored);
			if (!After)
			{
				return nullptr;
			}
			Buffer = After;
			continue;
		}
		if (Depth == 0 && (*Buffer == ',' || *Buffer == ')'))
		{
			return Buffer;
		}
		if (*Buffer == '(')
		{
			++Depth;
		}
		else if (*Buffer == ')')
		{
			--Depth;
		}
		++Buffer;
	}
	return Buffer;
}

const TCHAR* SkipListSeparator(const TCHAR* Buffer)
{
	Buffer = SkipWhitespace(Buffer);
	if (*Buffer == ',')
	{
		return SkipWhitespace(Buffer + 1);
	}
	return *Buffer == ')' ? Buffer : nullptr;
}

FString Quote(const FString& Value)
{
	FString Result(TEXT("\""));
	for (int32 Index = 0; Index < Value.Len(); ++Index)
	{
		const TCHAR C = Value[Index];
		if (C == '"' || C == '\\')
		{
			Result.AppendChar('\\');
			Result.AppendChar(C);
		}
		else if (C == '\n')
		{
			Result += TEXT("\\n");
		}
		else if (C == '\t')
		{
			Result += TEXT("\\t");
		}
		else if (C == '\r')
		{
			Result += TEXT("\\r");
		}
		else
		{
			Result.AppendChar(C);
		}
	}
	Result.AppendChar('"');
	return Result;
}

bool IsAtEnd(const TCHAR* Buffer)
{
	return *SkipWhitespace(Buffer) == 0;
}
} // namespace PropertyText
