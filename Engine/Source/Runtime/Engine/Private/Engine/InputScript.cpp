/*
 * Replays timed input from a text script. Load reads the file and LoadFromString turns its lines
 * into events sorted by time; Pump then hands the due ones to a sink, with NextEvent marking how
 * far it has come. FGameInputScriptSink offers them to Slate as if they came from a device and
 * falls back to the game viewport when Slate does not take them. Scripted input acts as user 0.
 */
#include "Engine/InputScript.h"

#include "Engine/Engine.h"
#include "Engine/GameViewportClient.h"
#include "Framework/Application/SlateApplication.h"
#include "Input/Events.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

DEFINE_LOG_CATEGORY_STATIC(LogInputScript, Log, All);

namespace
{
// Accepts the text only if all of it is one number: "1.5" passes, while "1.5s" fails because
// parsing stops at the "s". Values out of range and NaN are refused too, and OutValue is then left
// untouched.
bool ParseNumber(const FString& Text, double& OutValue)
{
	if (Text.IsEmpty())
	{
		return false;
	}
	char* End = nullptr;
	// strtod sets errno on a range error but does not clear it, so an old ERANGE would reject a
	// good number.
	errno = 0;
	const double Value = std::strtod(*Text, &End);
	if (End == *Text || *End != '\0' || errno == ERANGE || Value != Value)
	{
		return false;
	}
	OutValue = Value;
	return true;
}
} // namespace

bool FInputScript::Load(const FString& Path)
{
	std::ifstream File(*Path, std::ios::binary);
	if (!File)
	{
		UE_LOG(LogInputScript, Error, TEXT("Cannot read the input script %s"), *Path);
		// A failed load also drops the previous script, so Pump has nothing left to deliver.
		Events.Empty();
		NextEvent = 0;
		return false;
	}
	std::stringstream Contents;
	Contents << File.rdbuf();
	// Bad lines are only logged; a readable file counts as loaded even if it yields no events.
	LoadFromString(FString(Contents.str()), Path);
	return true;
}

void FInputScript::LoadFromString(const FString& Text, const FString& SourceName)
{
	Events.Empty();
	NextEvent = 0;

	TArray<FString> Lines;
	// Empty lines are kept here so that the index plus one is the true line number in the
	// warnings.
	Text.Replace(TEXT("\r"), TEXT("")).ParseIntoArray(Lines, TEXT("\n"), false);
	for (int32 LineIndex = 0; LineIndex < Lines.Num(); ++LineIndex)
	{
		const FString Line = Lines[LineIndex].TrimStartAndEnd();
		const int32 LineNumber = LineIndex + 1;
		if (Line.IsEmpty() || Line.StartsWith(TEXT("#")))
		{
			continue;
		}
		TArray<FString> Words;
		// Tabs become spaces and empty words are dropped, so columns may be separated by any run
		// of blanks.
		Line.Replace(TEXT("\t"), TEXT(" ")).ParseIntoArray(Words, TEXT(" "), true);

		FEvent Event;
		// The word count is tested first, which makes reading Words[0] here and Words[1] and
		// Words[2] below valid.
		bool bValid = Words.Num() >= 3 && ParseNumber(Words[0], Event.Time) && Event.Time >= 0.0;
		if (bValid && Words[1] == TEXT("press") && Words.Num() == 3)
		{
			Event.Type = EEventType::Press;
		}
		else if (bValid && Words[1] == TEXT("release") && Words.Num() == 3)
		{
			Event.Type = EEventType::Release;
		}
		else if (bValid && Words[1] == TEXT("axis") && Words.Num() == 4)
		{
			double Value = 0.0;
			bValid = ParseNumber(Words[3], Value);
			Event.Type = EEventType::Axis;
			Event.Value = static_cast<float>(Value);
		}
		else
		{
			bValid = false;
		}
		if (!bValid)
		{
			UE_LOG(
			    LogInputScript, Warning,
			    TEXT("%s:%d: cannot parse \"%s\"; expected \"<seconds> press|release <KeyName>\" or \"<seconds> axis <KeyName> <value>\""),
			    *SourceName, LineNumber, *Line);
			continue;
		}
		Event.Key = FKey(*Words[2]);
		if (!Event.Key.IsValid())
		{
			UE_LOG(LogInputScript, Warning, TEXT("%s:%d: unknown key name \"%s\""), *SourceName, LineNumber, *Words[2]);
			continue;
		}
		Events.Add(Event);
	}
	// The sort must be stable so that events of equal time keep their order in the script, such as
	// a press and a release both at 2.0.
	Events.StableSort([](const FEvent& A, const FEvent& B) { return A.Time < B.Time; });
}

