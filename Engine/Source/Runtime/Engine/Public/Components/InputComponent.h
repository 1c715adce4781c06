#pragma once

// Input bindings of one actor: named actions and axes mapped to handlers of the actor.
//
// A player controller evaluates the input components of its pawn and of itself every frame (see UPlayerInput);
// the names are resolved to keys through the project's input mappings (UInputSettings), so bindings never name keys.
// Bound handlers are weak object bindings: once the bound object is gone its binding does nothing.

#include "Components/ActorComponent.h"
#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"

#include "InputComponent.generated.h"

DECLARE_DELEGATE(FInputActionHandlerSignature);
DECLARE_DELEGATE_OneParam(FInputAxisHandlerSignature, float);

// Flags shared by action and axis bindings.
struct FInputBinding
{
	// A key that triggered this binding is not seen by bindings of lower priority in the same frame.
	uint32 bConsumeInput : 1;
	// The binding also runs while the world is paused.
	uint32 bExecuteWhenPaused : 1;

	FInputBinding() : bConsumeInput(true), bExecuteWhenPaused(false) {}
};

struct FInputActionBinding : public FInputBinding
{
	FName ActionName;
	EInputEvent KeyEvent = IE_Pressed;
	FInputActionHandlerSignature ActionDelegate;

	FInputActionBinding() = default;
	FInputActionBinding(const FName InActionName, const EInputEvent InKeyEvent) : ActionName(InActionName), KeyEvent(InKeyEvent) {}
};

struct FInputAxisBinding : public FInputBinding
{
	FName AxisName;
	FInputAxisHandlerSignature AxisDelegate;
	// The value of the last evaluation, after scale, inversion and sensitivity; 0 when no key of the axis was live.
	float AxisValue = 0.0f;

	FInputAxisBinding() = default;
	explicit FInputAxisBinding(const FName InAxisName) : AxisName(InAxisName) {}
};

UCLASS(transient)
class ENGINE_API UInputComponent : public UActorComponent
{
	GENERATED_UCLASS_BODY()

	// Among the components pushed onto a player controller's input stack, higher priorities are evaluated first.
	int32 Priority;

	// No component below this one in the input stack sees any input.
	uint32 bBlockInput : 1;

	TArray<FInputAxisBinding> AxisBindings;

	// Stores a copy of the binding and returns the stored one. The reference stays valid only until the next binding
	// is added or removed; use GetActionBinding(Index) to reach a binding later.
	FInputActionBinding& AddActionBinding(const FInputActionBinding& Binding);
	void ClearActionBindings();
	FInputActionBinding& GetActionBinding(int32 BindingIndex);
	int32 GetNumActionBindings() const { return ActionBindings.Num(); }

	// The AxisValue of the first binding of that axis, 0 without one.
	float GetAxisValue(FName AxisName) const;

	template <class UserClass>
	FInputActionBinding& BindAction(const FName ActionName, const EInputEvent KeyEvent, UserClass* Object, void (UserClass::*Func)())
	{
		FInputActionBinding Binding(ActionName, KeyEvent);
		Binding.ActionDelegate.BindUObject(Object, Func);
		return AddActionBinding(Binding);
	}

	// Same reference rule as AddActionBinding.
	template <class UserClass>
	FInputAxisBinding& BindAxis(const FName AxisName, UserClass* Object, void (UserClass::*Func)(float))
	{
		FInputAxisBinding Binding(AxisName);
		Binding.AxisDelegate.BindUObject(Object, Func);
		AxisBindings.Add(Binding);
		return AxisBindings.Last();
	}

private:
	TArray<FInputActionBinding> ActionBindings;
};
