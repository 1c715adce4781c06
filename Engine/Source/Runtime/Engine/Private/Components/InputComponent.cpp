/*
 * Stores action bindings and answers axis value queries by name.
 */
#include "Components/InputComponent.h"

UInputComponent::UInputComponent(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP)
{
	Priority = 0;
	bBlockInput = false;
}

FInputActionBinding& UInputComponent::AddActionBinding(const FInputActionBinding& Binding)
{
	ActionBindings.Add(Binding);
	// The reference points into the array, so adding or clearing bindings can invalidate it.
	return ActionBindings.Last();
}

void UInputComponent::ClearActionBindings()
{
	ActionBindings.Reset();
}

FInputActionBinding& UInputComponent::GetActionBinding(const int32 BindingIndex)
{
	// The caller must pass an existing index.
	return ActionBindings[BindingIndex];
}

float UInputComponent::GetAxisValue(const FName AxisName) const
{
	for (const FInputAxisBinding& Binding : AxisBindings)
	{
		if (Binding.AxisName == AxisName)
		{
			return Binding.AxisValue;
		}
	}
	// An axis without a binding reads as zero.
	return 0.0f;
}
