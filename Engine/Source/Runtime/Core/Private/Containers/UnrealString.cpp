/*
 * Implements searching, slicing, splitting, replacing, trimming and formatting for a string held
 * in the std::string Data. Find, StartsWith, EndsWith and ReplaceInline share MatchesAt for
 * comparison, and Split builds on Find. Positions are int32 at the interface, with INDEX_NONE for
 * not found, and SIZE_T inside. ReplaceInline rewrites Data, while the other methods return new
 * strings or fill the caller's outputs.
 */
#include "Containers/UnrealString.h"

#include <algorithm>
#include <cstdio>

namespace
{
bool CharsEqual(TCHAR A, TCHAR B, ESearchCase::Type Case)
{
	return Case == ESearchCase::CaseSensitive ? A == B : FChar::ToLower(A) == FChar::ToLower(B);
}

bool MatchesAt(const std::string& Data, SIZE_T Pos, const std::string& Sub, ESearchCase::Type Case)
{
	// A Sub that would run past the end never matches, which keeps the loop's indexing inside
	// Data. An empty Sub matches.
	if (Pos + Sub.size() > Data.size())
	{
		return false;
	}
	for (SIZE_T I = 0; I < Sub.size(); ++I)
	{
		if (!CharsEqual(Data[Pos + I], Sub[I], Case))
		{
			return false;
		}
	}
	return true;
}
} // namespace

// Returns the lowest match from StartPosition upward, or the highest one when searching from the
// end. An empty SubStr counts as not found.
int32 FString::Find(const FString& SubStr, ESearchCase::Type Case, ESearchDir::Type Dir, int32 StartPosition) const
{
	if (SubStr.IsEmpty() || SubStr.Len() > Len())
	{
		return INDEX_NONE;
	}
	const int32 LastStart = Len() - SubStr.Len();
	if (Dir == ESearchDir::FromStart)
	{
		for (int32 Pos = std::max(StartPosition, 0); Pos <= LastStart; ++Pos)
		{
			if (MatchesAt(Data, static_cast<SIZE_T>(Pos), SubStr.Data, Case))
			{
				return Pos;
			}
		}
		return INDEX_NONE;
	}
	// Going backward, StartPosition is an exclusive end for the match: for "/" in "a/b/c" with 3,
	// First is 2, so the slash at 3 is passed over and 1 is returned.
	const int32 First = StartPosition == INDEX_NONE ? LastStart : std::min(StartPosition - SubStr.Len(), LastStart);
	for (int32 Pos = First; Pos >= 0; --Pos)
	{
		if (MatchesAt(Data, static_cast<SIZE_T>(Pos), SubStr.Data, Case))
		{
			return Pos;
		}
	}
	return INDEX_NONE;
}

bool FString::FindChar(TCHAR C, int32& OutIndex) const
{
	const SIZE_T Pos = Data.find(C);
	OutIndex = Pos == std::string::npos ? INDEX_NONE : static_cast<int32>(Pos);
	return OutIndex != INDEX_NONE;
}

bool FString::FindLastChar(TCHAR C, int32& OutIndex) const
{
	const SIZE_T Pos = Data.rfind(C);
	OutIndex = Pos == std::string::npos ? INDEX_NONE : static_cast<int32>(Pos);
	return OutIndex != INDEX_NONE;
}

bool FString::StartsWith(const FString& Prefix, ESearchCase::Type Case) const
{
	return MatchesAt(Data, 0, Prefix.Data, Case);
}

bool FString::EndsWith(const FString& Suffix, ESearchCase::Type Case) const
{
	// The length test must come first, since the unsigned subtraction would wrap for a suffix
	// longer than Data.
	return Suffix.Len() <= Len() && MatchesAt(Data, Data.size() - Suffix.Data.size(), Suffix.Data, Case);
}

FString FString::Mid(int32 Start, int32 Count) const
{
	// 64-bit arithmetic keeps Start plus a huge Count from overflowing. A negative Start uses up
	// part of Count: on "abcdef", Mid(-2, 5) covers 0 to 3, "abc".
	const int64 First = std::clamp<int64>(Start, 0, Len());
	const int64 End = std::clamp<int64>(static_cast<int64>(Start) + std::max(Count, 0), First, Len());
	return FString(Data.substr(static_cast<SIZE_T>(First), static_cast<SIZE_T>(End - First)));
}

// The delimiter lands in neither half, and either output may be null. Without a delimiter the
// outputs keep their old contents.
bool FString::Split(const FString& Delimiter, FString* OutLeft, FString* OutRight, ESearchCase::Type Case, ESearchDir::Type Dir) const
{
	const int32 Pos = Find(Delimiter, Case, Dir);
	if (Pos == INDEX_NONE)
	{
		return false;
	}
	if (OutLeft)
	{
		*OutLeft = Left(Pos);
	}
	if (OutRight)
	{
		*OutRight = Mid(Pos + Delimiter.Len());
	}
	return true;
}

