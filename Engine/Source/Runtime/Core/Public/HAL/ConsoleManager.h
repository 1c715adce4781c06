/*
 * Declares the registry that maps names to console variables and commands and keeps the sinks that
 * react to changed variables. Registration hands objects to Objects, and the find calls and
 * console input look them up there by name. A variable whose value changes reports back through
 * OnConsoleVariableChanged, which only raises a flag; CallAllConsoleVariableSinks is the separate
 * step that notifies the sinks.
 */
#pragma once

#include "Containers/Map.h"
#include "HAL/IConsoleManager.h"

#include <mutex>

// The console manager behind IConsoleManager::Get(). A separate instance is a registry of its own, which tools and
// tests may make; the auto-registration helpers always use the process's one manager.
class FConsoleManager : public IConsoleManager
{
public:
	FConsoleManager() = default;
	~FConsoleManager() override;
	// Entries hold raw pointers to objects the registry owns, so a copy would give two registries
	// the same objects.
	FConsoleManager(const FConsoleManager&) = delete;
	FConsoleManager& operator=(const FConsoleManager&) = delete;

	// The same object as IConsoleManager::Get().
	static FConsoleManager& Get();

	// The type of the default picks the kind of variable: 1 makes an int32 variable and 1.0f a
	// float one, while a plain 1.0 is ambiguous and does not compile. Default arguments follow the
	// static type of the caller, so Flags must keep the same default as in the interface.
	IConsoleVariable* RegisterConsoleVariable(const TCHAR* Name, int32 DefaultValue, const TCHAR* Help,
	                                          uint32 Flags = ECVF_Default) override;
	IConsoleVariable* RegisterConsoleVariable(const TCHAR* Name, float DefaultValue, const TCHAR* Help,
	                                          uint32 Flags = ECVF_Default) override;
	IConsoleVariable* RegisterConsoleVariable(const TCHAR* Name, bool DefaultValue, const TCHAR* Help,
	                                          uint32 Flags = ECVF_Default) override;
	// These overrides would hide the interface's overload for raw text, which the
	// using-declaration below brings back. Without it a literal such as "High" would choose the
	// bool overload, because pointer to bool beats a conversion to FString.
	IConsoleVariable* RegisterConsoleVariable(const TCHAR* Name, const FString& DefaultValue, const TCHAR* Help,
	                                          uint32 Flags = ECVF_Default) override;
	using IConsoleManager::RegisterConsoleVariable;
	// A non-const reference binds only to its exact type, so the type of the caller's storage
	// selects the overload.
	IConsoleVariable* RegisterConsoleVariableRef(const TCHAR* Name, int32& RefValue, const TCHAR* Help,
	                                             uint32 Flags = ECVF_Default) override;
	IConsoleVariable* RegisterConsoleVariableRef(const TCHAR* Name, float& RefValue, const TCHAR* Help,
	                                             uint32 Flags = ECVF_Default) override;
	IConsoleVariable* RegisterConsoleVariableRef(const TCHAR* Name, bool& RefValue, const TCHAR* Help,
	                                             uint32 Flags = ECVF_Default) override;
	IConsoleVariable* RegisterConsoleVariableRef(const TCHAR* Name, FString& RefValue, const TCHAR* Help,
	                                             uint32 Flags = ECVF_Default) override;

	// The delegate type decides what the command receives. A bare lambda does not convert to any
	// of these types; wrap it with the delegate's CreateLambda.
	IConsoleCommand* RegisterConsoleCommand(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandDelegate& Command,
	                                        uint32 Flags = ECVF_Default) override;
	IConsoleCommand* RegisterConsoleCommand(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandWithArgsDelegate& Command,
	                                        uint32 Flags = ECVF_Default) override;
	IConsoleCommand* RegisterConsoleCommand(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandWithWorldDelegate& Command,
	                                        uint32 Flags = ECVF_Default) override;
	IConsoleCommand* RegisterConsoleCommand(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandWithWorldAndArgsDelegate& Command,
	                                        uint32 Flags = ECVF_Default) override;
	IConsoleCommand* RegisterConsoleCommand(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandWithOutputDeviceDelegate& Command,
	                                        uint32 Flags = ECVF_Default) override;
	IConsoleCommand* RegisterConsoleCommand(const TCHAR* Name, const TCHAR* Help,
	                                        const FConsoleCommandWithWorldArgsAndOutputDeviceDelegate& Command,
	                                        uint32 Flags = ECVF_Default) override;

	void UnregisterConsoleObject(IConsoleObject* ConsoleObject) override;

	IConsoleObject* FindConsoleObject(const TCHAR* Name) const override;
	IConsoleVariable* FindConsoleVariable(const TCHAR* Name) const override;
	IConsoleCommand* FindConsoleCommand(const TCHAR* Name) const override;
	void ForEachConsoleObjectThatStartsWith(const FConsoleObjectVisitor& Visitor, const TCHAR* ThatStartsWith = TEXT("")) const override;

	// Keep the returned handle: unregistering a sink needs it.
	FConsoleVariableSinkHandle RegisterConsoleVariableSink_Handle(const FConsoleCommandDelegate& Command) override;
	void UnregisterConsoleVariableSink_Handle(FConsoleVariableSinkHandle Handle) override;
	void CallAllConsoleVariableSinks() override;

	bool ProcessUserConsoleInput(const TCHAR* Input, FOutputDevice& Ar, UWorld* InWorld) override;

	// Called by this manager's variables when a set changed a value.
	void OnConsoleVariableChanged() { bCallAllConsoleVariableSinks = true; }

private:
	// Object is a raw pointer, so dropping an entry from the map does not delete the object.
	struct FEntry
	{
		FString Name;
		IConsoleObject* Object = nullptr;
	};

	// Takes ownership of Object; when the name is taken, deletes Object, warns and returns the existing one.
	IConsoleObject* AddConsoleObject(const TCHAR* Name, IConsoleObject* Object);
	// Copies the entry out, so the caller holds no pointer into Objects; the copied Object pointer
	// is still good only while the object stays registered.
	bool FindEntry(const TCHAR* Name, FEntry& OutEntry) const;

	// Mutable so that const lookups can lock it. A std::mutex is not recursive, so code holding it
	// must not call anything that locks it again on the same thread.
	mutable std::mutex Mutex;
	// FString keys make names ignore case: "r.Test" and "R.TEST" reach one entry. The map iterates
	// in order of addition, so output sorted by name needs a sort of its own.
	TMap<FString, FEntry> Objects;
	TMulticastDelegate<void()> Sinks;
	// A flag rather than a count, so ten changed variables leave one pending notification.
	bool bCallAllConsoleVariableSinks = false;
};
