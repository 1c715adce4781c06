/*
 * Reads the text form of a map into an FMapDescription: world settings, objects, and actors with
 * their components. ParseMapFile loads the text, ParseMapText feeds it line by line to FMapParser,
 * and the parser keeps a stack of open blocks that decides where each property goes. Malformed
 * lines are logged and counted in NumBadLines while reading goes on, so one mistake does not lose
 * the rest of the map. Finish must follow the last line to report blocks left open.
 */
#include "Engine/MapFormat.h"

#include "EngineLogs.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

#include <cstdlib>

namespace
{
enum class EBlockKind : uint8
{
	None,
	Object,
	Actor,
	Component,
};

// Serves both to recognise block words and to word the warnings, so the two cannot drift apart.
const TCHAR* BlockKeyword(EBlockKind Kind)
{
	switch (Kind)
	{
	case EBlockKind::Object:
		return TEXT("Object");
	case EBlockKind::Actor:
		return TEXT("Actor");
	case EBlockKind::Component:
		return TEXT("Component");
	case EBlockKind::None:
		break;
	}
	return TEXT("");
}

EBlockKind BlockKindOf(const FString& Word)
{
	for (const EBlockKind Kind : {EBlockKind::Object, EBlockKind::Actor, EBlockKind::Component})
	{
		if (Word.Equals(BlockKeyword(Kind), ESearchCase::IgnoreCase))
		{
			return Kind;
		}
	}
	return EBlockKind::None;
}

bool IsIdentifier(const FString& Text)
{
	if (Text.IsEmpty() || !(FChar::IsAlpha(Text[0]) || Text[0] == '_'))
	{
		return false;
	}
	for (int32 Index = 1; Index < Text.Len(); ++Index)
	{
		if (!(FChar::IsAlnum(Text[Index]) || Text[Index] == '_'))
		{
			return false;
		}
	}
	return true;
}

// "Key=Value" with an identifier key; the value may be empty.
bool SplitProperty(const FString& Line, FString& OutKey, FString& OutValue)
{
	// The split is at the first equals sign, so "Location=(X=1,Y=2)" gives the key "Location" and
	// the value "(X=1,Y=2)".
	int32 EqualsAt = INDEX_NONE;
	if (!Line.FindChar('=', EqualsAt))
	{
		return false;
	}
	OutKey = Line.Left(EqualsAt).TrimStartAndEnd();
	OutValue = Line.Mid(EqualsAt + 1).TrimStartAndEnd();
	return IsIdentifier(OutKey);
}

// The "Key=Value" words after "Begin <Kind>"; every word must be one, with a known key.
bool ParseHeaderWords(const TArray<FString>& Words, FString& OutClass, FString& OutName, FString& OutError)
{
	// Words 0 and 1 are "Begin" and the block kind. Header words were split at spaces, so a value
	// here cannot contain one.
	for (int32 Index = 2; Index < Words.Num(); ++Index)
	{
		FString Key, Value;
		if (!SplitProperty(Words[Index], Key, Value) || Value.IsEmpty())
		{
			OutError = FString::Printf(TEXT("'%s' is not Class=... or Name=..."), *Words[Index]);
			return false;
		}
		if (Key.Equals(TEXT("Class"), ESearchCase::IgnoreCase))
		{
			OutClass = Value;
		}
		else if (Key.Equals(TEXT("Name"), ESearchCase::IgnoreCase))
		{
			OutName = Value;
		}
		else
		{
			OutError = FString::Printf(TEXT("unknown header key '%s'"), *Key);
			return false;
		}
	}
	return true;
}

// Holds the state of one pass over a map text. Open mirrors what was last added to Map: the
// innermost open block is the last element of its list, which is why properties can be filed
// through Last().
class FMapParser
{
public:
	FMapParser(const FString& InFileName, FMapDescription& InMap) : FileName(InFileName), Map(InMap) {}