int32 FString::ParseIntoArray(TArray<FString>& OutArray, const TCHAR* Delimiter, bool bCullEmpty) const
{
	OutArray.Reset();
	const std::string Delim(Delimiter);
	check(!Delim.empty());
	SIZE_T Start = 0;
	while (true)
	{
		const SIZE_T Pos = Data.find(Delim, Start);
		// "a,,b" yields "a", "" and "b", or just "a" and "b" when culling. Empty Data without
		// culling yields one empty piece.
		const std::string Piece = Data.substr(Start, Pos == std::string::npos ? std::string::npos : Pos - Start);
		if (!bCullEmpty || !Piece.empty())
		{
			OutArray.Add(FString(Piece));
		}
		if (Pos == std::string::npos)
		{
			break;
		}
		Start = Pos + Delim.size();
	}
	return OutArray.Num();
}

FString FString::Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type Case) const
{
	FString Result(*this);
	Result.ReplaceInline(From, To, Case);
	return Result;
}

int32 FString::ReplaceInline(const TCHAR* From, const TCHAR* To, ESearchCase::Type Case)
{
	const std::string FromStr(From);
	if (FromStr.empty())
	{
		return 0;
	}
	std::string Result;
	int32 Count = 0;
	SIZE_T Pos = 0;
	// Inserted text is not scanned again, so replacing "aa" by "b" in "aaa" gives "ba" and a count
	// of 1.
	while (Pos < Data.size())
	{
		if (MatchesAt(Data, Pos, FromStr, Case))
		{
			Result += To;
			Pos += FromStr.size();
			++Count;
		}
		else
		{
			Result += Data[Pos++];
		}
	}
	Data = std::move(Result);
	return Count;
}

FString FString::TrimStart() const
{
	SIZE_T Pos = 0;
	while (Pos < Data.size() && FChar::IsWhitespace(Data[Pos]))
	{
		++Pos;
	}
	return FString(Data.substr(Pos));
}

FString FString::TrimEnd() const
{
	SIZE_T End = Data.size();
	while (End > 0 && FChar::IsWhitespace(Data[End - 1]))
	{
		--End;
	}
	return FString(Data.substr(0, End));
}

FString FString::TrimQuotes(bool* bQuotesRemoved) const
{
	// The size test stops a lone quote from counting as both the opening and the closing one.
	const bool bQuoted = Data.size() >= 2 && Data.front() == '"' && Data.back() == '"';
	if (bQuotesRemoved)
	{
		*bQuotesRemoved = bQuoted;
	}
	return bQuoted ? FString(Data.substr(1, Data.size() - 2)) : *this;
}

FString FString::ToUpper() const
{
	std::string Result = Data;
	std::transform(Result.begin(), Result.end(), Result.begin(), FChar::ToUpper);
	return FString(std::move(Result));
}

FString FString::ToLower() const
{
	std::string Result = Data;
	std::transform(Result.begin(), Result.end(), Result.begin(), FChar::ToLower);
	return FString(std::move(Result));
}

FString FString::Printf(const TCHAR* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	FString Result = VPrintf(Format, Args);
	va_end(Args);
	return Result;
}

FString FString::VPrintf(const TCHAR* Format, va_list Args)
{
	va_list Copy;
	// Measuring consumes a va_list, so it works on a copy and leaves Args for the real write.
	va_copy(Copy, Args);
	const int Needed = std::vsnprintf(nullptr, 0, Format, Copy);
	va_end(Copy);
	if (Needed <= 0)
	{
		return FString();
	}
	// The extra character is room for the terminator that vsnprintf writes; the resize drops it
	// again.
	std::string Buffer(static_cast<SIZE_T>(Needed) + 1, '\0');
	std::vsnprintf(Buffer.data(), Buffer.size(), Format, Args);
	Buffer.resize(static_cast<SIZE_T>(Needed));
	return FString(std::move(Buffer));
}

FString FString::SanitizeFloat(double Value)
{
	char Buffer[64];
	// Takes the fewest digits that read back as the same float: 2.5 fails as "2" and stops at
	// "2.5". NaN never compares equal and runs through every precision.
	for (int Precision = 1; Precision <= 17; ++Precision)
	{
		std::snprintf(Buffer, sizeof(Buffer), "%.*g", Precision, Value);
		if (static_cast<float>(std::strtod(Buffer, nullptr)) == static_cast<float>(Value))
		{
			break;
		}
	}
	std::string Result(Buffer);
	// A whole number such as "3" becomes "3.0"; exponents, inf and nan are recognised by their
	// letters and left alone.
	if (Result.find_first_of(".eEni") == std::string::npos)
	{
		Result += ".0";
	}
	return FString(std::move(Result));
}

FString FString::Join(const TArray<FString>& Parts, const TCHAR* Separator)
{
	FString Result;
	for (int32 Index = 0; Index < Parts.Num(); ++Index)
	{
		if (Index > 0)
		{
			Result += Separator;
		}
		Result += Parts[Index];
	}
	return Result;
}

FString FString::PathAppend(const FString& Other) const
{
	FString Result(*this);
	// An empty left side gets no separator, which would turn a relative path into an absolute one.
	if (!IsEmpty() && Data.back() != '/' && Data.back() != '\\')
	{
		Result += '/';
	}
	Result += Other;
	return Result;
}
