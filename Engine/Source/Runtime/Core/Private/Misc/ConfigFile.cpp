/*
 * Parses ini text into sections of ordered key and value entries, and writes the difference
 * between two configs in the same syntax. The parser goes line by line, applying each statement to
 * the current section and skipping damaged lines with a warning. Because parsing adds to what the
 * file object already holds, several files can be layered by processing them in turn. A key may
 * occur more than once in a section, which is how arrays are stored.
 */
#include "Misc/ConfigFile.h"

#include "Logging/LogMacros.h"

#include <string>
#include <string_view>

namespace
{
// Damaged lines reported one by one per file; the rest are counted in one closing line.
constexpr int32 MaxReportedDamagedLines = 10;

// Reads the sequence length from the lead byte, then checks that each following byte has the form
// 10xxxxxx. For C3 A9 the length is 2, and A9 & C0 is 80, so it passes. Leads C0 and C1 could only
// start overlong forms, and those above F4 lie beyond Unicode's range.
bool IsValidUtf8(std::string_view Text)
{
	SIZE_T Index = 0;
	while (Index < Text.size())
	{
		const uint8 Lead = static_cast<uint8>(Text[Index]);
		SIZE_T Length = 0;
		if (Lead < 0x80)
		{
			Length = 1;
		}
		else if (Lead >= 0xC2 && Lead <= 0xDF)
		{
			Length = 2;
		}
		else if (Lead >= 0xE0 && Lead <= 0xEF)
		{
			Length = 3;
		}
		else if (Lead >= 0xF0 && Lead <= 0xF4)
		{
			Length = 4;
		}
		else
		{
			return false;
		}
		// The text ends in the middle of a character.
		if (Index + Length > Text.size())
		{
			return false;
		}
		for (SIZE_T Continuation = 1; Continuation < Length; ++Continuation)
		{
			if ((static_cast<uint8>(Text[Index + Continuation]) & 0xC0) != 0x80)
			{
				return false;
			}
		}
		Index += Length;
	}
	return true;
}

bool HasControlCharacters(std::string_view Text)
{
	for (const char C : Text)
	{
		// char may be signed; without the cast, bytes from 0x80 up would be negative and count as
		// control characters.
		const uint8 Byte = static_cast<uint8>(C);
		if ((Byte < 0x20 && C != '\t') || Byte == 0x7f)
		{
			return true;
		}
	}
	return false;
}

bool IsValidKey(std::string_view Key)
{
	if (Key.empty())
	{
		return false;
	}
	for (const char C : Key)
	{
		const uint8 Byte = static_cast<uint8>(C);
		// Leaves printable ASCII without spaces or brackets.
		if (Byte <= 0x20 || Byte >= 0x7f || C == '[' || C == ']')
		{
			return false;
		}
	}
	return true;
}

// Nothing is copied: the result points into the same text, which must outlive it.
std::string_view Trimmed(std::string_view Text)
{
	while (!Text.empty() && FChar::IsWhitespace(Text.front()))
	{
		Text.remove_prefix(1);
	}
	while (!Text.empty() && FChar::IsWhitespace(Text.back()))
	{
		Text.remove_suffix(1);
	}
	return Text;
}

// A struct value must close what it opens; quotes inside it may hold parentheses.
bool IsBalancedStruct(std::string_view Value)
{
	int32 Depth = 0;
	bool bInQuotes = false;
	for (SIZE_T Index = 0; Index < Value.size(); ++Index)
	{
		const char C = Value[Index];
		if (bInQuotes)
		{
			// A backslash takes the next character with it, so an escaped quote does not end the
			// quoted part.
			if (C == '\\')
			{
				++Index;
			}
			else if (C == '"')
			{
				bInQuotes = false;
			}
			continue;
		}
		if (C == '"')
		{
			bInQuotes = true;
		}
		else if (C == '(')
		{
			++Depth;
		}
		else if (C == ')' && --Depth < 0)
		{
			return false;
		}
	}
	// A value such as (A=")") passes, because the quoted parenthesis is not counted.
	return Depth == 0 && !bInQuotes;
}

std::string Unescape(std::string_view Quoted)
{
	std::string Result;
	for (SIZE_T Index = 0; Index < Quoted.size(); ++Index)
	{
		const char C = Quoted[Index];
		if (C == '\\' && Index + 1 < Quoted.size())
		{
			const char Next = Quoted[Index + 1];
			if (Next == '"' || Next == '\\')
			{
				Result += Next;
				++Index;
				continue;
			}
			if (Next == 'n')
			{
				Result += '\n';
				++Index;
				continue;
			}
		}
		Result += C;
	}
	return Result;
}

bool NeedsQuotes(const FString& Value)
{
	const std::string& Text = Value.ToStdString();
	if (Text.empty())
	{
		return false;
	}
	// Unquoted, outer whitespace would be trimmed on reading, a leading quote would be taken as
	// the start of a quoted value, and a line break would split the statement.
	return FChar::IsWhitespace(Text.front()) || FChar::IsWhitespace(Text.back()) || Text.front() == '"' ||
	       Text.find('\n') != std::string::npos;
}

// Counterpart of Unescape: a"b becomes "a\"b", and a line break becomes \n so the value stays on
// one line.
FString Quote(const FString& Value)
{
	std::string Result = "\"";
	for (const char C : Value.ToStdString())
	{
		if (C == '"' || C == '\\')
		{
			Result += '\\';
			Result += C;
		}
		else if (C == '\n')
		{
			Result += "\\n";
		}
		else
		{
			Result += C;
		}
	}
	Result += '"';
	return FString(std::move(Result));
}

FString ValueText(const FString& Value)
{
	return NeedsQuotes(Value) ? Quote(Value) : Value;
}

// Carries the state from line to line. A null Section means either that no header has been seen
// yet or, with bInDamagedSection set, that the last header was unreadable. Section is fetched
// again at each header, the only place where the parser adds sections, so growth of the map cannot
// leave it stale.
struct FLineParser
{
	FConfigFile& File;
	const FString& SourceName;
	FConfigSection* Section = nullptr;
	bool bInDamagedSection = false;
	int32 DamagedLines = 0;

