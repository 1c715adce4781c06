#pragma once

// Console variables and commands: named settings and actions that code registers (usually at static start-up) and
// that users reach by typing "name value" or "name args" into the console or -ExecCmds.
//   Flags and priorities ......... EConsoleVariableFlags
//   Objects ...................... IConsoleObject, IConsoleVariable, IConsoleCommand, TConsoleVariableData
//   The manager .................. IConsoleManager::Get()
//   Registration helpers ......... TAutoConsoleVariable, FAutoConsoleVariableRef, FAutoConsoleCommand*, FAutoConsoleVariableSink
// Names ignore case. Everything here belongs to the game thread, except registration at static start-up.

#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "CoreGlobals.h"
#include "CoreTypes.h"
#include "Delegates/Delegate.h"
#include "Misc/AssertionMacros.h"

class FOutputDevice;
class IConsoleCommand;
class IConsoleVariable;
class UWorld;

enum EConsoleVariableFlags
{
	ECVF_Default = 0x0,
	// Meant for testing and development; the console still accepts it here.
	ECVF_Cheat = 0x1,
	// The console refuses to change it; code still can.
	ECVF_ReadOnly = 0x4,
	ECVF_Unregistered = 0x8,
	ECVF_CreatedFromIni = 0x10,
	// Its value may be read by the renderer while the game thread runs on.
	ECVF_RenderThreadSafe = 0x20,
	// Part of a scalability preset.
	ECVF_Scalability = 0x40,
	ECVF_ScalabilityGroup = 0x80,

	ECVF_FlagMask = 0x0000ffff,

	// Who set the value last, in rising priority: a set of lower priority than the current one is ignored.
	ECVF_SetByMask = 0xff000000,
	ECVF_SetByConstructor = 0x00000000,
	ECVF_SetByScalability = 0x01000000,
	ECVF_SetByGameSetting = 0x02000000,
	ECVF_SetByProjectSetting = 0x03000000,
	ECVF_SetByDeviceProfile = 0x04000000,
	ECVF_SetBySystemSettingsIni = 0x05000000,
	ECVF_SetByConsoleVariablesIni = 0x06000000,
	ECVF_SetByCommandline = 0x07000000,
	ECVF_SetByCode = 0x08000000,
	ECVF_SetByConsole = 0x09000000,
};

// The name used in messages ("Constructor", "Console" ...) for the set-by part of Flags.
const TCHAR* GetConsoleVariableSetByName(EConsoleVariableFlags Flags);

typedef TBaseDelegate<void(IConsoleVariable*)> FConsoleVariableDelegate;
typedef TMulticastDelegate<void(IConsoleVariable*)> FConsoleVariableMulticastDelegate;
typedef TBaseDelegate<void()> FConsoleCommandDelegate;
typedef TBaseDelegate<void(const TArray<FString>&)> FConsoleCommandWithArgsDelegate;
typedef TBaseDelegate<void(UWorld*)> FConsoleCommandWithWorldDelegate;
typedef TBaseDelegate<void(const TArray<FString>&, UWorld*)> FConsoleCommandWithWorldAndArgsDelegate;
typedef TBaseDelegate<void(FOutputDevice&)> FConsoleCommandWithOutputDeviceDelegate;
typedef TBaseDelegate<void(const TArray<FString>&, UWorld*, FOutputDevice&)> FConsoleCommandWithWorldArgsAndOutputDeviceDelegate;

// The stored value of a console variable. The game thread reads it with GetValueOnGameThread; the render thread
// (where there is one) with GetValueOnRenderThread. Owned by its variable, valid while the variable is registered.
template <typename T>
class TConsoleVariableData
{
public:
	explicit TConsoleVariableData(const T& DefaultValue) : Value(DefaultValue) {}

	// Reading from another thread is reported once and still answers.
	const T& GetValueOnGameThread() const
	{
		ensureMsgf(IsInGameThread(), TEXT("A console variable's game-thread value was read on another thread"));
		return Value;
	}
	const T& GetValueOnRenderThread() const { return Value; }
	const T& GetValueOnAnyThread() const { return Value; }

private:
	template <typename>
	friend class TConsoleVariableOwned;
	T Value;
};

