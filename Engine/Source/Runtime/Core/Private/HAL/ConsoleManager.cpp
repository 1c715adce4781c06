/*
 * Keeps the registry of named console variables and commands and runs typed console lines against
 * it. Registration wraps a value or delegate in a console object and hands it to AddConsoleObject,
 * which makes the manager its owner until it is unregistered or the manager is destroyed. Lookups
 * go through FindEntry, and ProcessUserConsoleInput uses the result to execute a command or to
 * print or set a variable. Mutex guards the Objects map and is released before visitors, commands
 * or variable setters run, because those may call back into the manager.
 */
#include "HAL/ConsoleManager.h"

#include "ConsoleObjects.h"
#include "Misc/OutputDevice.h"
#include "Misc/Parse.h"

namespace
{
void Respond(FOutputDevice& Ar, const FString& Text)
{
	Ar.Serialize(*Text, ELogVerbosity::Log, LogConsoleResponse.GetCategoryName());
}

// Sends each line of the help text as its own response. Blank lines are kept, so an object without
// help still produces one empty line.
void RespondWithHelp(FOutputDevice& Ar, const IConsoleObject& Object)
{
	TArray<FString> Lines;
	FString(Object.GetHelp()).ParseIntoArray(Lines, TEXT("\n"), false);
	for (const FString& Line : Lines)
	{
		Respond(Ar, Line);
	}
}

// Cursor is a by-value copy that Token moves forward, so the caller's own pointer stays where it
// was.
TArray<FString> SplitArguments(const TCHAR* Cursor)
{
	TArray<FString> Args;
	FString Arg;
	while (FParse::Token(Cursor, Arg, true))
	{
		Args.Add(Arg);
	}
	return Args;
}

// Adapts a delegate of one signature to the full runner call, with Call picking the arguments that
// delegate takes. The lambda holds copies of both, so it does not depend on the caller's delegate
// object staying alive.
template <typename DelegateType, typename CallType>
FConsoleCommand::FRunner MakeRunner(const DelegateType& Command, CallType Call)
{
	return [Command, Call](const TArray<FString>& Args, UWorld* InWorld, FOutputDevice& Ar)
	{
		// Tested at each call and not at registration, because a delegate can lose its target in
		// between. The false travels through Execute to ProcessUserConsoleInput, which reports it.
		if (!Command.IsBound())
		{
			return false;
		}
		Call(Command, Args, InWorld, Ar);
		return true;
	};
}
} // namespace

const TCHAR* GetConsoleVariableSetByName(EConsoleVariableFlags Flags)
{
	// Flags also carries bits unrelated to the setter, such as ECVF_ReadOnly, so they are masked
	// off before the comparison.
	switch (static_cast<uint32>(Flags) & ECVF_SetByMask)
	{
	case ECVF_SetByConstructor:
		return TEXT("Constructor");
	case ECVF_SetByScalability:
		return TEXT("Scalability");
	case ECVF_SetByGameSetting:
		return TEXT("GameSetting");
	case ECVF_SetByProjectSetting:
		return TEXT("ProjectSetting");
	case ECVF_SetByDeviceProfile:
		return TEXT("DeviceProfile");
	case ECVF_SetBySystemSettingsIni:
		return TEXT("SystemSettingsIni");
	case ECVF_SetByConsoleVariablesIni:
		return TEXT("ConsoleVariablesIni");
	case ECVF_SetByCommandline:
		return TEXT("Commandline");
	case ECVF_SetByCode:
		return TEXT("Code");
	case ECVF_SetByConsole:
		return TEXT("Console");
	default:
		return TEXT("Unknown");
	}
}

IConsoleManager& IConsoleManager::Get()
{
	return FConsoleManager::Get();
}

FConsoleManager& FConsoleManager::Get()
{
	// Built on first use, so static initialisers in other translation units can register objects
	// whatever order they run in.
	static FConsoleManager Manager;
	return Manager;
}

FConsoleManager::~FConsoleManager()
{
	for (const auto& Pair : Objects)
	{
		delete Pair.Value.Object;
	}
}

// Takes ownership of Object in every case. If the name is taken, the new object is deleted and the
// earlier one returned, so callers must go on with the returned pointer and not the one they
// passed.
IConsoleObject* FConsoleManager::AddConsoleObject(const TCHAR* Name, IConsoleObject* Object)
{
	check(Name != nullptr && *Name != '\0');
	// ProcessUserConsoleInput reads the name as the first token of the line, so a name with a
	// blank could not be typed.
	checkf(!FString(Name).Contains(TEXT(" ")), TEXT("Console object names have no blanks: '%s'"), Name);
	{
		// One lock spans the lookup and the insertion; otherwise two threads could both find the
		// name free and both add it.
		std::lock_guard<std::mutex> Lock(Mutex);
		if (const FEntry* Existing = Objects.Find(FString(Name)))
		{
			IConsoleObject* Kept = Existing->Object;
			delete Object;
			UE_LOG(LogConsoleManager, Warning,
			       "Console object named '%s' already exists but is being registered again; the first registration is kept", Name);
			return Kept;
		}
		Objects.Add(FString(Name), FEntry{FString(Name), Object});
	}
	return Object;
}

