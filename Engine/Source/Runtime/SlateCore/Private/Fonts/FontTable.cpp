#include "FontTable.h"

#include "FontLog.h"

#include <fstream>
#include <string>

void FSlateFontTable::LoadFromFile(const FString& Filename)
{
	std::ifstream File(*Filename);
	if (!File)
	{
		UE_LOG(LogSlateFont, Warning, TEXT("Font table '%s' not found; every font name resolves to the default font"), *Filename);
		return;
	}
	bool bInFontsSection = false;
	int32 LineNumber = 0;
	std::string RawLine;
	while (std::getline(File, RawLine))
	{
		++LineNumber;
		const FString Line = FString(RawLine).TrimStartAndEnd();
		if (Line.IsEmpty() || Line[0] == ';' || Line[0] == '#')
		{
			continue;
		}
		if (Line[0] == '[' && Line.EndsWith(TEXT("]")))
		{
			bInFontsSection = Line == TEXT("[Fonts]");
			continue;
		}
		FString Name;
		FString Path;
		if (!Line.Split(TEXT("="), &Name, &Path) || Name.TrimEnd().IsEmpty() || Path.TrimStart().IsEmpty())
		{
			UE_LOG(LogSlateFont, Warning, TEXT("%s:%d: expected Name=Path, skipped"), *Filename, LineNumber);
			continue;
		}
		if (bInFontsSection)
		{
			Paths.Add(Name.TrimEnd(), Path.TrimStart());
		}
	}
}
