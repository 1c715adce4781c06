#pragma once

#include "UObject/Class.h"

// A class reference restricted to TClass and its subclasses. Reading it gives null when the stored class is not a
// subclass of TClass, so a wrong value from content counts as unset.
template <class TClass>
class TSubclassOf
{
	template <class TOther>
	friend class TSubclassOf;

public:
	TSubclassOf() = default;
	TSubclassOf(UClass* From) : Class(From) {}
	template <class TOther, typename = std::enable_if_t<std::is_convertible_v<TOther*, TClass*>>>
	TSubclassOf(const TSubclassOf<TOther>& From) : Class(*From)
	{
	}
	TSubclassOf& operator=(UClass* From)
	{
		Class = From;
		return *this;
	}

	UClass* operator*() const
	{
		if (!Class || !Class->IsChildOf(TClass::StaticClass()))
		{
			return nullptr;
		}
		return Class;
	}
	UClass* Get() const { return **this; }
	UClass* operator->() const { return **this; }
	operator UClass*() const { return **this; }
	// The default object of the class, null when unset.
	TClass* GetDefaultObject() const
	{
		UClass* Result = **this;
		return Result ? (TClass*)Result->GetDefaultObject() : nullptr;
	}

private:
	UClass* Class = nullptr;
};