// Copies the entry out under the lock, because a pointer into the map could be invalidated by a
// later registration. OutEntry is left alone when the name is unknown.
bool FConsoleManager::FindEntry(const TCHAR* Name, FEntry& OutEntry) const
{
	std::lock_guard<std::mutex> Lock(Mutex);
	const FEntry* Found = Objects.Find(FString(Name));
	if (!Found)
	{
		return false;
	}
	OutEntry = *Found;
	return true;
}

namespace
{
// Gives the object back as a variable or command. The kind can differ from the one just
// registered, since AddConsoleObject may return an earlier object: registering a command under a
// variable's name logs an error and returns null.
template <typename ObjectType>
ObjectType* KindOf(IConsoleObject* Object, const TCHAR* Name, const TCHAR* Kind)
{
	ObjectType* Typed = nullptr;
	if constexpr (std::is_same_v<ObjectType, IConsoleVariable>)
	{
		Typed = Object->AsVariable();
	}
	else
	{
		Typed = Object->AsCommand();
	}
	if (!Typed)
	{
		UE_LOG(LogConsoleManager, Error, "Console object '%s' is registered, but not as a %s", Name, Kind);
	}
	return Typed;
}
} // namespace

// When the name already exists, the returned variable is the earlier one with its own value, help
// and flags, and DefaultValue is dropped. The other overloads behave the same way.
IConsoleVariable* FConsoleManager::RegisterConsoleVariable(const TCHAR* Name, int32 DefaultValue, const TCHAR* Help, uint32 Flags)
{
	return KindOf<IConsoleVariable>(AddConsoleObject(Name, new TConsoleVariableOwned<int32>(*this, Name, DefaultValue, Help, Flags)), Name,
	                                TEXT("variable"));
}

IConsoleVariable* FConsoleManager::RegisterConsoleVariable(const TCHAR* Name, float DefaultValue, const TCHAR* Help, uint32 Flags)
{
	return KindOf<IConsoleVariable>(AddConsoleObject(Name, new TConsoleVariableOwned<float>(*this, Name, DefaultValue, Help, Flags)), Name,
	                                TEXT("variable"));
}

IConsoleVariable* FConsoleManager::RegisterConsoleVariable(const TCHAR* Name, bool DefaultValue, const TCHAR* Help, uint32 Flags)
{
	return KindOf<IConsoleVariable>(AddConsoleObject(Name, new TConsoleVariableOwned<bool>(*this, Name, DefaultValue, Help, Flags)), Name,
	                                TEXT("variable"));
}

IConsoleVariable* FConsoleManager::RegisterConsoleVariable(const TCHAR* Name, const FString& DefaultValue, const TCHAR* Help, uint32 Flags)
{
	return KindOf<IConsoleVariable>(AddConsoleObject(Name, new TConsoleVariableOwned<FString>(*this, Name, DefaultValue, Help, Flags)),
	                                Name, TEXT("variable"));
}

// Registers a variable over the caller's own storage. RefValue is kept by reference, so it must
// outlive the registration, and its present content serves as the starting value.
IConsoleVariable* FConsoleManager::RegisterConsoleVariableRef(const TCHAR* Name, int32& RefValue, const TCHAR* Help, uint32 Flags)
{
	return KindOf<IConsoleVariable>(AddConsoleObject(Name, new TConsoleVariableRef<int32>(*this, Name, RefValue, Help, Flags)), Name,
	                                TEXT("variable"));
}

IConsoleVariable* FConsoleManager::RegisterConsoleVariableRef(const TCHAR* Name, float& RefValue, const TCHAR* Help, uint32 Flags)
{
	return KindOf<IConsoleVariable>(AddConsoleObject(Name, new TConsoleVariableRef<float>(*this, Name, RefValue, Help, Flags)), Name,
	                                TEXT("variable"));
}

IConsoleVariable* FConsoleManager::RegisterConsoleVariableRef(const TCHAR* Name, bool& RefValue, const TCHAR* Help, uint32 Flags)
{
	return KindOf<IConsoleVariable>(AddConsoleObject(Name, new TConsoleVariableRef<bool>(*this, Name, RefValue, Help, Flags)), Name,
	                                TEXT("variable"));
}