	void Damaged(int32 LineNumber, const TCHAR* Reason)
	{
		++DamagedLines;
		if (DamagedLines <= MaxReportedDamagedLines)
		{
			UE_LOG(LogConfig, Warning, "%s:%d: skipped a damaged line (%s)", *SourceName, LineNumber, Reason);
		}
	}

	void ParseSectionHeader(std::string_view Line, int32 LineNumber)
	{
		const std::string_view Name =
		    Line.size() >= 2 && Line.back() == ']' ? Trimmed(Line.substr(1, Line.size() - 2)) : std::string_view();
		if (Name.empty() || Name.find_first_of("[]") != std::string_view::npos)
		{
			Damaged(LineNumber, TEXT("bad section header; its keys are skipped up to the next section"));
			// Without this, keys under the broken header would land in the section before it.
			Section = nullptr;
			bInDamagedSection = true;
			return;
		}
		// A header that appears again continues the existing section.
		Section = &File.FindOrAddSection(FString(Name));
		bInDamagedSection = false;
	}

	void ParseStatement(std::string_view Line, int32 LineNumber)
	{
		// The first '=' splits the line, so A=b=c is key A with value b=c.
		const SIZE_T Equals = Line.find('=');
		if (Equals == std::string_view::npos)
		{
			Damaged(LineNumber, TEXT("neither a section, a Key=Value pair nor a comment"));
			return;
		}
		char Operation = ' ';
		std::string_view KeyText = Trimmed(Line.substr(0, Equals));
		if (!KeyText.empty() && (KeyText.front() == '+' || KeyText.front() == '-' || KeyText.front() == '.' || KeyText.front() == '!'))
		{
			Operation = KeyText.front();
			KeyText = Trimmed(KeyText.substr(1));
		}
		if (!IsValidKey(KeyText))
		{
			Damaged(LineNumber, TEXT("bad key"));
			return;
		}
		std::string_view ValueText = Trimmed(Line.substr(Equals + 1));
		std::string Value(ValueText);
		if (!ValueText.empty() && ValueText.front() == '"')
		{
			// A lone quote is both first and last character, hence the size test.
			if (ValueText.size() < 2 || ValueText.back() != '"')
			{
				Damaged(LineNumber, TEXT("a quoted value without its closing quote"));
				return;
			}
			Value = Unescape(ValueText.substr(1, ValueText.size() - 2));
		}
		else if (!ValueText.empty() && ValueText.front() == '(' && !IsBalancedStruct(ValueText))
		{
			Damaged(LineNumber, TEXT("a struct value that does not close its parentheses"));
			return;
		}
		if (!Section)
		{
			// The broken header was already reported, so its well-formed keys are dropped without
			// being counted.
			if (!bInDamagedSection)
			{
				Damaged(LineNumber, TEXT("a key before any section"));
			}
			return;
		}
		const FString Key(KeyText);
		const FString ValueString(std::move(Value));
		// If A=1 is present, +A=1 changes nothing while .A=1 stores a second copy. -A=1 removes
		// entries with that value, and !A removes all entries of A, whatever follows the '='.
		switch (Operation)
		{
		case '+':
			Section->AddUnique(Key, ValueString);
			break;
		case '.':
			Section->Add(Key, ValueString);
			break;
		case '-':
			Section->RemovePair(Key, ValueString);
			break;
		case '!':
			Section->Remove(Key);
			break;
		default:
			Section->Set(Key, ValueString);
			break;
		}
	}

