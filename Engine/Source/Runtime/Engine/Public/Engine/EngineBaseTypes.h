#pragma once

// Base types of the engine's frame: tick groups and tick functions, net modes, travel types, input events and URLs.
//
//   TICKING   ETickingGroup, ELevelTick, FTickFunction, FActorTickFunction, FActorComponentTickFunction
//   NETWORK   ENetMode
//   INPUT     EInputEvent
//   TRAVEL    ETravelType, FURL

#include "CoreMinimal.h"

class AActor;
class UActorComponent;
class ULevel;

/* TICKING */

// The stages of a world tick, run in this order. The physics scene is stepped between TG_DuringPhysics and
// TG_PostPhysics: the groups before it see the previous step's results, TG_PostPhysics sees this step's.
// Timers run after TG_PostPhysics and before TG_PostUpdateWork.
enum ETickingGroup
{
	TG_PrePhysics,
	TG_DuringPhysics,
	TG_PostPhysics,
	TG_PostUpdateWork,
	TG_MAX
};

// What kind of world tick is running.
enum ELevelTick
{
	// A normal frame: time advances, every enabled tick function runs.
	LEVELTICK_All,
	// The world is paused: only tick functions that tick even when paused run, game time stands still.
	LEVELTICK_PauseTick,
};

// A function the world calls once per frame in its tick group while it is registered and enabled.
// The owner sets bCanEverTick, bStartWithTickEnabled, TickGroup and bTickEvenWhenPaused before registration
// (normally in its constructor). Tick functions are owned by their actor or component and are not copyable;
// destroying one unregisters it.
struct ENGINE_API FTickFunction
{
	// Nothing is registered unless this is set.
	bool bCanEverTick = false;
	// Whether the function starts enabled when it is registered.
	bool bStartWithTickEnabled = true;
	// Runs while the world is paused too (with LEVELTICK_PauseTick).
	bool bTickEvenWhenPaused = false;
	ETickingGroup TickGroup = TG_PrePhysics;

	FTickFunction() = default;
	FTickFunction(const FTickFunction&) = delete;
	FTickFunction& operator=(const FTickFunction&) = delete;
	virtual ~FTickFunction();

	// DeltaTime is the frame's delta in seconds (the real delta while the world is paused).
	virtual void ExecuteTick(float DeltaTime, ELevelTick TickType) = 0;

	// Adds the function to the level's tick list (at the end of its group); does nothing unless bCanEverTick.
	void RegisterTickFunction(ULevel* Level);
	void UnRegisterTickFunction();
	bool IsTickFunctionRegistered() const { return RegisteredLevel != nullptr; }

	// May be called before registration; the choice is kept. Until it is made, bStartWithTickEnabled decides.
	void SetTickFunctionEnable(bool bInEnabled) { EnableState = bInEnabled ? EEnableState::Enabled : EEnableState::Disabled; }
	bool IsTickFunctionEnabled() const
	{
		return EnableState == EEnableState::Unset ? bStartWithTickEnabled : EnableState == EEnableState::Enabled;
	}

private:
	enum class EEnableState : uint8
	{
		Unset,
		Enabled,
		Disabled,
	};

	ULevel* RegisteredLevel = nullptr;
	EEnableState EnableState = EEnableState::Unset;
};

// The tick of an actor: calls Target->TickActor.
struct ENGINE_API FActorTickFunction : public FTickFunction
{
	AActor* Target = nullptr;
	void ExecuteTick(float DeltaTime, ELevelTick TickType) override;
};

// The tick of a component: calls Target->TickComponent.
struct ENGINE_API FActorComponentTickFunction : public FTickFunction
{
	UActorComponent* Target = nullptr;
	void ExecuteTick(float DeltaTime, ELevelTick TickType) override;
};

/* NETWORK */

// The role of a world in a game: alone, a server without a local player, a server with one, or a client.
enum ENetMode
{
	NM_Standalone,
	NM_DedicatedServer,
	NM_ListenServer,
	NM_Client,
	NM_MAX
};

/* INPUT */

// The kind of key event an input binding reacts to.
enum EInputEvent
{
	IE_Pressed,
	IE_Released,
	IE_Repeat,
	IE_DoubleClick,
	IE_Axis,
	IE_MAX
};

/* TRAVEL */

// How a travel URL relates to the current one: absolute replaces everything, partial keeps the server and the
// options, relative also keeps the map (so "?restart" reloads the current map).
enum ETravelType
{
	TRAVEL_Absolute,
	TRAVEL_Partial,
	TRAVEL_Relative,
	TRAVEL_MAX
};

// A travel target: a map of this machine ("/Game/Maps/VehicleEntry?listen", "VehicleEntry") or a server address
// with an optional map ("127.0.0.1", "192.168.0.2:7777/Game/Maps/VehicleEntry"). A short map name means
// "/Game/Maps/<Name>". Options follow "?" as "Key" or "Key=Value"; a portal follows "#".
struct ENGINE_API FURL
{
	static constexpr int32 DefaultPort = 7777;

	// Empty for a map of this machine.
	FString Host;
	int32 Port = DefaultPort;
	// The map's path, e.g. "/Game/Maps/VehicleEntry"; empty for an address without a map.
	FString Map;
	// The options without their "?", in order; each option key appears once.
	TArray<FString> Op;
	FString Portal;
	// False when the text could not be read as a URL.
	bool bValid = true;

	FURL() = default;
	// Reads TextURL; parts that TextURL leaves out come from Base as Type allows (Base may be null for absolute travel).
	FURL(const FURL* Base, const TCHAR* TextURL, ETravelType Type);

	// True when the URL names no server: the map is loaded on this machine.
	bool IsLocalInternal() const { return Host.IsEmpty(); }
	// Option keys compare without case.
	bool HasOption(const TCHAR* Key) const;
	// The value of "Key=Value", Default for a missing key or a key without a value.
	const TCHAR* GetOption(const TCHAR* Key, const TCHAR* Default) const;
	// Adds "Key" or "Key=Value", replacing an option with the same key.
	void AddOption(const TCHAR* Option);
	void RemoveOption(const TCHAR* Key);
	// The URL as text, options included, in the form it was read.
	FString ToString() const;
};