IConsoleVariable* FConsoleManager::RegisterConsoleVariableRef(const TCHAR* Name, FString& RefValue, const TCHAR* Help, uint32 Flags)
{
	return KindOf<IConsoleVariable>(AddConsoleObject(Name, new TConsoleVariableRef<FString>(*this, Name, RefValue, Help, Flags)), Name,
	                                TEXT("variable"));
}

// Each command overload differs only in the lambda, which passes on the arguments its delegate
// accepts and drops the others. This one drops all of them.
IConsoleCommand* FConsoleManager::RegisterConsoleCommand(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandDelegate& Command,
                                                         uint32 Flags)
{
	FConsoleCommand::FRunner Runner =
	    MakeRunner(Command, [](const auto& D, const TArray<FString>&, UWorld*, FOutputDevice&) { D.Execute(); });
	return KindOf<IConsoleCommand>(AddConsoleObject(Name, new FConsoleCommand(std::move(Runner), Help, Flags)), Name, TEXT("command"));
}

IConsoleCommand* FConsoleManager::RegisterConsoleCommand(const TCHAR* Name, const TCHAR* Help,
                                                         const FConsoleCommandWithArgsDelegate& Command, uint32 Flags)
{
	FConsoleCommand::FRunner Runner =
	    MakeRunner(Command, [](const auto& D, const TArray<FString>& Args, UWorld*, FOutputDevice&) { D.Execute(Args); });
	return KindOf<IConsoleCommand>(AddConsoleObject(Name, new FConsoleCommand(std::move(Runner), Help, Flags)), Name, TEXT("command"));
}

IConsoleCommand* FConsoleManager::RegisterConsoleCommand(const TCHAR* Name, const TCHAR* Help,
                                                         const FConsoleCommandWithWorldDelegate& Command, uint32 Flags)
{
	FConsoleCommand::FRunner Runner =
	    MakeRunner(Command, [](const auto& D, const TArray<FString>&, UWorld* World, FOutputDevice&) { D.Execute(World); });
	return KindOf<IConsoleCommand>(AddConsoleObject(Name, new FConsoleCommand(std::move(Runner), Help, Flags)), Name, TEXT("command"));
}

IConsoleCommand* FConsoleManager::RegisterConsoleCommand(const TCHAR* Name, const TCHAR* Help,
                                                         const FConsoleCommandWithWorldAndArgsDelegate& Command, uint32 Flags)
{
	FConsoleCommand::FRunner Runner =
	    MakeRunner(Command, [](const auto& D, const TArray<FString>& Args, UWorld* World, FOutputDevice&) { D.Execute(Args, World); });
	return KindOf<IConsoleCommand>(AddConsoleObject(Name, new FConsoleCommand(std::move(Runner), Help, Flags)), Name, TEXT("command"));
}

IConsoleCommand* FConsoleManager::RegisterConsoleCommand(const TCHAR* Name, const TCHAR* Help,
                                                         const FConsoleCommandWithOutputDeviceDelegate& Command, uint32 Flags)
{
	FConsoleCommand::FRunner Runner =
	    MakeRunner(Command, [](const auto& D, const TArray<FString>&, UWorld*, FOutputDevice& Ar) { D.Execute(Ar); });
	return KindOf<IConsoleCommand>(AddConsoleObject(Name, new FConsoleCommand(std::move(Runner), Help, Flags)), Name, TEXT("command"));
}

IConsoleCommand* FConsoleManager::RegisterConsoleCommand(const TCHAR* Name, const TCHAR* Help,
                                                         const FConsoleCommandWithWorldArgsAndOutputDeviceDelegate& Command, uint32 Flags)
{
	FConsoleCommand::FRunner Runner = MakeRunner(Command, [](const auto& D, const TArray<FString>& Args, UWorld* World, FOutputDevice& Ar)
	                                             { D.Execute(Args, World, Ar); });
	return KindOf<IConsoleCommand>(AddConsoleObject(Name, new FConsoleCommand(std::move(Runner), Help, Flags)), Name, TEXT("command"));
}

// Removes and destroys an object given only its pointer, which takes a walk over the whole map.
// The pointer is compared but not dereferenced during the search, so one that is not registered is
// ignored.
void FConsoleManager::UnregisterConsoleObject(IConsoleObject* ConsoleObject)
{
	if (!ConsoleObject)
	{
		return;
	}
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		FString Key;
		for (const auto& Pair : Objects)
		{
			if (Pair.Value.Object == ConsoleObject)
			{
				Key = Pair.Key;
				break;
			}
		}
		// An empty key can mean "not found" because AddConsoleObject asserts that names are not
		// empty.
		if (Key.IsEmpty())
		{
			return;
		}
		Objects.Remove(Key);
	}
	// Deleted once the entry is gone and the lock released, so new lookups cannot return it and
	// its destructor runs outside the mutex.
	delete ConsoleObject;
}

