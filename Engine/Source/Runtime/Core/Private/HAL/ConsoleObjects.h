/*
 * Defines the concrete objects behind the console manager: variables that own their value,
 * variables that refer to outside storage, and commands. Both variable kinds share one Set, which
 * checks priority, parses the text, stores the result and then notifies; they differ in what
 * Storage() returns. Commands hold a single runner to which the various delegate forms have been
 * adapted.
 */
#pragma once

#include "ConsoleValueText.h"
#include "HAL/ConsoleManager.h"
#include "HAL/IConsoleManager.h"
#include "Logging/LogMacros.h"
#include "Templates/Function.h"

#include <type_traits>

// Help and flags, shared by every console object.
template <typename BaseType>
class TConsoleObjectCommon : public BaseType
{
public:
	// Null help becomes an empty string here and in SetHelp, so GetHelp has text to point at.
	TConsoleObjectCommon(const TCHAR* InHelp, uint32 InFlags)
	    : Help(InHelp ? InHelp : TEXT("")), Flags(static_cast<EConsoleVariableFlags>(InFlags))
	{
	}

	const TCHAR* GetHelp() const override { return *Help; }
	void SetHelp(const TCHAR* Value) override { Help = Value ? Value : TEXT(""); }
	EConsoleVariableFlags GetFlags() const override { return Flags; }
	// Replaces the whole word, including the set-by bits that Set compares, so it can raise or
	// lower the variable's priority.
	void SetFlags(EConsoleVariableFlags Value) override { Flags = Value; }

protected:
	FString Help;
	// Holds two things: the last setter's priority under ECVF_SetByMask, and independent bits such
	// as ECVF_ReadOnly.
	EConsoleVariableFlags Flags;
};

// A variable of type T; Storage() says where the value lives.
template <typename T>
class TConsoleVariableBase : public TConsoleObjectCommon<IConsoleVariable>
{
public:
	TConsoleVariableBase(FConsoleManager& InOwner, const TCHAR* InName, const TCHAR* InHelp, uint32 InFlags)
	    : TConsoleObjectCommon(InHelp, InFlags), Owner(InOwner), Name(InName)
	{
	}

	using IConsoleVariable::Set;
	// Applies a value if SetBy ranks at least as high as the last setter; equal rank is accepted,
	// so the console can set the same variable repeatedly. Read-only is not tested here but in
	// ProcessUserConsoleInput.
	void Set(const TCHAR* InValue, EConsoleVariableFlags SetBy) override
	{
		const uint32 NewPriority = static_cast<uint32>(SetBy) & ECVF_SetByMask;
		const uint32 OldPriority = static_cast<uint32>(Flags) & ECVF_SetByMask;
		if (NewPriority < OldPriority)
		{
			UE_LOG(LogConsoleManager, Log,
			       "Setting the console variable '%s' with 'SetBy%s' was ignored as it is lower priority than the previous 'SetBy%s'. "
			       "Value remains '%s'",
			       *Name, GetConsoleVariableSetByName(SetBy), GetConsoleVariableSetByName(Flags), *GetString());
			return;
		}
		// Parsed into a local, so text that fails to convert leaves both the stored value and the
		// priority as they were.
		T NewValue{};
		if (!ConsoleValueFromText(InValue ? InValue : TEXT(""), NewValue))
		{
			UE_LOG(LogConsoleManager, Warning, "Console variable '%s' ignored the value '%s': it is not a number. Value remains '%s'",
			       *Name, InValue ? InValue : TEXT(""), *GetString());
			return;
		}
		// Recorded before the equality test: setting an unchanged value from the console still
		// blocks later setters of lower rank.
		Flags = static_cast<EConsoleVariableFlags>((static_cast<uint32>(Flags) & ~static_cast<uint32>(ECVF_SetByMask)) | NewPriority);
		T& Stored = Storage();
		if (ConsoleValuesEqual(Stored, NewValue))
		{
			return;
		}
		// Stored before anyone is told, so callbacks already read the new value. Setting an equal
		// value does not get this far and triggers no callbacks.
		Stored = NewValue;
		Owner.OnConsoleVariableChanged();
		ChangedDelegate.Broadcast(this);
	}

