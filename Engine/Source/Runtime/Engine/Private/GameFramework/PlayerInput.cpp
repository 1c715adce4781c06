/*
 * Turns raw key and axis events into calls of bound input handlers, once per frame. InputKey and
 * InputAxis record events in KeyStateMap as they arrive. ProcessInputStack then refreshes the
 * lookup maps, derives the frame's key values, walks the input components from the top of the
 * stack down, runs the collected delegates and clears the event counts. Events must therefore come
 * in before the ProcessInputStack call that should see them. InputClock moves on at the end of
 * that call and serves to time double clicks.
 */
#include "GameFramework/PlayerInput.h"
#include "UObject/UObjectGlobals.h"

#include <cmath>

namespace
{
// Relative axes report movement since the last sample, so their deltas add up within a frame.
bool IsRelativeAxis(const FKey& Key)
{
	return Key == EKeys::MouseX || Key == EKeys::MouseY || Key == EKeys::MouseWheelAxis;
}
} // namespace

UPlayerInput::UPlayerInput(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}

bool UPlayerInput::InputKey(const FKey& Key, const EInputEvent Event, const float AmountDepressed, const bool)
{
	FKeyState& State = KeyStateMap.FindOrAdd(Key);
	switch (Event)
	{
	case IE_Pressed:
		// A press of a key that is already down counts as a repeat, so Pressed bindings stay quiet
		// until a release has been seen.
		if (State.bDown)
		{
			++State.EventCounts[IE_Repeat];
			break;
		}
		State.bDown = true;
		State.RawValueAccumulator = AmountDepressed;
		++State.EventCounts[IE_Pressed];
		// InputClock stands still between frames, so two presses within one frame are zero seconds
		// apart and pass as a double click. A negative LastPressTime means there is no earlier
		// press to compare with.
		if (State.LastPressTime >= 0.0 && InputClock - State.LastPressTime <= GetDefault<UInputSettings>()->DoubleClickTime)
		{
			++State.EventCounts[IE_DoubleClick];
		}
		State.LastPressTime = InputClock;
		break;
	case IE_Repeat:
		++State.EventCounts[IE_Repeat];
		break;
	case IE_DoubleClick:
		State.bDown = true;
		State.RawValueAccumulator = AmountDepressed;
		++State.EventCounts[IE_Pressed];
		++State.EventCounts[IE_DoubleClick];
		State.LastPressTime = InputClock;
		break;
	case IE_Released:
		// A release without a press before it is dropped. The press count is kept, so a tap that
		// starts and ends within one frame still triggers both events, though its value is zero.
		if (State.bDown)
		{
			State.bDown = false;
			State.RawValueAccumulator = 0.0f;
			++State.EventCounts[IE_Released];
		}
		break;
	case IE_Axis:
	case IE_MAX:
		break;
	}
	return true;
}

bool UPlayerInput::InputAxis(const FKey& Key, const float Delta, const float, const int32 NumSamples, const bool)
{
	FKeyState& State = KeyStateMap.FindOrAdd(Key);
	// Deltas of 3 and -1 in one frame give 2, while absolute samples of 0.3 and 0.5 leave 0.5.
	if (IsRelativeAxis(Key))
	{
		State.RawValueAccumulator += Delta;
	}
	else
	{
		State.RawValueAccumulator = Delta;
	}
	// A count of zero or less is taken as one, since UpdateKeyValues discards relative movement
	// that has no samples.
	State.SampleCountAccumulator += NumSamples > 0 ? NumSamples : 1;
	return true;
}

bool UPlayerInput::IsPressed(const FKey& Key) const
{
	const FKeyState* State = KeyStateMap.Find(Key);
	return State != nullptr && State->bDown;
}

float UPlayerInput::GetKeyValue(const FKey& Key) const
{
	const FKeyState* State = KeyStateMap.Find(Key);
	return State != nullptr ? State->Value : 0.0f;
}

float UPlayerInput::GetMouseSensitivity() const
{
	if (bAxisPropertiesInitialized)
	{
		const FInputAxisProperties* Properties = AxisProperties.Find(EKeys::MouseX);
		return Properties != nullptr ? Properties->Sensitivity : FInputAxisProperties().Sensitivity;
	}
	for (const FInputAxisConfigEntry& Entry : GetDefault<UInputSettings>()->AxisConfig)
	{
		if (FKey(Entry.AxisKeyName) == EKeys::MouseX)
		{
			return Entry.AxisProperties.Sensitivity;
		}
	}
	return FInputAxisProperties().Sensitivity;
}

void UPlayerInput::SetMouseSensitivity(const float Sensitivity)
{
	// The build must come first: run later, it would overwrite both entries with the configured
	// properties.
	ConditionalBuildKeyMappings();
	AxisProperties.FindOrAdd(EKeys::MouseX).Sensitivity = Sensitivity;
	AxisProperties.FindOrAdd(EKeys::MouseY).Sensitivity = Sensitivity;
}

