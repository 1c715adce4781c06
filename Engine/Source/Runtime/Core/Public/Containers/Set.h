/*
 * Stores items in a list and finds them through a hash index from item to list node. Add, Remove
 * and Empty update both containers together, since an index entry holds an iterator that dangles
 * once its node is gone. Each item is stored twice, in the list and as the index key.
 */
#pragma once

#include "Containers/Array.h"
#include "CoreTypes.h"
#include "Templates/TypeHash.h"

#include <iterator>
#include <list>
#include <unordered_map>

// A set with the engine's interface; iteration follows the order of addition.
template <typename ElementType>
class TSet
{
public:
	TSet() = default;
	TSet(const TSet& Other) { *this = Other; }
	TSet(TSet&&) = default;
	TSet& operator=(const TSet& Other)
	{
		if (this != &Other)
		{
			Empty();
			for (const ElementType& Item : Other)
			{
				Add(Item);
			}
		}
		return *this;
	}
	TSet& operator=(TSet&&) = default;

	int32 Num() const { return static_cast<int32>(Items.size()); }
	bool IsEmpty() const { return Items.empty(); }
	// An equal item already present is kept, not overwritten, and its place in the order stays.
	void Add(const ElementType& Item, bool* bIsAlreadyInSet = nullptr)
	{
		const bool bFound = Contains(Item);
		if (bIsAlreadyInSet)
		{
			*bIsAlreadyInSet = bFound;
		}
		if (!bFound)
		{
			Items.push_back(Item);
			Index.emplace(Item, std::prev(Items.end()));
		}
	}
	bool Contains(const ElementType& Item) const { return Index.find(Item) != Index.end(); }
	const ElementType* Find(const ElementType& Item) const
	{
		auto Found = Index.find(Item);
		return Found == Index.end() ? nullptr : &*Found->second;
	}
	int32 Remove(const ElementType& Item)
	{
		auto Found = Index.find(Item);
		if (Found == Index.end())
		{
			return 0;
		}
		Items.erase(Found->second);
		Index.erase(Found);
		return 1;
	}
	void Empty()
	{
		Index.clear();
		Items.clear();
	}
	void Reset() { Empty(); }
	TArray<ElementType> Array() const
	{
		TArray<ElementType> Result;
		for (const ElementType& Item : Items)
		{
			Result.Add(Item);
		}
		return Result;
	}

	// Iteration is read-only because changing an item would leave it filed in Index under its old
	// value.
	auto begin() const { return Items.cbegin(); }
	auto end() const { return Items.cend(); }

private:
	std::list<ElementType> Items;
	std::unordered_map<ElementType, typename std::list<ElementType>::const_iterator, TTypeHasher<ElementType>> Index;
};