	void ParseLine(const FString& RawLine, int32 Line)
	{
		const FString Text = RawLine.TrimStartAndEnd();
		if (Text.IsEmpty() || Text.StartsWith(TEXT(";")) || Text.StartsWith(TEXT("#")))
		{
			return;
		}
		TArray<FString> Words;
		// Empty words are dropped, so repeated spaces do no harm. Text is trimmed and not empty,
		// so Words[0] exists.
		Text.ParseIntoArray(Words, TEXT(" "), true);
		const bool bBegin = Words[0].Equals(TEXT("Begin"), ESearchCase::IgnoreCase);
		const bool bEnd = Words[0].Equals(TEXT("End"), ESearchCase::IgnoreCase);

		if (SkipDepth > 0)
		{
			// A rejected actor starts at depth 1; a component inside raises it to 2, its End
			// brings it back to 1, and the actor's End to 0, where normal reading resumes. The
			// word after End is not checked here.
			SkipDepth += bBegin ? 1 : (bEnd ? -1 : 0);
			return;
		}
		if (bBegin)
		{
			ParseBegin(Words, Line);
		}
		else if (bEnd)
		{
			ParseEnd(Words, Line);
		}
		else
		{
			ParseProperty(Text, Line);
		}
	}

	void Finish()
	{
		// Unclosed blocks are reported from the innermost outwards. What they have gathered stays
		// in the map.
		while (Open.Num() > 0)
		{
			Bad(Open.Last().Line,
			    FString::Printf(TEXT("Begin %s has no End; the block ends with the file"), BlockKeyword(Open.Last().Kind)));
			Open.Pop();
		}
		if (SkipDepth > 0)
		{
			Bad(SkipLine, TEXT("the skipped block has no End; it ends with the file"));
		}
	}

private:
	struct FOpenBlock
	{
		EBlockKind Kind;
		int32 Line;
	};

	void Bad(int32 Line, const FString& What)
	{
		UE_LOG(LogLoad, Warning, TEXT("%s:%d: %s"), *FileName, Line, *What);
		++Map.NumBadLines;
	}

	void BadLine(int32 Line, const FString& What) { Bad(Line, What + TEXT("; line skipped")); }

	EBlockKind CurrentKind() const { return Open.Num() == 0 ? EBlockKind::None : Open.Last().Kind; }

	// Checks a header and opens its block, or starts skipping. Objects and actors belong at the
	// top level and components directly inside an actor. Objects need a class and a name, actors a
	// class, and components a name but no class. The first check that fails supplies the message.
	void ParseBegin(const TArray<FString>& Words, int32 Line)
	{
		const EBlockKind Kind = Words.Num() >= 2 ? BlockKindOf(Words[1]) : EBlockKind::None;
		FString Class, Name, Error;
		// On failure Error already holds the reason, which the empty branch below keeps. A missing
		// or unknown kind replaces it with its own message.
		const bool bWordsRead = ParseHeaderWords(Words, Class, Name, Error);
		const EBlockKind Parent = CurrentKind();
		if (Kind == EBlockKind::None)
		{
			Error = TEXT("Begin needs Object, Actor or Component");
		}
		else if (!bWordsRead)
		{
		}
		else if (Kind == EBlockKind::Component ? Parent != EBlockKind::Actor : Parent != EBlockKind::None)
		{
			Error =
			    Kind == EBlockKind::Component ? TEXT("a component block belongs inside an actor block") : TEXT("blocks do not nest here");
		}
		else if (Kind != EBlockKind::Actor && Name.IsEmpty())
		{
			Error = FString::Printf(TEXT("Begin %s needs Name=..."), BlockKeyword(Kind));
		}
		else if (Kind != EBlockKind::Component && Class.IsEmpty())
		{
			Error = FString::Printf(TEXT("Begin %s needs Class=..."), BlockKeyword(Kind));
		}
		else if (Kind == EBlockKind::Component && !Class.IsEmpty())
		{
			Error = TEXT("a component block names its component, not a class");
		}
		if (!Error.IsEmpty())
		{
			Bad(Line, Error + TEXT("; the block is skipped up to its End"));
			// The rejected block is not pushed on Open, so an actor around a bad component stays
			// open and takes the lines after the skipped part.
			SkipDepth = 1;
			SkipLine = Line;
			return;
		}

		Open.Add(FOpenBlock{Kind, Line});
		switch (Kind)
		{
		case EBlockKind::Object:
			Map.Objects.Add(FMapObjectBlock{Class, Name, {}, Line});
			break;
		case EBlockKind::Actor:
		{
			FMapActorBlock& Actor = Map.Actors[Map.Actors.AddDefaulted()];
			Actor.ClassPath = Class;
			Actor.Name = Name;
			Actor.Line = Line;
			break;
		}
		case EBlockKind::Component:
			// The nesting check above has made sure that the last actor is the open one.
			Map.Actors.Last().Components.Add(FMapComponentBlock{Name, {}, Line});
			break;
		case EBlockKind::None:
			break;
		}
	}

