/*
 * Keeps key-value pairs in a linked list and finds them through a hash index from each key to its
 * list node. Lookups by key go through Index, while iteration and the array exports walk Pairs.
 * The two must change together, because an index entry holds a list iterator that dangles once its
 * node is erased. Keys need a hash that agrees with their operator==.
 */
#pragma once

#include "Containers/Array.h"
#include "CoreTypes.h"
#include "Templates/TypeHash.h"

#include <iterator>
#include <list>
#include <unordered_map>
#include <utility>

template <typename KeyType, typename ValueType>
struct TPair
{
	KeyType Key;
	ValueType Value;
};

// An associative array with the engine's interface. Iteration visits pairs (Pair.Key, Pair.Value) in the order they
// were added, which keeps runs deterministic. Pointers returned by Find stay valid until that pair is removed.
template <typename KeyType, typename ValueType>
class TMap
{
public:
	typedef TPair<KeyType, ValueType> ElementType;

	TMap() = default;
	// A memberwise copy would leave Index pointing at the other map's nodes, so copying re-adds
	// every pair. Moves can be defaulted because list iterators stay valid when the list is moved.
	TMap(const TMap& Other) { *this = Other; }
	TMap(TMap&&) = default;
	TMap& operator=(const TMap& Other)
	{
		if (this != &Other)
		{
			Empty();
			for (const ElementType& Pair : Other)
			{
				Add(Pair.Key, Pair.Value);
			}
		}
		return *this;
	}
	TMap& operator=(TMap&&) = default;

	int32 Num() const { return static_cast<int32>(Pairs.size()); }
	bool IsEmpty() const { return Pairs.empty(); }

	// Adding an existing key replaces the value only: the pair keeps its place in the order and
	// its first key. With FString keys, adding "Foo" and then "foo" leaves one pair, still spelled
	// "Foo".
	ValueType& Add(const KeyType& Key, const ValueType& Value)
	{
		if (ValueType* Existing = Find(Key))
		{
			*Existing = Value;
			return *Existing;
		}
		Pairs.push_back(ElementType{Key, Value});
		Index.emplace(Key, std::prev(Pairs.end()));
		return Pairs.back().Value;
	}
	// Resets the value to its default when the key already exists; FindOrAdd leaves it alone.
	ValueType& Add(const KeyType& Key) { return Add(Key, ValueType()); }
	ValueType& Emplace(const KeyType& Key, ValueType&& Value)
	{
		if (ValueType* Existing = Find(Key))
		{
			*Existing = std::move(Value);
			return *Existing;
		}
		Pairs.push_back(ElementType{Key, std::move(Value)});
		Index.emplace(Key, std::prev(Pairs.end()));
		return Pairs.back().Value;
	}
	ValueType& FindOrAdd(const KeyType& Key)
	{
		if (ValueType* Existing = Find(Key))
		{
			return *Existing;
		}
		return Add(Key, ValueType());
	}
	ValueType* Find(const KeyType& Key)
	{
		auto Found = Index.find(Key);
		return Found == Index.end() ? nullptr : &Found->second->Value;
	}
	const ValueType* Find(const KeyType& Key) const
	{
		auto Found = Index.find(Key);
		return Found == Index.end() ? nullptr : &Found->second->Value;
	}
	ValueType FindRef(const KeyType& Key) const
	{
		const ValueType* Found = Find(Key);
		return Found ? *Found : ValueType();
	}
	ValueType& FindChecked(const KeyType& Key)
	{
		ValueType* Found = Find(Key);
		check(Found);
		return *Found;
	}
	const ValueType& FindChecked(const KeyType& Key) const
	{
		const ValueType* Found = Find(Key);
		check(Found);
		return *Found;
	}
	ValueType& operator[](const KeyType& Key) { return FindChecked(Key); }
	const ValueType& operator[](const KeyType& Key) const { return FindChecked(Key); }
	bool Contains(const KeyType& Key) const { return Index.find(Key) != Index.end(); }
	// Walks the pairs in order, so it takes linear time and returns the earliest key when several
	// share the value.
	const KeyType* FindKey(const ValueType& Value) const
	{
		for (const ElementType& Pair : Pairs)
		{
			if (Pair.Value == Value)
			{
				return &Pair.Key;
			}
		}
		return nullptr;
	}

	int32 Remove(const KeyType& Key)
	{
		auto Found = Index.find(Key);
		if (Found == Index.end())
		{
			return 0;
		}
		// Key may refer to the key inside the node erased here, so nothing may read it after this
		// line.
		Pairs.erase(Found->second);
		Index.erase(Found);
		return 1;
	}
	bool RemoveAndCopyValue(const KeyType& Key, ValueType& OutValue)
	{
		ValueType* Found = Find(Key);
		if (!Found)
		{
			return false;
		}
		OutValue = std::move(*Found);
		Remove(Key);
		return true;
	}
	void Empty()
	{
		Index.clear();
		Pairs.clear();
	}
	void Reset() { Empty(); }

	int32 GetKeys(TArray<KeyType>& OutKeys) const
	{
		OutKeys.Reset();
		for (const ElementType& Pair : Pairs)
		{
			OutKeys.Add(Pair.Key);
		}
		return OutKeys.Num();
	}
	void GenerateValueArray(TArray<ValueType>& OutValues) const
	{
		OutValues.Reset();
		for (const ElementType& Pair : Pairs)
		{
			OutValues.Add(Pair.Value);
		}
	}

	// Index holds its own copy of each key, so Pair.Value may be changed through these iterators
	// but Pair.Key must not.
	auto begin() { return Pairs.begin(); }
	auto end() { return Pairs.end(); }
	auto begin() const { return Pairs.begin(); }
	auto end() const { return Pairs.end(); }

private:
	std::list<ElementType> Pairs;
	std::unordered_map<KeyType, typename std::list<ElementType>::iterator, TTypeHasher<KeyType>> Index;
};
