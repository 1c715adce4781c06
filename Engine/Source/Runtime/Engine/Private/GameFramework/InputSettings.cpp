#include "GameFramework/InputSettings.h"

UInputSettings::UInputSettings(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP)
{
	DoubleClickTime = 0.2f;
	MappingsRevision = 1;
}

void UInputSettings::AddActionMapping(const FInputActionKeyMapping& KeyMapping)
{
	if (!ActionMappings.Contains(KeyMapping))
	{
		ActionMappings.Add(KeyMapping);
		MappingsChanged();
	}
}

void UInputSettings::RemoveActionMapping(const FInputActionKeyMapping& KeyMapping)
{
	if (ActionMappings.Remove(KeyMapping) > 0)
	{
		MappingsChanged();
	}
}

void UInputSettings::AddAxisMapping(const FInputAxisKeyMapping& KeyMapping)
{
	if (!AxisMappings.Contains(KeyMapping))
	{
		AxisMappings.Add(KeyMapping);
		MappingsChanged();
	}
}

void UInputSettings::RemoveAxisMapping(const FInputAxisKeyMapping& KeyMapping)
{
	if (AxisMappings.Remove(KeyMapping) > 0)
	{
		MappingsChanged();
	}
}

void UInputSettings::SaveKeyMappings()
{
	SaveConfig();
	MappingsChanged();
}

void UInputSettings::MappingsChanged()
{
	++MappingsRevision;
}