class IConsoleObject
{
public:
	virtual ~IConsoleObject() = default;

	// Never null.
	virtual const TCHAR* GetHelp() const = 0;
	virtual void SetHelp(const TCHAR* Value) = 0;
	virtual EConsoleVariableFlags GetFlags() const = 0;
	virtual void SetFlags(EConsoleVariableFlags Value) = 0;
	void ClearFlags(EConsoleVariableFlags Value) { SetFlags(static_cast<EConsoleVariableFlags>(GetFlags() & ~Value)); }
	bool TestFlags(EConsoleVariableFlags Value) const { return (GetFlags() & Value) != 0; }

	virtual IConsoleVariable* AsVariable() { return nullptr; }
	virtual IConsoleCommand* AsCommand() { return nullptr; }
};

class IConsoleVariable : public IConsoleObject
{
public:
	// Sets the value from text ("1", "0.6", "High"). A number variable ignores text that is not a number, with a
	// warning; a set of lower priority than the last one (see ECVF_SetBy*) is ignored. A set that changes the value
	// calls the OnChanged delegates and arms the console-variable sinks.
	virtual void Set(const TCHAR* InValue, EConsoleVariableFlags SetBy = ECVF_SetByCode) = 0;
	void Set(int32 InValue, EConsoleVariableFlags SetBy = ECVF_SetByCode) { Set(*FString::FromInt(InValue), SetBy); }
	void Set(float InValue, EConsoleVariableFlags SetBy = ECVF_SetByCode) { Set(*FString::Printf("%g", InValue), SetBy); }
	void Set(bool bInValue, EConsoleVariableFlags SetBy = ECVF_SetByCode) { Set(bInValue ? TEXT("1") : TEXT("0"), SetBy); }

	virtual int32 GetInt() const = 0;
	virtual float GetFloat() const = 0;
	virtual bool GetBool() const { return GetInt() != 0; }
	// Numbers as "%d" or "%g" text.
	virtual FString GetString() const = 0;

	// The typed value, or null when the variable is of another type or refers to storage outside the console
	// manager (FAutoConsoleVariableRef).
	virtual TConsoleVariableData<int32>* AsVariableInt() { return nullptr; }
	virtual TConsoleVariableData<float>* AsVariableFloat() { return nullptr; }
	virtual TConsoleVariableData<bool>* AsVariableBool() { return nullptr; }
	virtual TConsoleVariableData<FString>* AsVariableString() { return nullptr; }

	// Called after each set that changes the value.
	virtual FConsoleVariableMulticastDelegate& OnChangedDelegate() = 0;
	void SetOnChangedCallback(const FConsoleVariableDelegate& Callback) { OnChangedDelegate().Add(Callback); }

	IConsoleVariable* AsVariable() override { return this; }
};

class IConsoleCommand : public IConsoleObject
{
public:
	// Args are the blank-separated words after the command's name (quotes group words). True when it ran.
	virtual bool Execute(const TArray<FString>& Args, UWorld* InWorld, FOutputDevice& OutputDevice) = 0;

	IConsoleCommand* AsCommand() override { return this; }
};

typedef TBaseDelegate<void(const TCHAR*, IConsoleObject*)> FConsoleObjectVisitor;

struct FConsoleVariableSinkHandle
{
	FConsoleVariableSinkHandle() = default;
	explicit FConsoleVariableSinkHandle(FDelegateHandle InHandle) : Handle(InHandle) {}
	FDelegateHandle Handle;
};

// The registry of console objects. Register* returns the registered object, owned by the manager and valid until it
// is unregistered; a name registered twice keeps the first object (with a warning) and returns it.
class IConsoleManager
{
public:
	// The one manager of the process, made on first use (also during static start-up).
	static IConsoleManager& Get();

	virtual ~IConsoleManager() = default;