	void ParseEnd(const TArray<FString>& Words, int32 Line)
	{
		const EBlockKind Kind = Words.Num() == 2 ? BlockKindOf(Words[1]) : EBlockKind::None;
		// An End that names the wrong kind, or has extra words, closes nothing; the current block
		// stays open for a matching End.
		if (Kind == EBlockKind::None || Kind != CurrentKind())
		{
			BadLine(Line, CurrentKind() == EBlockKind::None ? FString(TEXT("End without Begin"))
			                                                : FString::Printf(TEXT("expected End %s"), BlockKeyword(CurrentKind())));
			return;
		}
		Open.Pop();
	}

	void ParseProperty(const FString& Text, int32 Line)
	{
		FString Key, Value;
		if (!SplitProperty(Text, Key, Value))
		{
			BadLine(Line, FString::Printf(TEXT("'%s' is not Key=Value"), *Text));
			return;
		}
		const FMapProperty Property{Key, Value, Line};
		switch (CurrentKind())
		{
		case EBlockKind::None:
			// If GameMode is given more than once, the last one counts. Other top-level properties
			// are collected as world settings.
			if (Key.Equals(TEXT("GameMode"), ESearchCase::IgnoreCase))
			{
				Map.GameModeClassPath = Value;
				Map.GameModeLine = Line;
			}
			else
			{
				Map.WorldSettings.Add(Property);
			}
			break;
		case EBlockKind::Object:
			Map.Objects.Last().Properties.Add(Property);
			break;
		case EBlockKind::Component:
			Map.Actors.Last().Components.Last().Properties.Add(Property);
			break;
		case EBlockKind::Actor:
			ParseActorProperty(Map.Actors.Last(), Property);
			break;
		}
	}

	// Takes the transform out of the general properties and stores it in typed fields. A value
	// that cannot be read leaves the field as it was, because the parse helpers write their output
	// on success alone.
	void ParseActorProperty(FMapActorBlock& Actor, const FMapProperty& Property)
	{
		if (Property.Key.Equals(TEXT("Location"), ESearchCase::IgnoreCase))
		{
			if (!ParseMapVector(Property.Value, Actor.Location))
			{
				BadLine(Property.Line, FString::Printf(TEXT("'%s' is not a location (X=...,Y=...,Z=...)"), *Property.Value));
			}
		}
		else if (Property.Key.Equals(TEXT("Rotation"), ESearchCase::IgnoreCase))
		{
			if (!ParseMapRotator(Property.Value, Actor.Rotation))
			{
				BadLine(Property.Line, FString::Printf(TEXT("'%s' is not a rotation (Pitch=...,Yaw=...,Roll=...)"), *Property.Value));
			}
		}
		else
		{
			Actor.Properties.Add(Property);
		}
	}

