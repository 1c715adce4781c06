/*
 * Holds the mappings of actions and axes to keys and numbers their changes. Adding or removing a
 * mapping raises MappingsRevision only when the list really changed, so code that remembers the
 * last number it saw can tell whether to rebuild what it derived from the lists.
 */
#include "GameFramework/InputSettings.h"

DEFINE_LOG_CATEGORY_STATIC(LogInput, Log, All);

UInputSettings::UInputSettings(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP)
{
	DoubleClickTime = 0.2f;
	MappingsRevision = 1;
}

void UInputSettings::PostInitProperties()
{
	Super::PostInitProperties();
	// The mappings have come from config by now, and their key names are free text. The lambda
	// returns true to remove an entry, so the warning is its only trace.
	const int32 RemovedActions = ActionMappings.RemoveAll(
	    [](const FInputActionKeyMapping& Mapping)
	    {
		    if (Mapping.Key.IsValid())
		    {
			    return false;
		    }
		    UE_LOG(LogInput, Warning, TEXT("The action mapping of \"%s\" names the unknown key \"%s\"; it is ignored"),
		           *Mapping.ActionName.ToString(), *Mapping.Key.ToString());
		    return true;
	    });
	const int32 RemovedAxes = AxisMappings.RemoveAll(
	    [](const FInputAxisKeyMapping& Mapping)
	    {
		    if (Mapping.Key.IsValid())
		    {
			    return false;
		    }
		    UE_LOG(LogInput, Warning, TEXT("The axis mapping of \"%s\" names the unknown key \"%s\"; it is ignored"),
		           *Mapping.AxisName.ToString(), *Mapping.Key.ToString());
		    return true;
	    });
	if (RemovedActions + RemovedAxes > 0)
	{
		MappingsChanged();
	}
}

// A mapping equal to one already present is dropped without a new revision.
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

// Raises the revision even if no mapping was added or removed through the methods above, so a save
// also announces edits made directly to the lists.
void UInputSettings::SaveKeyMappings()
{
	SaveConfig();
	MappingsChanged();
}

void UInputSettings::MappingsChanged()
{
	++MappingsRevision;
}
