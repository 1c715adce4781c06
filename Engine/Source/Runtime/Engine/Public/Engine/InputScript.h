#pragma once

// Timed input for headless runs: a text file of events, one a line,
//   <seconds> press <KeyName>
//   <seconds> release <KeyName>
//   <seconds> axis <KeyName> <value>
// with key names as EKeys names them ("SpaceBar", "Gamepad_LeftX"). Blank lines and lines starting with '#' are
// skipped. A line that does not parse, or names an unknown key, is logged with its file and line and skipped; the rest
// of the script still runs. Events run in time order (lines with equal times in file order).
// Game thread only.

#include "CoreMinimal.h"
#include "InputCoreTypes.h"

// Receives the events of a script as their time comes.
class ENGINE_API IInputScriptSink
{
public:
	virtual ~IInputScriptSink() = default;
	virtual void OnScriptKey(const FKey& Key, bool bPressed) = 0;
	virtual void OnScriptAxis(const FKey& Key, float Value) = 0;
};

// Hands script events to the game the way the platform hands real input, as user 0: keys, mouse buttons and gamepad
// events to the user-interface application first (the focused widget, then up to the game's view), then, when no
// widget took them, to the engine's game viewport and through it to the first local player. Mouse axes go straight
// to the game viewport. Without an engine or a game viewport those events are dropped.
class ENGINE_API FGameInputScriptSink : public IInputScriptSink
{
public:
	void OnScriptKey(const FKey& Key, bool bPressed) override;
	void OnScriptAxis(const FKey& Key, float Value) override;

private:
	bool SendKeyToSlate(const FKey& Key, bool bPressed) const;

	// Keys the script holds down, for the modifier state and the mouse buttons of Slate's events.
	TSet<FKey> HeldKeys;
};

class ENGINE_API FInputScript
{
public:
	enum class EEventType
	{
		Press,
		Release,
		Axis,
	};

	struct FEvent
	{
		// Seconds since the start of the run.
		double Time = 0.0;
		EEventType Type = EEventType::Press;
		FKey Key;
		float Value = 0.0f;
	};

	// Replaces the script with the file's events. Returns false (and logs) when the file cannot be read; bad lines do
	// not make it fail.
	bool Load(const FString& Path);
	// The same from text; SourceName names the text in log lines.
	void LoadFromString(const FString& Text, const FString& SourceName);

	// Hands the sink every event not yet delivered whose time is at most Now (seconds), in order. Returns how many.
	int32 Pump(double Now, IInputScriptSink& Sink);

	bool IsFinished() const { return NextEvent >= Events.Num(); }
	const TArray<FEvent>& GetEvents() const { return Events; }

private:
	TArray<FEvent> Events;
	int32 NextEvent = 0;
};