void UPlayerInput::InvertAxis(const FName AxisName)
{
	// Remove reports how many entries it took out, so zero means the axis was not inverted yet. A
	// second call undoes the first.
	if (InvertedAxis.Remove(AxisName) == 0)
	{
		InvertedAxis.Add(AxisName);
	}
}

bool UPlayerInput::GetInvertAxis(const FName AxisName) const
{
	return InvertedAxis.Contains(AxisName);
}

// Drops the lookup maps, which the next ConditionalBuildKeyMappings refills. With bRestoreDefaults
// the player's own mapping lists are first replaced by those of the settings; without it they are
// kept and regrouped.
void UPlayerInput::ForceRebuildingKeyMaps(const bool bRestoreDefaults)
{
	if (bRestoreDefaults)
	{
		const UInputSettings* Settings = GetDefault<UInputSettings>();
		ActionMappings = Settings->ActionMappings;
		AxisMappings = Settings->AxisMappings;
		BuiltMappingsRevision = Settings->GetMappingsRevision();
	}
	ActionKeyMap.Empty();
	AxisKeyMap.Empty();
	bKeyMapsBuilt = false;
}

void UPlayerInput::ConditionalBuildKeyMappings()
{
	const UInputSettings* Settings = GetDefault<UInputSettings>();
	// The axis properties are taken once: a change of the mappings keeps the sensitivity this player was given.
	if (!bAxisPropertiesInitialized)
	{
		for (const FInputAxisConfigEntry& Entry : Settings->AxisConfig)
		{
			const FKey Key(Entry.AxisKeyName);
			if (Key.IsValid())
			{
				AxisProperties.Add(Key, Entry.AxisProperties);
			}
		}
		bAxisPropertiesInitialized = true;
	}
	// A new revision replaces this player's mapping lists and clears bKeyMapsBuilt, so the check
	// below lets the refill run.
	if (BuiltMappingsRevision != Settings->GetMappingsRevision())
	{
		ForceRebuildingKeyMaps(true);
	}
	if (bKeyMapsBuilt)
	{
		return;
	}
	for (const FInputActionKeyMapping& Mapping : ActionMappings)
	{
		ActionKeyMap.FindOrAdd(Mapping.ActionName).Add(Mapping);
	}
	for (const FInputAxisKeyMapping& Mapping : AxisMappings)
	{
		AxisKeyMap.FindOrAdd(Mapping.AxisName).Add(Mapping);
	}
	bKeyMapsBuilt = true;
}

// Applies dead zone, exponent, sensitivity and inversion in that order. With a dead zone of 0.25,
// exponent 2 and sensitivity 2, a raw -0.625 becomes -0.5, then -0.25, then -0.5.
float UPlayerInput::MassageAxisInput(const FKey& Key, float RawValue) const
{
	const FInputAxisProperties* Properties = AxisProperties.Find(Key);
	if (Properties == nullptr)
	{
		return RawValue;
	}
	if (Properties->DeadZone > 0.0f)
	{
		const float Magnitude = std::fabs(RawValue);
		if (Magnitude < Properties->DeadZone)
		{
			RawValue = 0.0f;
		}
		else
		{
			// Rescaling lets the output start from zero at the edge of the dead zone instead of
			// jumping. A dead zone of 1 or more would make the divisor zero or negative, so it
			// gives full deflection.
			const float Rescaled = Properties->DeadZone < 1.0f ? (Magnitude - Properties->DeadZone) / (1.0f - Properties->DeadZone) : 1.0f;
			RawValue = std::copysign(std::fmin(Rescaled, 1.0f), RawValue);
		}
	}
	if (Properties->Exponent != 1.0f)
	{
		// The power is taken of the magnitude because pow of a negative base with a fractional
		// exponent is NaN.
		RawValue = std::copysign(std::pow(std::fabs(RawValue), Properties->Exponent), RawValue);
	}
	RawValue *= Properties->Sensitivity;
	if (Properties->bInvert)
	{
		RawValue = -RawValue;
	}
	return RawValue;
}

void UPlayerInput::UpdateKeyValues()
{
	for (auto& Pair : KeyStateMap)
	{
		FKeyState& State = Pair.Value;
		if (IsRelativeAxis(Pair.Key))
		{
			State.RawValue = State.SampleCountAccumulator > 0 ? State.RawValueAccumulator : 0.0f;
			// Movement is spent once read, while a held button or stick keeps its value until
			// another event changes it.
			State.RawValueAccumulator = 0.0f;
		}
		else
		{
			State.RawValue = State.RawValueAccumulator;
		}
		State.SampleCountAccumulator = 0;
		State.Value = MassageAxisInput(Pair.Key, State.RawValue);
		State.bConsumed = false;
	}
}

bool UPlayerInput::IsModifierHeld(const FKey& Left, const FKey& Right) const
{
	return IsPressed(Left) || IsPressed(Right);
}