	virtual IConsoleVariable* RegisterConsoleVariable(const TCHAR* Name, int32 DefaultValue, const TCHAR* Help,
	                                                  uint32 Flags = ECVF_Default) = 0;
	virtual IConsoleVariable* RegisterConsoleVariable(const TCHAR* Name, float DefaultValue, const TCHAR* Help,
	                                                  uint32 Flags = ECVF_Default) = 0;
	virtual IConsoleVariable* RegisterConsoleVariable(const TCHAR* Name, bool DefaultValue, const TCHAR* Help,
	                                                  uint32 Flags = ECVF_Default) = 0;
	virtual IConsoleVariable* RegisterConsoleVariable(const TCHAR* Name, const FString& DefaultValue, const TCHAR* Help,
	                                                  uint32 Flags = ECVF_Default) = 0;
	IConsoleVariable* RegisterConsoleVariable(const TCHAR* Name, const TCHAR* DefaultValue, const TCHAR* Help, uint32 Flags = ECVF_Default)
	{
		return RegisterConsoleVariable(Name, FString(DefaultValue), Help, Flags);
	}
	// The variable reads and writes RefValue, which must outlive its registration.
	virtual IConsoleVariable* RegisterConsoleVariableRef(const TCHAR* Name, int32& RefValue, const TCHAR* Help,
	                                                     uint32 Flags = ECVF_Default) = 0;
	virtual IConsoleVariable* RegisterConsoleVariableRef(const TCHAR* Name, float& RefValue, const TCHAR* Help,
	                                                     uint32 Flags = ECVF_Default) = 0;
	virtual IConsoleVariable* RegisterConsoleVariableRef(const TCHAR* Name, bool& RefValue, const TCHAR* Help,
	                                                     uint32 Flags = ECVF_Default) = 0;
	virtual IConsoleVariable* RegisterConsoleVariableRef(const TCHAR* Name, FString& RefValue, const TCHAR* Help,
	                                                     uint32 Flags = ECVF_Default) = 0;

	virtual IConsoleCommand* RegisterConsoleCommand(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandDelegate& Command,
	                                                uint32 Flags = ECVF_Default) = 0;
	virtual IConsoleCommand* RegisterConsoleCommand(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandWithArgsDelegate& Command,
	                                                uint32 Flags = ECVF_Default) = 0;
	virtual IConsoleCommand* RegisterConsoleCommand(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandWithWorldDelegate& Command,
	                                                uint32 Flags = ECVF_Default) = 0;
	virtual IConsoleCommand* RegisterConsoleCommand(const TCHAR* Name, const TCHAR* Help,
	                                                const FConsoleCommandWithWorldAndArgsDelegate& Command,
	                                                uint32 Flags = ECVF_Default) = 0;
	virtual IConsoleCommand* RegisterConsoleCommand(const TCHAR* Name, const TCHAR* Help,
	                                                const FConsoleCommandWithOutputDeviceDelegate& Command,
	                                                uint32 Flags = ECVF_Default) = 0;
	virtual IConsoleCommand* RegisterConsoleCommand(const TCHAR* Name, const TCHAR* Help,
	                                                const FConsoleCommandWithWorldArgsAndOutputDeviceDelegate& Command,
	                                                uint32 Flags = ECVF_Default) = 0;

	// Destroys the object; pointers to it dangle afterwards.
	virtual void UnregisterConsoleObject(IConsoleObject* ConsoleObject) = 0;

	// Null when there is no such object (or it is of the other kind).
	virtual IConsoleObject* FindConsoleObject(const TCHAR* Name) const = 0;
	virtual IConsoleVariable* FindConsoleVariable(const TCHAR* Name) const = 0;
	virtual IConsoleCommand* FindConsoleCommand(const TCHAR* Name) const = 0;
	// Visits the objects whose names start with the prefix (ignoring case), sorted by name.
	virtual void ForEachConsoleObjectThatStartsWith(const FConsoleObjectVisitor& Visitor, const TCHAR* ThatStartsWith = TEXT("")) const = 0;

