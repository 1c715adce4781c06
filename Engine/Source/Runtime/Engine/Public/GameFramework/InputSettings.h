#pragma once

// The project's input mappings: which keys drive which named action or axis, and per-key axis properties.
//
// Loaded from the section [/Script/Engine.InputSettings] of the Input configuration (engine base, project default,
// then the user's saved layer). Every player's UPlayerInput copies the mappings and rebuilds its key maps when they
// change through the functions below. Read it with GetDefault<UInputSettings>(); change it with
// GetMutableDefault<UInputSettings>(). Game thread only.

#include "CoreMinimal.h"
#include "InputCoreTypes.h"
#include "UObject/Object.h"

#include "InputSettings.generated.h"

// Shaping of one analogue key's raw value: dead zone, then exponent, then sensitivity, then inversion.
USTRUCT()
struct FInputAxisProperties
{
	GENERATED_USTRUCT_BODY()

	// Raw values whose magnitude is below this read 0; the rest is rescaled to start at 0.
	UPROPERTY()
	float DeadZone;

	UPROPERTY()
	float Sensitivity;

	UPROPERTY()
	float Exponent;

	UPROPERTY()
	uint32 bInvert : 1;

	FInputAxisProperties() : DeadZone(0.0f), Sensitivity(1.0f), Exponent(1.0f), bInvert(false) {}
};

USTRUCT()
struct FInputAxisConfigEntry
{
	GENERATED_USTRUCT_BODY()

	UPROPERTY()
	FName AxisKeyName;

	UPROPERTY()
	FInputAxisProperties AxisProperties;
};

// A key that triggers a named action. A set modifier flag means that modifier must be held too.
USTRUCT()
struct FInputActionKeyMapping
{
	GENERATED_USTRUCT_BODY()

	UPROPERTY()
	FName ActionName;

	UPROPERTY()
	FKey Key;

	UPROPERTY()
	uint32 bShift : 1;

	UPROPERTY()
	uint32 bCtrl : 1;

	UPROPERTY()
	uint32 bAlt : 1;

	UPROPERTY()
	uint32 bCmd : 1;

	FInputActionKeyMapping(const FName InActionName = NAME_None, const FKey InKey = EKeys::Invalid, const bool bInShift = false,
	                       const bool bInCtrl = false, const bool bInAlt = false, const bool bInCmd = false)
	    : ActionName(InActionName), Key(InKey), bShift(bInShift), bCtrl(bInCtrl), bAlt(bInAlt), bCmd(bInCmd)
	{
	}

	bool operator==(const FInputActionKeyMapping& Other) const
	{
		return ActionName == Other.ActionName && Key == Other.Key && bShift == Other.bShift && bCtrl == Other.bCtrl && bAlt == Other.bAlt &&
		       bCmd == Other.bCmd;
	}
};

// A key that feeds a named axis: the key's value times Scale is added to the axis.
USTRUCT()
struct FInputAxisKeyMapping
{
	GENERATED_USTRUCT_BODY()

	UPROPERTY()
	FName AxisName;

	UPROPERTY()
	FKey Key;

	UPROPERTY()
	float Scale;

	FInputAxisKeyMapping(const FName InAxisName = NAME_None, const FKey InKey = EKeys::Invalid, const float InScale = 1.0f)
	    : AxisName(InAxisName), Key(InKey), Scale(InScale)
	{
	}

	bool operator==(const FInputAxisKeyMapping& Other) const
	{
		return AxisName == Other.AxisName && Key == Other.Key && Scale == Other.Scale;
	}
};

UCLASS(config = Input, defaultconfig)
class ENGINE_API UInputSettings : public UObject
{
	GENERATED_UCLASS_BODY()

	UPROPERTY(config)
	TArray<FInputAxisConfigEntry> AxisConfig;

	// Two presses of one key within this many seconds also send IE_DoubleClick.
	UPROPERTY(config)
	float DoubleClickTime;

	UPROPERTY(config)
	TArray<FInputActionKeyMapping> ActionMappings;

	UPROPERTY(config)
	TArray<FInputAxisKeyMapping> AxisMappings;

	// Mappings that name an unknown key are logged and dropped once the configuration is loaded.
	virtual void PostInitProperties() override;

	// Adding an existing mapping or removing a missing one changes nothing. Every change makes the players' inputs
	// rebuild their key maps before their next evaluation.
	void AddActionMapping(const FInputActionKeyMapping& KeyMapping);
	void RemoveActionMapping(const FInputActionKeyMapping& KeyMapping);
	void AddAxisMapping(const FInputAxisKeyMapping& KeyMapping);
	void RemoveAxisMapping(const FInputAxisKeyMapping& KeyMapping);

	// Writes the mappings to the user's Input configuration (only the user's layer is written) and tells the players'
	// inputs to take them.
	void SaveKeyMappings();

	// Grows with every change of the mappings; a player input that built its maps at an older revision rebuilds them.
	uint32 GetMappingsRevision() const { return MappingsRevision; }

private:
	void MappingsChanged();

	uint32 MappingsRevision;
};
