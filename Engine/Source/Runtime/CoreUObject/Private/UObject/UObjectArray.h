#pragma once

#include "UObject/UObjectBase.h"

#include <unordered_map>
#include <vector>

// The table of every live object (slot index + serial number, for weak pointers) and the lookup of objects by name.
class FUObjectArray
{
public:
	struct FItem
	{
		UObjectBase* Object = nullptr;
		int32 SerialNumber = 0;
	};

	static FUObjectArray& Get();

	// Takes a free slot and gives it a new serial number.
	int32 Add(UObjectBase* Object);
	void Remove(int32 Index);
	int32 NumSlots() const { return static_cast<int32>(Items.size()); }
	int32 NumLive() const { return LiveCount; }
	UObjectBase* GetObject(int32 Index) const { return Index >= 0 && Index < NumSlots() ? Items[Index].Object : nullptr; }
	int32 GetSerialNumber(int32 Index) const { return Index >= 0 && Index < NumSlots() ? Items[Index].SerialNumber : 0; }

	void Hash(UObjectBase* Object);
	void Unhash(UObjectBase* Object);
	// Calls Visit for every hashed object named Name until it returns false.
	template <typename VisitorType>
	void ForEachNamed(FName Name, VisitorType Visit) const
	{
		auto Range = NameHash.equal_range(Name);
		for (auto It = Range.first; It != Range.second; ++It)
		{
			if (!Visit(It->second))
			{
				return;
			}
		}
	}

private:
	struct FNameHasher
	{
		SIZE_T operator()(const FName& Name) const { return GetTypeHash(Name); }
	};

	std::vector<FItem> Items;
	std::vector<int32> FreeSlots;
	int32 NextSerialNumber = 1;
	int32 LiveCount = 0;
	std::unordered_multimap<FName, UObjectBase*, FNameHasher> NameHash;
};