	int32 GetInt() const override { return ConsoleValueToInt(Storage()); }
	float GetFloat() const override { return ConsoleValueToFloat(Storage()); }
	FString GetString() const override { return ConsoleValueToText(Storage()); }
	FConsoleVariableMulticastDelegate& OnChangedDelegate() override { return ChangedDelegate; }

protected:
	// Supplied by the derived class, so it must not be called from this class's constructor, where
	// that part does not exist yet.
	virtual T& Storage() = 0;
	virtual const T& Storage() const = 0;

private:
	// Told of each change so it can run its sinks later; ChangedDelegate, in contrast, fires at
	// once.
	FConsoleManager& Owner;
	FString Name;
	FConsoleVariableMulticastDelegate ChangedDelegate;
};

// A variable whose value the console manager holds; the only kind with a typed view (AsVariableInt ...).
template <typename T>
class TConsoleVariableOwned final : public TConsoleVariableBase<T>
{
public:
	TConsoleVariableOwned(FConsoleManager& InOwner, const TCHAR* InName, const T& DefaultValue, const TCHAR* InHelp, uint32 InFlags)
	    : TConsoleVariableBase<T>(InOwner, InName, InHelp, InFlags), Data(DefaultValue)
	{
	}

	// Of these four views, only the one whose type equals T is non-null: an int32 variable answers
	// AsVariableInt and gives null for the others.
	TConsoleVariableData<int32>* AsVariableInt() override { return View<int32>(); }
	TConsoleVariableData<float>* AsVariableFloat() override { return View<float>(); }
	TConsoleVariableData<bool>* AsVariableBool() override { return View<bool>(); }
	TConsoleVariableData<FString>* AsVariableString() override { return View<FString>(); }

protected:
	T& Storage() override { return Data.Value; }
	const T& Storage() const override { return Data.Value; }

private:
	template <typename ViewType>
	TConsoleVariableData<ViewType>* View()
	{
		// The branch must be settled at compile time, since &Data does not convert to a view of
		// another type.
		if constexpr (std::is_same_v<ViewType, T>)
		{
			return &Data;
		}
		else
		{
			return nullptr;
		}
	}

	TConsoleVariableData<T> Data;
};

// A variable over storage that its registrant owns.
template <typename T>
class TConsoleVariableRef final : public TConsoleVariableBase<T>
{
public:
	TConsoleVariableRef(FConsoleManager& InOwner, const TCHAR* InName, T& InRef, const TCHAR* InHelp, uint32 InFlags)
	    : TConsoleVariableBase<T>(InOwner, InName, InHelp, InFlags), Ref(InRef)
	{
	}

protected:
	T& Storage() override { return Ref; }
	const T& Storage() const override { return Ref; }

private:
	// Must outlive this object. Writes the registrant makes directly to it bypass Set, so they
	// change neither priority nor fire callbacks.
	T& Ref;
};

// A command; every delegate form is adapted to the one full call.
class FConsoleCommand final : public TConsoleObjectCommon<IConsoleCommand>
{
public:
	// Returns false when the delegate behind it is unbound, and true once it has been called.
	typedef TFunction<bool(const TArray<FString>&, UWorld*, FOutputDevice&)> FRunner;

	FConsoleCommand(FRunner InRunner, const TCHAR* InHelp, uint32 InFlags)
	    : TConsoleObjectCommon(InHelp, InFlags), Runner(std::move(InRunner))
	{
	}

	bool Execute(const TArray<FString>& Args, UWorld* InWorld, FOutputDevice& OutputDevice) override
	{
		return Runner(Args, InWorld, OutputDevice);
	}

private:
	FRunner Runner;
};