	// Held by reference, so the name and the map must outlive the parser, as they do within
	// ParseMapText.
	const FString& FileName;
	FMapDescription& Map;
	TArray<FOpenBlock> Open;
	// Lines of a skipped block are passed over up to its End; nested blocks inside it count.
	int32 SkipDepth = 0;
	// Line of the Begin that started the skip, kept for the warning in Finish.
	int32 SkipLine = 0;
};

bool ParseNumber(const FString& Text, float& OutValue)
{
	const FString Trimmed = Text.TrimStartAndEnd();
	if (Trimmed.IsEmpty())
	{
		return false;
	}
	char* End = nullptr;
	const float Value = std::strtof(*Trimmed, &End);
	// The whole text must be used up, so "1.5x" fails. The finite test turns away "inf", "nan" and
	// numbers too large for a float.
	if (End == nullptr || *End != '\0' || !FMath::IsFinite(Value))
	{
		return false;
	}
	OutValue = Value;
	return true;
}

// "(A=1,B=2)" into the fields named; every field must be known and a number.
bool ParseFields(const FString& Text, std::initializer_list<const TCHAR*> FieldNames, float* OutValues)
{
	// Fields may come in any order or be left out: "(Z=3,X=1)" fills slots 2 and 0, and slot 1
	// keeps what the caller put there. On failure OutValues may be partly written, so callers pass
	// a local array and copy it after success.
	const FString Trimmed = Text.TrimStartAndEnd();
	if (!Trimmed.StartsWith(TEXT("(")) || !Trimmed.EndsWith(TEXT(")")))
	{
		return false;
	}
	TArray<FString> Parts;
	Trimmed.Mid(1, Trimmed.Len() - 2).ParseIntoArray(Parts, TEXT(","), true);
	for (const FString& Part : Parts)
	{
		FString Key, Value;
		if (!SplitProperty(Part.TrimStartAndEnd(), Key, Value))
		{
			return false;
		}
		// The position of a name in FieldNames is also its slot in OutValues, which must have room
		// for that many values.
		int32 FieldIndex = 0;
		bool bFound = false;
		for (const TCHAR* FieldName : FieldNames)
		{
			if (Key.Equals(FieldName, ESearchCase::IgnoreCase))
			{
				bFound = ParseNumber(Value, OutValues[FieldIndex]);
				break;
			}
			++FieldIndex;
		}
		if (!bFound)
		{
			return false;
		}
	}
	return true;
}
} // namespace

// Maps "/Game/Maps/Arena" to "Maps/Arena.umap.txt" under the content directory. An empty result
// means the path was refused: wrong prefix, nothing after it, or a ".." that could lead out of
// that directory.
FString MapPathToFilename(const FString& MapPath)
{
	const FString Prefix(TEXT("/Game/"));
	const FString Trimmed = MapPath.TrimStartAndEnd();
	if (!Trimmed.StartsWith(Prefix, ESearchCase::CaseSensitive) || Trimmed.Len() == Prefix.Len() || Trimmed.Contains(TEXT("..")))
	{
		return FString();
	}
	return FPaths::GameContentDir() + Trimmed.RightChop(Prefix.Len()) + TEXT(".umap.txt");
}

void ParseMapText(const FString& Text, const FString& FileName, FMapDescription& OutMap)
{
	// Starts from a fresh description, so a reused OutMap keeps no blocks or bad-line count from
	// an earlier parse.
	OutMap = FMapDescription();
	OutMap.FileName = FileName;
	FMapParser Parser(FileName, OutMap);
	TArray<FString> Lines;
	// Empty lines are kept, so that Index + 1 matches the line number in the file.
	Text.ParseIntoArray(Lines, TEXT("\n"), false);
	for (int32 Index = 0; Index < Lines.Num(); ++Index)
	{
		Parser.ParseLine(Lines[Index], Index + 1);
	}
	Parser.Finish();
}

// False means the file could not be read, and OutMap is then untouched. A file with bad lines
// still returns true, so callers who care must look at NumBadLines.
bool ParseMapFile(const FString& FileName, FMapDescription& OutMap)
{
	FString Text;
	if (!FFileHelper::LoadFileToString(Text, *FileName))
	{
		UE_LOG(LogLoad, Error, TEXT("Cannot read the map file %s"), *FileName);
		return false;
	}
	ParseMapText(Text, FileName, OutMap);
	return true;
}

bool ParseMapVector(const FString& Text, FVector& OutVector)
{
	// Fields left out stay zero, so "(X=5)" gives (5, 0, 0).
	float Values[3] = {0.0f, 0.0f, 0.0f};
	if (!ParseFields(Text, {TEXT("X"), TEXT("Y"), TEXT("Z")}, Values))
	{
		return false;
	}
	OutVector = FVector(Values[0], Values[1], Values[2]);
	return true;
}

bool ParseMapRotator(const FString& Text, FRotator& OutRotator)
{
	float Values[3] = {0.0f, 0.0f, 0.0f};
	// The names are listed in the argument order of the FRotator constructor below; changing one
	// without the other would swap angles.
	if (!ParseFields(Text, {TEXT("Pitch"), TEXT("Yaw"), TEXT("Roll")}, Values))
	{
		return false;
	}
	OutRotator = FRotator(Values[0], Values[1], Values[2]);
	return true;
}
