#pragma once

// One local player's key state and its evaluation of the input stack.
//
// The platform back end or the input script feeds raw events (InputKey, InputAxis) at any time during a frame; once a
// frame the owning player controller calls ProcessInputStack, which turns the frame's events into action and axis
// bindings of the stack's input components and runs their handlers. Owned by its APlayerController (its outer).
// Game thread only.

#include "Components/InputComponent.h"
#include "CoreMinimal.h"
#include "GameFramework/InputSettings.h"
#include "InputCoreTypes.h"
#include "UObject/Object.h"

#include "PlayerInput.generated.h"

UCLASS(transient, config = Input)
class ENGINE_API UPlayerInput : public UObject
{
	GENERATED_UCLASS_BODY()

	// This player's copies of the project's mappings, taken from UInputSettings whenever those change.
	TArray<FInputActionKeyMapping> ActionMappings;
	TArray<FInputAxisKeyMapping> AxisMappings;

	// Records a key event. A press of a key that is already down counts as a repeat; a second press within the
	// settings' DoubleClickTime also counts as a double click. Returns true (the event is always taken).
	bool InputKey(const FKey& Key, EInputEvent Event, float AmountDepressed, bool bGamepad);
	// Records an analogue value: mouse axes add up their deltas within a frame and read 0 in a frame without
	// samples; every other axis key keeps the last value given.
	bool InputAxis(const FKey& Key, float Delta, float DeltaTime, int32 NumSamples, bool bGamepad);

	// Evaluates the stack from its last entry (highest priority) to its first and runs the triggered handlers after
	// the evaluation, in that order. While bGamePaused only bindings with bExecuteWhenPaused are evaluated.
	// DeltaTime in seconds.
	void ProcessInputStack(const TArray<UInputComponent*>& InputComponentStack, float DeltaTime, bool bGamePaused);

	bool IsPressed(const FKey& Key) const;
	// The shaped value of a key as of the last evaluation (1 for a held button).
	float GetKeyValue(const FKey& Key) const;

	// Sensitivity of the mouse's X and Y axes, a factor on their raw deltas.
	float GetMouseSensitivity() const;
	void SetMouseSensitivity(float Sensitivity);

	// Toggles whether the named axis reads negated.
	void InvertAxis(FName AxisName);
	bool GetInvertAxis(FName AxisName) const;

	// Drops the key maps so the next evaluation rebuilds them; with bRestoreDefaults the mappings are first copied
	// again from UInputSettings.
	void ForceRebuildingKeyMaps(bool bRestoreDefaults = false);

private:
	struct FKeyState
	{
		// The value that bindings read, after the key's axis properties.
		float Value = 0.0f;
		float RawValue = 0.0f;
		float RawValueAccumulator = 0.0f;
		int32 SampleCountAccumulator = 0;
		bool bDown = false;
		bool bConsumed = false;
		// Events seen since the last evaluation, by EInputEvent.
		int32 EventCounts[IE_MAX] = {};
		// Value of the player's input clock at the last press, for double clicks; negative before the first press.
		double LastPressTime = -1.0;
	};

	void ConditionalBuildKeyMappings();
	void UpdateKeyValues();
	float MassageAxisInput(const FKey& Key, float RawValue) const;
	bool IsModifierHeld(const FKey& Left, const FKey& Right) const;
	bool ActionMappingMatches(const FInputActionKeyMapping& Mapping) const;
	bool KeyHasEvent(FKeyState& State, EInputEvent Event) const;
	float DetermineAxisValue(const FInputAxisBinding& Binding, TArray<FKey>& OutKeysToConsume);

	TMap<FKey, FKeyState> KeyStateMap;
	TMap<FName, TArray<FInputActionKeyMapping>> ActionKeyMap;
	TMap<FName, TArray<FInputAxisKeyMapping>> AxisKeyMap;
	TMap<FKey, FInputAxisProperties> AxisProperties;
	TArray<FName> InvertedAxis;
	bool bKeyMapsBuilt = false;
	bool bAxisPropertiesInitialized = false;
	uint32 BuiltMappingsRevision = 0;
	// Seconds of evaluation time seen by this input; only used to detect double clicks.
	double InputClock = 0.0;
};
