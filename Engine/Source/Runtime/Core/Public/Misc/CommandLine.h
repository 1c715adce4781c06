#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"

// The process's command line as one string ("-headless -ExecCmds=\"a, b\" /Game/Maps/VehicleEntry"), without the
// executable's name. Set once at start-up by the launcher; tests may set it freely. Game thread only.
struct FCommandLine
{
	static void Set(const TCHAR* NewCommandLine);
	// Adds text at the end; the caller supplies the separating blank.
	static void Append(const TCHAR* AppendString);
	// Never null; empty until Set.
	static const TCHAR* Get();
	static bool IsInitialized();

	// Joins argv[1..] into one command line. An argument with a blank is quoted after its '=' when it has one
	// (-ExecCmds="a, b"), else as a whole.
	static FString BuildFromArgV(const TCHAR* Prefix, int32 ArgC, TCHAR* ArgV[], const TCHAR* Suffix);
};