	// Sinks are called by CallAllConsoleVariableSinks, once, when some variable changed since the last call;
	// systems use them to pick up many variable changes at once (a preset sets many variables, then calls this).
	virtual FConsoleVariableSinkHandle RegisterConsoleVariableSink_Handle(const FConsoleCommandDelegate& Command) = 0;
	virtual void UnregisterConsoleVariableSink_Handle(FConsoleVariableSinkHandle Handle) = 0;
	FConsoleVariableSinkHandle RegisterConsoleVariableSink(const FConsoleCommandDelegate& Command)
	{
		return RegisterConsoleVariableSink_Handle(Command);
	}
	virtual void CallAllConsoleVariableSinks() = 0;

	// Runs one line of console input. "name value" sets a variable and reports 'name = "value"' to Ar; "name" alone
	// (or "name ?") reports its value and help; a command runs with the remaining words. The output goes to Ar in
	// category LogConsoleResponse. False when the first word names no console object.
	virtual bool ProcessUserConsoleInput(const TCHAR* Input, FOutputDevice& Ar, UWorld* InWorld) = 0;
};

// Registers a variable for the lifetime of this object (typically a static in a source file), with storage in the
// console manager.
template <typename T>
class TAutoConsoleVariable
{
public:
	TAutoConsoleVariable(const TCHAR* Name, const T& DefaultValue, const TCHAR* Help, uint32 Flags = ECVF_Default)
	    : bOwnsRegistration(IConsoleManager::Get().FindConsoleObject(Name) == nullptr)
	{
		Variable = IConsoleManager::Get().RegisterConsoleVariable(Name, DefaultValue, Help, Flags);
		Data = TypedData(Variable);
		check(Data != nullptr);
	}
	~TAutoConsoleVariable()
	{
		if (bOwnsRegistration)
		{
			IConsoleManager::Get().UnregisterConsoleObject(Variable);
		}
	}
	TAutoConsoleVariable(const TAutoConsoleVariable&) = delete;
	TAutoConsoleVariable& operator=(const TAutoConsoleVariable&) = delete;

	const T& GetValueOnGameThread() const { return Data->GetValueOnGameThread(); }
	const T& GetValueOnRenderThread() const { return Data->GetValueOnRenderThread(); }
	const T& GetValueOnAnyThread() const { return Data->GetValueOnAnyThread(); }
	IConsoleVariable& AsVariable() const { return *Variable; }
	IConsoleVariable* operator->() const { return Variable; }

private:
	static TConsoleVariableData<T>* TypedData(IConsoleVariable* InVariable)
	{
		if constexpr (std::is_same_v<T, int32>)
		{
			return InVariable->AsVariableInt();
		}
		else if constexpr (std::is_same_v<T, float>)
		{
			return InVariable->AsVariableFloat();
		}
		else if constexpr (std::is_same_v<T, bool>)
		{
			return InVariable->AsVariableBool();
		}
		else
		{
			static_assert(std::is_same_v<T, FString>, "Console variables are int32, float, bool or FString");
			return InVariable->AsVariableString();
		}
	}

	bool bOwnsRegistration;
	IConsoleVariable* Variable = nullptr;
	TConsoleVariableData<T>* Data = nullptr;
};

// Registers a variable that reads and writes existing storage, for the lifetime of this object.
class FAutoConsoleVariableRef
{
public:
	template <typename T>
	FAutoConsoleVariableRef(const TCHAR* Name, T& RefValue, const TCHAR* Help, uint32 Flags = ECVF_Default)
	    : bOwnsRegistration(IConsoleManager::Get().FindConsoleObject(Name) == nullptr),
	      Variable(IConsoleManager::Get().RegisterConsoleVariableRef(Name, RefValue, Help, Flags))
	{
	}
	~FAutoConsoleVariableRef()
	{
		if (bOwnsRegistration)
		{
			IConsoleManager::Get().UnregisterConsoleObject(Variable);
		}
	}
	FAutoConsoleVariableRef(const FAutoConsoleVariableRef&) = delete;
	FAutoConsoleVariableRef& operator=(const FAutoConsoleVariableRef&) = delete;

