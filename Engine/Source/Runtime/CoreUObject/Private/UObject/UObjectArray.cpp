/*
 * Keeps objects in numbered slots, each with a serial number, and in a multimap keyed by name. The
 * two are updated separately, so callers pair Add with Hash and Remove with Unhash.
 */
#include "UObjectArray.h"

FUObjectArray& FUObjectArray::Get()
{
	// Never destroyed: objects outlive static destruction, and the table keeps them reachable for leak checks.
	static FUObjectArray* Array = new FUObjectArray();
	return *Array;
}

int32 FUObjectArray::Add(UObjectBase* Object)
{
	int32 Index;
	if (!FreeSlots.empty())
	{
		Index = FreeSlots.back();
		FreeSlots.pop_back();
	}
	else
	{
		Index = NumSlots();
		Items.emplace_back();
	}
	Items[Index].Object = Object;
	Items[Index].SerialNumber = NextSerialNumber++;
	++LiveCount;
	return Index;
}

void FUObjectArray::Remove(int32 Index)
{
	check(Index >= 0 && Index < NumSlots() && Items[Index].Object);
	Items[Index].Object = nullptr;
	Items[Index].SerialNumber = 0;
	FreeSlots.push_back(Index);
	--LiveCount;
}

void FUObjectArray::Hash(UObjectBase* Object)
{
	NameHash.emplace(Object->GetFName(), Object);
}

void FUObjectArray::Unhash(UObjectBase* Object)
{
	// Objects in different outers can share a name, so the entry is picked by pointer, not by key
	// alone.
	auto Range = NameHash.equal_range(Object->GetFName());
	for (auto It = Range.first; It != Range.second; ++It)
	{
		if (It->second == Object)
		{
			NameHash.erase(It);
			return;
		}
	}
}
