/*
 * Answers questions about a key by looking up its details in EKeys, and converts keys to and from
 * text. A key carries just a name, so one that EKeys does not know can still exist, be printed and
 * be read in. The parsing helpers move a cursor forward through the text and report failure with
 * false.
 */
#include "InputCoreTypes.h"

namespace
{
// The terminating zero counts as a non-name character, so a scan for a bare word stops at the end
// of the text.
bool IsKeyNameChar(TCHAR Char)
{
	return Char != '\0' && Char != '=' && Char != ',' && Char != ')' && Char != '(' && Char != '"' && Char != ' ' && Char != '\t' &&
	       Char != '\r' && Char != '\n';
}

void SkipSpaces(const TCHAR*& Buffer)
{
	while (*Buffer == ' ' || *Buffer == '\t')
	{
		++Buffer;
	}
}

// A quoted name or a bare word; false when there is neither.
bool ReadName(const TCHAR*& Buffer, FString& OutName)
{
	// Spaces are skipped even if no name follows, so Buffer may have moved on failure.
	SkipSpaces(Buffer);
	const TCHAR* Cursor = Buffer;
	if (*Cursor == '"')
	{
		const TCHAR* Start = ++Cursor;
		while (*Cursor != '\0' && *Cursor != '"')
		{
			++Cursor;
		}
		// The text ended before the closing quote. An empty pair of quotes is accepted and gives
		// an empty name, whereas a bare word needs at least one character.
		if (*Cursor != '"')
		{
			return false;
		}
		OutName = FString(Start, int32(Cursor - Start));
		Buffer = Cursor + 1;
		return true;
	}
	while (IsKeyNameChar(*Cursor))
	{
		++Cursor;
	}
	if (Cursor == Buffer)
	{
		return false;
	}
	OutName = FString(Buffer, int32(Cursor - Buffer));
	Buffer = Cursor;
	return true;
}
} // namespace

const FKeyDetails* FKey::GetDetails() const
{
	// Null when the key has no details, which is what IsValid tests and why the queries below
	// check the pointer and answer false for such keys.
	return EKeys::GetKeyDetails(*this).Get();
}

bool FKey::IsValid() const
{
	return GetDetails() != nullptr;
}

bool FKey::IsModifierKey() const
{
	const FKeyDetails* Details = GetDetails();
	return Details && Details->IsModifierKey();
}

bool FKey::IsGamepadKey() const
{
	const FKeyDetails* Details = GetDetails();
	return Details && Details->IsGamepadKey();
}

bool FKey::IsMouseButton() const
{
	const FKeyDetails* Details = GetDetails();
	return Details && Details->IsMouseButton();
}

bool FKey::IsFloatAxis() const
{
	const FKeyDetails* Details = GetDetails();
	return Details && Details->IsFloatAxis();
}

bool FKey::IsVectorAxis() const
{
	const FKeyDetails* Details = GetDetails();
	return Details && Details->IsVectorAxis();
}

FText FKey::GetDisplayName() const
{
	const FKeyDetails* Details = GetDetails();
	// A key without details still gets a label, made from its raw name.
	return Details ? Details->GetDisplayName() : FText::FromName(KeyName);
}

bool FKey::ExportTextItem(FString& ValueStr, const FKey&, UObject*, int32, UObject*) const
{
	// Appends to ValueStr, keeping what the caller has already written there.
	ValueStr += KeyName.ToString();
	return true;
}

bool FKey::ImportTextItem(const TCHAR*& Buffer, int32, UObject*, FOutputDevice*)
{
	// Parsing works on a copy, and Buffer and KeyName are written at the very end, so a failed
	// import leaves both untouched.
	const TCHAR* Cursor = Buffer;
	SkipSpaces(Cursor);
	FString Name;
	if (*Cursor == '(')
	{
		// The struct form: (KeyName=Name).
		++Cursor;
		FString Field;
		// The field name is matched without regard to case, and another field name fails the whole
		// import.
		if (!ReadName(Cursor, Field) || !Field.Equals(TEXT("KeyName"), ESearchCase::IgnoreCase))
		{
			return false;
		}
		SkipSpaces(Cursor);
		if (*Cursor != '=')
		{
			return false;
		}
		++Cursor;
		if (!ReadName(Cursor, Name))
		{
			return false;
		}
		SkipSpaces(Cursor);
		if (*Cursor != ')')
		{
			return false;
		}
		++Cursor;
	}
	else if (!ReadName(Cursor, Name))
	{
		return false;
	}
	// The name is not checked against EKeys, so importing an unknown key succeeds and IsValid
	// tells afterwards. Given (KeyName="T"),X the key becomes T and Buffer is left at the comma.
	KeyName = FName(*Name);
	Buffer = Cursor;
	return true;
}