IConsoleObject* FConsoleManager::FindConsoleObject(const TCHAR* Name) const
{
	FEntry Entry;
	return Name && FindEntry(Name, Entry) ? Entry.Object : nullptr;
}

// Returns null both for an unknown name and for a name that belongs to a command.
IConsoleVariable* FConsoleManager::FindConsoleVariable(const TCHAR* Name) const
{
	IConsoleObject* Object = FindConsoleObject(Name);
	return Object ? Object->AsVariable() : nullptr;
}

IConsoleCommand* FConsoleManager::FindConsoleCommand(const TCHAR* Name) const
{
	IConsoleObject* Object = FindConsoleObject(Name);
	return Object ? Object->AsCommand() : nullptr;
}

// Visits matches in name order; a null prefix selects everything. The matches are copied first and
// visited without the lock, since a visitor calling back into the manager would otherwise deadlock
// on the non-recursive mutex.
void FConsoleManager::ForEachConsoleObjectThatStartsWith(const FConsoleObjectVisitor& Visitor, const TCHAR* ThatStartsWith) const
{
	TArray<FEntry> Matches;
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		const FString Prefix = ThatStartsWith ? ThatStartsWith : TEXT("");
		for (const auto& Pair : Objects)
		{
			if (Pair.Value.Name.StartsWith(Prefix))
			{
				Matches.Add(Pair.Value);
			}
		}
	}
	Matches.Sort([](const FEntry& A, const FEntry& B) { return A.Name < B.Name; });
	for (const FEntry& Entry : Matches)
	{
		Visitor.Execute(*Entry.Name, Entry.Object);
	}
}

FConsoleVariableSinkHandle FConsoleManager::RegisterConsoleVariableSink_Handle(const FConsoleCommandDelegate& Command)
{
	return FConsoleVariableSinkHandle(Sinks.Add(Command));
}

void FConsoleManager::UnregisterConsoleVariableSink_Handle(FConsoleVariableSinkHandle Handle)
{
	Sinks.Remove(Handle.Handle);
}

// The flag does not count changes, so however many variables changed since the last call, the
// sinks get a single broadcast.
void FConsoleManager::CallAllConsoleVariableSinks()
{
	if (!bCallAllConsoleVariableSinks)
	{
		return;
	}
	// Cleared first, so a sink that sets variables arms the next call rather than being lost.
	bCallAllConsoleVariableSinks = false;
	Sinks.Broadcast();
}

// Handles "name", "name ?" and "name value" for variables, and "name arguments" for commands. True
// means the name was recognised, even if the request was then refused; false means null or blank
// input or an unknown name.
bool FConsoleManager::ProcessUserConsoleInput(const TCHAR* Input, FOutputDevice& Ar, UWorld* InWorld)
{
	if (!Input)
	{
		return false;
	}
	const TCHAR* Cursor = Input;
	FString Name;
	if (!FParse::Token(Cursor, Name, false))
	{
		return false;
	}
	FEntry Entry;
	if (!FindEntry(*Name, Entry))
	{
		return false;
	}
	if (IConsoleCommand* Command = Entry.Object->AsCommand())
	{
		if (!Command->Execute(SplitArguments(Cursor), InWorld, Ar))
		{
			Respond(Ar, FString::Printf("Command '%s' is no longer bound to anything", *Entry.Name));
		}
		return true;
	}
	IConsoleVariable* Variable = Entry.Object->AsVariable();
	// Token has moved Cursor past the name, so this is everything after it, inner blanks included.
	const FString Rest = FString(Cursor).TrimStartAndEnd();
	if (Rest == TEXT("?"))
	{
		RespondWithHelp(Ar, *Variable);
		return true;
	}
	// Both query forms come before the read-only test, so a read-only variable can still be
	// inspected.
	if (Rest.IsEmpty())
	{
		Respond(Ar, FString::Printf("%s = \"%s\"      LastSetBy: %s", *Entry.Name, *Variable->GetString(),
		                            GetConsoleVariableSetByName(Variable->GetFlags())));
		RespondWithHelp(Ar, *Variable);
		return true;
	}
	if (Variable->TestFlags(ECVF_ReadOnly))
	{
		Respond(Ar, FString::Printf("Error: %s is read only!", *Entry.Name));
		return true;
	}
	// One pair of surrounding quotes is removed, so "a b" typed with quotes stores a b.
	Variable->Set(*Rest.TrimQuotes(), ECVF_SetByConsole);
	// Reads the value back instead of echoing the input, because Set may have rejected the text or
	// converted it: 2.9 given to an int32 variable shows as 2.
	Respond(Ar, FString::Printf("%s = \"%s\"", *Entry.Name, *Variable->GetString()));
	return true;
}