	void ParseLine(std::string_view Line, int32 LineNumber)
	{
		// Lines are split at the line feed, so files with CRLF endings leave a carriage return
		// here.
		if (!Line.empty() && Line.back() == '\r')
		{
			Line.remove_suffix(1);
		}
		Line = Trimmed(Line);
		// Comments are skipped before the encoding check, so a comment in another encoding is not
		// reported as damage.
		if (Line.empty() || Line.front() == ';' || Line.front() == '#')
		{
			return;
		}
		if (!IsValidUtf8(Line) || HasControlCharacters(Line))
		{
			Damaged(LineNumber, TEXT("binary or control characters"));
			return;
		}
		if (Line.front() == '[')
		{
			ParseSectionHeader(Line, LineNumber);
			return;
		}
		ParseStatement(Line, LineNumber);
	}
};
} // namespace

const FString* FConfigSection::Find(const FString& Key) const
{
	for (const FEntry& Entry : Entries)
	{
		if (Entry.Key == Key)
		{
			// With several values under the key, the first one wins.
			return &Entry.Value;
		}
	}
	return nullptr;
}

int32 FConfigSection::MultiFind(const FString& Key, TArray<FString>& OutValues) const
{
	OutValues.Reset();
	for (const FEntry& Entry : Entries)
	{
		if (Entry.Key == Key)
		{
			OutValues.Add(Entry.Value);
		}
	}
	return OutValues.Num();
}

void FConfigSection::SetValues(const FString& Key, const TArray<FString>& Values)
{
	// The position is taken before the removal and stays valid, since no entry of this key comes
	// earlier. For A=1, B=2, A=3, setting A to 5 and 6 gives A=5, A=6, B=2.
	int32 Position = Entries.IndexOfByPredicate([&Key](const FEntry& Entry) { return Entry.Key == Key; });
	Remove(Key);
	if (Position == INDEX_NONE)
	{
		Position = Entries.Num();
	}
	for (const FString& Value : Values)
	{
		Entries.Insert(FEntry{Key, Value}, Position++);
	}
}

void FConfigSection::Add(const FString& Key, const FString& Value)
{
	Entries.Add(FEntry{Key, Value});
}

void FConfigSection::AddUnique(const FString& Key, const FString& Value)
{
	for (const FEntry& Entry : Entries)
	{
		if (Entry.Key == Key && Entry.Value.Equals(Value, ESearchCase::CaseSensitive))
		{
			return;
		}
	}
	Add(Key, Value);
}

int32 FConfigSection::RemovePair(const FString& Key, const FString& Value)
{
	return Entries.RemoveAll([&](const FEntry& Entry)
	                         { return Entry.Key == Key && Entry.Value.Equals(Value, ESearchCase::CaseSensitive); });
}

int32 FConfigSection::Remove(const FString& Key)
{
	return Entries.RemoveAll([&](const FEntry& Entry) { return Entry.Key == Key; });
}