bool UPlayerInput::ActionMappingMatches(const FInputActionKeyMapping& Mapping) const
{
	// Modifiers the mapping does not ask for are ignored, so a plain mapping also matches while
	// Shift is held.
	return (!Mapping.bShift || IsModifierHeld(EKeys::LeftShift, EKeys::RightShift)) &&
	       (!Mapping.bCtrl || IsModifierHeld(EKeys::LeftControl, EKeys::RightControl)) &&
	       (!Mapping.bAlt || IsModifierHeld(EKeys::LeftAlt, EKeys::RightAlt)) &&
	       (!Mapping.bCmd || IsModifierHeld(EKeys::LeftCommand, EKeys::RightCommand));
}

bool UPlayerInput::KeyHasEvent(FKeyState& State, const EInputEvent Event) const
{
	return !State.bConsumed && Event >= IE_Pressed && Event < IE_Axis && State.EventCounts[Event] > 0;
}

float UPlayerInput::DetermineAxisValue(const FInputAxisBinding& Binding, TArray<FKey>& OutKeysToConsume)
{
	float Value = 0.0f;
	if (const TArray<FInputAxisKeyMapping>* Mappings = AxisKeyMap.Find(Binding.AxisName))
	{
		for (const FInputAxisKeyMapping& Mapping : *Mappings)
		{
			FKeyState* State = KeyStateMap.Find(Mapping.Key);
			if (State == nullptr || State->bConsumed)
			{
				continue;
			}
			// Opposing keys cancel: two keys of value 1 with scales 1 and -1 sum to 0. A key is
			// listed for consumption even when its value is zero.
			Value += State->Value * Mapping.Scale;
			if (Binding.bConsumeInput)
			{
				OutKeysToConsume.AddUnique(Mapping.Key);
			}
		}
	}
	return GetInvertAxis(Binding.AxisName) ? -Value : Value;
}

void UPlayerInput::ProcessInputStack(const TArray<UInputComponent*>& InputComponentStack, const float DeltaTime, const bool bGamePaused)
{
	ConditionalBuildKeyMappings();
	UpdateKeyValues();

	// Calls are collected here and run after the walk, so a handler cannot change the stack or its
	// bindings while they are being iterated.
	struct FAxisCall
	{
		FInputAxisHandlerSignature Delegate;
		float Value;
	};
	TArray<FInputActionHandlerSignature> ActionCalls;
	TArray<FAxisCall> AxisCalls;

	for (int32 StackIndex = InputComponentStack.Num() - 1; StackIndex >= 0; --StackIndex)
	{
		UInputComponent* InputComponent = InputComponentStack[StackIndex];
		if (InputComponent == nullptr)
		{
			continue;
		}
		// Keys are consumed once the whole component has been evaluated, so its own bindings may share a key.
		TArray<FKey> KeysToConsume;
		for (int32 BindingIndex = 0; BindingIndex < InputComponent->GetNumActionBindings(); ++BindingIndex)
		{
			const FInputActionBinding& Binding = InputComponent->GetActionBinding(BindingIndex);
			// A binding skipped for the pause consumes no keys, which leaves them to components
			// further down.
			if (bGamePaused && !Binding.bExecuteWhenPaused)
			{
				continue;
			}
			const TArray<FInputActionKeyMapping>* Mappings = ActionKeyMap.Find(Binding.ActionName);
			if (Mappings == nullptr)
			{
				continue;
			}
			bool bTriggered = false;
			for (const FInputActionKeyMapping& Mapping : *Mappings)
			{
				FKeyState* State = KeyStateMap.Find(Mapping.Key);
				if (State == nullptr || !KeyHasEvent(*State, Binding.KeyEvent) || !ActionMappingMatches(Mapping))
				{
					continue;
				}
				bTriggered = true;
				if (Binding.bConsumeInput)
				{
					KeysToConsume.AddUnique(Mapping.Key);
				}
			}
			// Several matching keys still give one call per binding and frame.
			if (bTriggered)
			{
				ActionCalls.Add(Binding.ActionDelegate);
			}
		}
		for (FInputAxisBinding& Binding : InputComponent->AxisBindings)
		{
			if (bGamePaused && !Binding.bExecuteWhenPaused)
			{
				Binding.AxisValue = 0.0f;
				continue;
			}
			Binding.AxisValue = DetermineAxisValue(Binding, KeysToConsume);
			AxisCalls.Add(FAxisCall{Binding.AxisDelegate, Binding.AxisValue});
		}
		for (const FKey& Key : KeysToConsume)
		{
			KeyStateMap.FindOrAdd(Key).bConsumed = true;
		}
		if (InputComponent->bBlockInput)
		{
			break;
		}
	}

	for (const FInputActionHandlerSignature& Call : ActionCalls)
	{
		Call.ExecuteIfBound();
	}
	for (const FAxisCall& Call : AxisCalls)
	{
		Call.Delegate.ExecuteIfBound(Call.Value);
	}

	// Counts are cleared even for events no binding took, so a press ignored during a pause does
	// not fire later.
	for (auto& Pair : KeyStateMap)
	{
		for (int32& Count : Pair.Value.EventCounts)
		{
			Count = 0;
		}
	}
	InputClock += DeltaTime;
}