// Delivers every event due by Now and returns how many there were. With events at 0.5, 1.0 and
// 2.0, a call with Now at 1.0 delivers two and the next call starts at the third.
int32 FInputScript::Pump(const double Now, IInputScriptSink& Sink)
{
	int32 Delivered = 0;
	while (NextEvent < Events.Num() && Events[NextEvent].Time <= Now)
	{
		// Copied: the sink may run game code that loads another script into this object.
		const FEvent Event = Events[NextEvent++];
		if (Event.Type == EEventType::Axis)
		{
			Sink.OnScriptAxis(Event.Key, Event.Value);
		}
		else
		{
			Sink.OnScriptKey(Event.Key, Event.Type == EEventType::Press);
		}
		++Delivered;
	}
	return Delivered;
}

bool FGameInputScriptSink::SendKeyToSlate(const FKey& Key, const bool bPressed) const
{
	if (!FSlateApplication::IsInitialized())
	{
		return false;
	}
	FSlateApplication& Slate = FSlateApplication::Get();
	if (Key.IsGamepadKey())
	{
		const FControllerEvent Event(Key, 0, 0.0f, false);
		return bPressed ? Slate.ProcessControllerButtonPressedEvent(Event) : Slate.ProcessControllerButtonReleasedEvent(Event);
	}
	// Modifiers are derived from the keys the script itself holds down, not from the real
	// keyboard.
	const FModifierKeysState Modifiers(HeldKeys.Contains(EKeys::LeftShift), HeldKeys.Contains(EKeys::RightShift),
	                                   HeldKeys.Contains(EKeys::LeftControl), HeldKeys.Contains(EKeys::RightControl),
	                                   HeldKeys.Contains(EKeys::LeftAlt), HeldKeys.Contains(EKeys::RightAlt),
	                                   HeldKeys.Contains(EKeys::LeftCommand), HeldKeys.Contains(EKeys::RightCommand));
	if (Key.IsMouseButton())
	{
		const FVector2D CursorPos = Slate.GetCursorPos();
		// Current and last position are the same, so the click carries no cursor movement.
		const FPointerEvent Event(CursorPos, CursorPos, HeldKeys, Key, 0.0f, Modifiers);
		return bPressed ? Slate.ProcessMouseButtonDownEvent(Event) : Slate.ProcessMouseButtonUpEvent(Event);
	}
	const FKeyboardEvent Event(Key, Modifiers);
	return bPressed ? Slate.ProcessKeyDownEvent(Event) : Slate.ProcessKeyUpEvent(Event);
}

void FGameInputScriptSink::OnScriptKey(const FKey& Key, const bool bPressed)
{
	if (bPressed)
	{
		// HeldKeys changes before the event is built, so pressing LeftShift already reports shift
		// as down and releasing it reports shift as up.
		HeldKeys.Add(Key);
	}
	else
	{
		HeldKeys.Remove(Key);
	}
	if (SendKeyToSlate(Key, bPressed))
	{
		return;
	}
	// Reached when Slate is not running or nothing in it handled the key.
	if (GEngine != nullptr && GEngine->GameViewport != nullptr)
	{
		GEngine->GameViewport->InputKey(0, Key, bPressed ? IE_Pressed : IE_Released, bPressed ? 1.0f : 0.0f, Key.IsGamepadKey());
	}
}

void FGameInputScriptSink::OnScriptAxis(const FKey& Key, const float Value)
{
	// Only gamepad axes have a Slate event here; other axes, such as mouse movement, go straight
	// to the viewport client.
	if (Key.IsGamepadKey() && FSlateApplication::IsInitialized() &&
	    FSlateApplication::Get().ProcessControllerAnalogValueChangedEvent(FControllerEvent(Key, 0, Value, false)))
	{
		return;
	}
	if (GEngine != nullptr && GEngine->GameViewport != nullptr)
	{
		GEngine->GameViewport->InputAxis(0, Key, Value, 0.0f, 1, Key.IsGamepadKey());
	}
}