int32 FConfigFile::ProcessInputFileContents(const FString& Contents, const FString& SourceName)
{
	std::string_view Text(Contents.ToStdString());
	// A UTF-8 byte order mark would otherwise hide the '[' of a header on the first line.
	if (Text.substr(0, 3) == "\xEF\xBB\xBF")
	{
		Text.remove_prefix(3);
	}
	FLineParser Parser{*this, SourceName};
	int32 LineNumber = 0;
	while (!Text.empty())
	{
		++LineNumber;
		const SIZE_T End = Text.find('\n');
		// When no line feed is left, End is npos and substr takes the rest of the text.
		Parser.ParseLine(Text.substr(0, End), LineNumber);
		if (End == std::string_view::npos)
		{
			break;
		}
		Text.remove_prefix(End + 1);
	}
	if (Parser.DamagedLines > MaxReportedDamagedLines)
	{
		UE_LOG(LogConfig, Warning, "%s: %d more damaged lines skipped", *SourceName, Parser.DamagedLines - MaxReportedDamagedLines);
	}
	// The count includes the lines that were not reported one by one.
	return Parser.DamagedLines;
}

FConfigSection* FConfigFile::FindSection(const FString& Name)
{
	return Sections.Find(Name);
}

const FConfigSection* FConfigFile::FindSection(const FString& Name) const
{
	return Sections.Find(Name);
}

FConfigSection& FConfigFile::FindOrAddSection(const FString& Name)
{
	if (FConfigSection* Existing = Sections.Find(Name))
	{
		return *Existing;
	}
	return Sections.Add(Name, FConfigSection());
}

void FConfigFile::GetSectionNames(TArray<FString>& OutNames) const
{
	Sections.GetKeys(OutNames);
}

// Compares this config with Base key by key and writes only keys whose values differ in number,
// order or letter case. SaveLayer uses the result as the content of the user's file.
FString FConfigFile::MakeDifferenceText(const FConfigFile& Base) const
{
	TArray<FString> Names;
	GetSectionNames(Names);
	TArray<FString> BaseNames;
	Base.GetSectionNames(BaseNames);
	// Sections found only in Base are visited too, because their keys have to be written as
	// removed.
	for (const FString& Name : BaseNames)
	{
		Names.AddUnique(Name);
	}

	static const FConfigSection EmptySection;
	FString Result;
	for (const FString& Name : Names)
	{
		const FConfigSection* Current = FindSection(Name);
		const FConfigSection* Lower = Base.FindSection(Name);
		const FConfigSection& CurrentSection = Current ? *Current : EmptySection;
		const FConfigSection& LowerSection = Lower ? *Lower : EmptySection;

		TArray<FString> Keys;
		for (const FConfigSection::FEntry& Entry : CurrentSection.GetEntries())
		{
			Keys.AddUnique(Entry.Key);
		}
		for (const FConfigSection::FEntry& Entry : LowerSection.GetEntries())
		{
			Keys.AddUnique(Entry.Key);
		}

		FString Lines;
		for (const FString& Key : Keys)
		{
			TArray<FString> Values;
			TArray<FString> LowerValues;
			CurrentSection.MultiFind(Key, Values);
			LowerSection.MultiFind(Key, LowerValues);
			bool bSame = Values.Num() == LowerValues.Num();
			for (int32 Index = 0; bSame && Index < Values.Num(); ++Index)
			{
				bSame = Values[Index].Equals(LowerValues[Index], ESearchCase::CaseSensitive);
			}
			if (bSame)
			{
				continue;
			}
			// One value over at most one needs no array syntax: 1 in Base and 2 here gives Key=2.
			if (Values.Num() == 1 && LowerValues.Num() <= 1)
			{
				Lines += Key + TEXT("=") + ValueText(Values[0]) + TEXT("\n");
				continue;
			}
			// Arrays are cleared and rebuilt. With a, b in Base and b, b here, the lines are
			// !Key=ClearArray, +Key=b and .Key=b. A key with no values left gets just the first
			// line; the parser ignores the word ClearArray.
			Lines += TEXT("!") + Key + TEXT("=ClearArray\n");
			TArray<FString> Written;
			for (const FString& Value : Values)
			{
				// '+' would fold a repeated value into the first one.
				const bool bRepeat =
				    Written.ContainsByPredicate([&Value](const FString& Other) { return Other.Equals(Value, ESearchCase::CaseSensitive); });
				Lines += (bRepeat ? TEXT(".") : TEXT("+")) + Key + TEXT("=") + ValueText(Value) + TEXT("\n");
				Written.Add(Value);
			}
		}
		// A section without differences gets no header.
		if (!Lines.IsEmpty())
		{
			if (!Result.IsEmpty())
			{
				Result += TEXT("\n");
			}
			Result += TEXT("[") + Name + TEXT("]\n") + Lines;
		}
	}
	return Result;
}