	IConsoleVariable& AsVariable() const { return *Variable; }
	IConsoleVariable* operator->() const { return Variable; }

private:
	bool bOwnsRegistration;
	IConsoleVariable* Variable;
};

// Registers a command for the lifetime of this object. The delegate type picks what the command receives.
class FAutoConsoleObjectCommand
{
public:
	template <typename DelegateType>
	FAutoConsoleObjectCommand(const TCHAR* Name, const TCHAR* Help, const DelegateType& Command, uint32 Flags)
	    : bOwnsRegistration(IConsoleManager::Get().FindConsoleObject(Name) == nullptr),
	      Object(IConsoleManager::Get().RegisterConsoleCommand(Name, Help, Command, Flags))
	{
	}
	~FAutoConsoleObjectCommand()
	{
		if (bOwnsRegistration)
		{
			IConsoleManager::Get().UnregisterConsoleObject(Object);
		}
	}
	FAutoConsoleObjectCommand(const FAutoConsoleObjectCommand&) = delete;
	FAutoConsoleObjectCommand& operator=(const FAutoConsoleObjectCommand&) = delete;

	IConsoleCommand* AsCommand() const { return Object; }

private:
	bool bOwnsRegistration;
	IConsoleCommand* Object;
};

class FAutoConsoleCommand : public FAutoConsoleObjectCommand
{
public:
	FAutoConsoleCommand(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandDelegate& Command, uint32 Flags = ECVF_Default)
	    : FAutoConsoleObjectCommand(Name, Help, Command, Flags)
	{
	}
	FAutoConsoleCommand(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandWithArgsDelegate& Command, uint32 Flags = ECVF_Default)
	    : FAutoConsoleObjectCommand(Name, Help, Command, Flags)
	{
	}
};

class FAutoConsoleCommandWithWorld : public FAutoConsoleObjectCommand
{
public:
	FAutoConsoleCommandWithWorld(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandWithWorldDelegate& Command,
	                             uint32 Flags = ECVF_Default)
	    : FAutoConsoleObjectCommand(Name, Help, Command, Flags)
	{
	}
};

class FAutoConsoleCommandWithWorldAndArgs : public FAutoConsoleObjectCommand
{
public:
	FAutoConsoleCommandWithWorldAndArgs(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandWithWorldAndArgsDelegate& Command,
	                                    uint32 Flags = ECVF_Default)
	    : FAutoConsoleObjectCommand(Name, Help, Command, Flags)
	{
	}
};

class FAutoConsoleCommandWithOutputDevice : public FAutoConsoleObjectCommand
{
public:
	FAutoConsoleCommandWithOutputDevice(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandWithOutputDeviceDelegate& Command,
	                                    uint32 Flags = ECVF_Default)
	    : FAutoConsoleObjectCommand(Name, Help, Command, Flags)
	{
	}
};

class FAutoConsoleCommandWithWorldArgsAndOutputDevice : public FAutoConsoleObjectCommand
{
public:
	FAutoConsoleCommandWithWorldArgsAndOutputDevice(const TCHAR* Name, const TCHAR* Help,
	                                                const FConsoleCommandWithWorldArgsAndOutputDeviceDelegate& Command,
	                                                uint32 Flags = ECVF_Default)
	    : FAutoConsoleObjectCommand(Name, Help, Command, Flags)
	{
	}
};

// Registers a console-variable sink for the lifetime of this object.
class FAutoConsoleVariableSink
{
public:
	explicit FAutoConsoleVariableSink(const FConsoleCommandDelegate& Command)
	    : Handle(IConsoleManager::Get().RegisterConsoleVariableSink_Handle(Command))
	{
	}
	~FAutoConsoleVariableSink() { IConsoleManager::Get().UnregisterConsoleVariableSink_Handle(Handle); }
	FAutoConsoleVariableSink(const FAutoConsoleVariableSink&) = delete;
	FAutoConsoleVariableSink& operator=(const FAutoConsoleVariableSink&) = delete;

private:
	FConsoleVariableSinkHandle Handle;
};
