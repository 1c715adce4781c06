/*
 * Wraps std::vector in an interface that uses int32 for sizes and INDEX_NONE for a failed search.
 * Searches are linear scans from the front that stop at the first hit, and the containment,
 * pointer and single-removal members build on them. Elements need only the operators that the
 * members in use call for, such as == for Find and < for the plain Sort.
 */
#pragma once

#include "CoreTypes.h"
#include "Misc/AssertionMacros.h"

#include <algorithm>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

// A dynamic array with the engine's interface. Indices are int32; every index is bounds-checked.
// Storage is contiguous; adding elements may move them (references and pointers into the array then dangle).
template <typename T>
class TArray
{
	// std::vector<bool> packs its elements into bits and so cannot supply the T& and T* that
	// operator[] and GetData return.
	static_assert(!std::is_same_v<T, bool>, "TArray<bool> is not supported; use TArray<uint8>");

public:
	typedef T ElementType;

	TArray() = default;
	TArray(std::initializer_list<T> Init) : Data(Init) {}
	TArray(const T* Ptr, int32 Count) : Data(Ptr, Ptr + Count) {}
	// Takes part only when T can be built from a different element type; a same-type copy uses the
	// implicit copy constructor.
	template <typename OtherT, typename = std::enable_if_t<!std::is_same_v<OtherT, T> && std::is_constructible_v<T, const OtherT&>>>
	explicit TArray(const TArray<OtherT>& Other)
	{
		Data.reserve(Other.Num());
		for (const OtherT& Item : Other)
		{
			Data.emplace_back(Item);
		}
	}

	int32 Num() const { return static_cast<int32>(Data.size()); }
	// This is the allocated capacity, not a limit on growth.
	int32 Max() const { return static_cast<int32>(Data.capacity()); }
	bool IsEmpty() const { return Data.empty(); }
	bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Num(); }
	T* GetData() { return Data.data(); }
	const T* GetData() const { return Data.data(); }
	static constexpr SIZE_T GetTypeSize() { return sizeof(T); }

	T& operator[](int32 Index)
	{
		checkf(IsValidIndex(Index), TEXT("Array index out of bounds: %d from an array of size %d"), Index, Num());
		return Data[static_cast<SIZE_T>(Index)];
	}
	const T& operator[](int32 Index) const
	{
		checkf(IsValidIndex(Index), TEXT("Array index out of bounds: %d from an array of size %d"), Index, Num());
		return Data[static_cast<SIZE_T>(Index)];
	}
	// Counts back from the end: with five elements, Last(1) is index 3. On an empty array the
	// index becomes -1 and fails the check in operator[].
	T& Last(int32 IndexFromEnd = 0) { return (*this)[Num() - 1 - IndexFromEnd]; }
	const T& Last(int32 IndexFromEnd = 0) const { return (*this)[Num() - 1 - IndexFromEnd]; }
	T& Top() { return Last(); }

	int32 Add(const T& Item)
	{
		Data.push_back(Item);
		return Num() - 1;
	}
	int32 Add(T&& Item)
	{
		Data.push_back(std::move(Item));
		return Num() - 1;
	}
	template <typename... ArgTypes>
	int32 Emplace(ArgTypes&&... Args)
	{
		Data.emplace_back(std::forward<ArgTypes>(Args)...);
		return Num() - 1;
	}
	// Scans the whole array when Item is new, so the cost grows with the size. Returns the index
	// of the existing or the added element.
	int32 AddUnique(const T& Item)
	{
		const int32 Existing = Find(Item);
		return Existing != INDEX_NONE ? Existing : Add(Item);
	}
	// Appends Count value-initialised elements and returns the index of the first.
	int32 AddDefaulted(int32 Count = 1)
	{
		const int32 First = Num();
		// With two elements present, AddDefaulted(3) returns 2 and leaves five.
		Data.resize(Data.size() + static_cast<SIZE_T>(Count));
		return First;
	}
	// Value-initialisation already zeroes numbers and pointers; class types run their default
	// constructor and are not wiped as raw memory.
	int32 AddZeroed(int32 Count = 1) { return AddDefaulted(Count); }
	void Push(const T& Item) { Add(Item); }
	void Push(T&& Item) { Add(std::move(Item)); }
	T Pop()
	{
		check(Num() > 0);
		// Moved out first, because pop_back destroys the slot.
		T Result = std::move(Data.back());
		Data.pop_back();
		return Result;
	}
	void Insert(const T& Item, int32 Index)
	{
		// Index may equal Num(), which appends. Later elements shift up by one, so their indices
		// change.
		check(Index >= 0 && Index <= Num());
		Data.insert(Data.begin() + Index, Item);
	}
	void Insert(T&& Item, int32 Index)
	{
		check(Index >= 0 && Index <= Num());
		Data.insert(Data.begin() + Index, std::move(Item));
	}
	void Append(const TArray& Other) { Data.insert(Data.end(), Other.Data.begin(), Other.Data.end()); }
	void Append(const T* Ptr, int32 Count) { Data.insert(Data.end(), Ptr, Ptr + Count); }
	TArray& operator+=(const TArray& Other)
	{
		Append(Other);
		return *this;
	}

	void RemoveAt(int32 Index, int32 Count = 1)
	{
		// A Count of 0 is allowed and removes nothing, even at Index == Num().
		check(Count >= 0 && Index >= 0 && Index + Count <= Num());
		Data.erase(Data.begin() + Index, Data.begin() + Index + Count);
	}
	void RemoveAtSwap(int32 Index)
	{
		check(IsValidIndex(Index));
		// Fills the gap with the last element, so nothing shifts but the order changes: removing
		// index 0 from {1, 2, 3} leaves {3, 2}.
		std::swap(Data[static_cast<SIZE_T>(Index)], Data.back());
		Data.pop_back();
	}
	// Removes every element equal to Item; returns how many were removed.
	int32 Remove(const T& Item)
	{
		const SIZE_T Before = Data.size();
		// std::remove only packs the kept elements to the front, in order; erase then cuts off the
		// leftover tail.
		Data.erase(std::remove(Data.begin(), Data.end(), Item), Data.end());
		return static_cast<int32>(Before - Data.size());
	}
	// Takes out the first equal element only and returns 1, or 0 if there is none.
	int32 RemoveSingle(const T& Item)
	{
		const int32 Index = Find(Item);
		if (Index == INDEX_NONE)
		{
			return 0;
		}
		RemoveAt(Index);
		return 1;
	}
	template <typename Predicate>
	int32 RemoveAll(Predicate Pred)
	{
		const SIZE_T Before = Data.size();
		// Pred returns true for elements to drop; the rest keep their order.
		Data.erase(std::remove_if(Data.begin(), Data.end(), Pred), Data.end());
		return static_cast<int32>(Before - Data.size());
	}
	// Destroys the elements and, without Slack, asks the vector to release its memory. With Slack,
	// capacity ends up at least that large and existing storage is kept.
	void Empty(int32 Slack = 0)
	{
		Data.clear();
		if (Slack > 0)
		{
			Data.reserve(static_cast<SIZE_T>(Slack));
		}
		else
		{
			Data.shrink_to_fit();
		}
	}
	// Keeps the capacity, so refilling to a similar size needs no new allocation. Empty is the
	// choice for giving memory back.
	void Reset() { Data.clear(); }
	// Changes capacity only; Num() stays the same and no new index becomes valid.
	void Reserve(int32 Count) { Data.reserve(static_cast<SIZE_T>(Count)); }
	void SetNum(int32 Count)
	{
		check(Count >= 0);
		// Growing adds value-initialised elements; shrinking destroys those at the end.
		Data.resize(static_cast<SIZE_T>(Count));
	}
	void SetNumZeroed(int32 Count) { SetNum(Count); }
	// Replaces the whole content with Count copies of Value.
	void Init(const T& Value, int32 Count) { Data.assign(static_cast<SIZE_T>(Count), Value); }

	int32 Find(const T& Item) const
	{
		for (int32 Index = 0; Index < Num(); ++Index)
		{
			if (Data[static_cast<SIZE_T>(Index)] == Item)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}
	bool Find(const T& Item, int32& OutIndex) const
	{
		// Written on failure too, so OutIndex then holds INDEX_NONE and not its earlier value.
		OutIndex = Find(Item);
		return OutIndex != INDEX_NONE;
	}
	// Key may be of another type as long as T can be compared with it, which saves building a
	// whole T for the search.
	template <typename KeyType>
	int32 IndexOfByKey(const KeyType& Key) const
	{
		for (int32 Index = 0; Index < Num(); ++Index)
		{
			if (Data[static_cast<SIZE_T>(Index)] == Key)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}
	template <typename Predicate>
	int32 IndexOfByPredicate(Predicate Pred) const
	{
		for (int32 Index = 0; Index < Num(); ++Index)
		{
			if (Pred(Data[static_cast<SIZE_T>(Index)]))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}
	bool Contains(const T& Item) const { return Find(Item) != INDEX_NONE; }
	template <typename Predicate>
	bool ContainsByPredicate(Predicate Pred) const
	{
		return IndexOfByPredicate(Pred) != INDEX_NONE;
	}
	template <typename Predicate>
	T* FindByPredicate(Predicate Pred)
	{
		const int32 Index = IndexOfByPredicate(Pred);
		// Points into the array's own storage, so the caller can edit the element in place; null
		// means no match.
		return Index == INDEX_NONE ? nullptr : &Data[static_cast<SIZE_T>(Index)];
	}
	template <typename Predicate>
	const T* FindByPredicate(Predicate Pred) const
	{
		const int32 Index = IndexOfByPredicate(Pred);
		return Index == INDEX_NONE ? nullptr : &Data[static_cast<SIZE_T>(Index)];
	}
	template <typename Predicate>
	TArray FilterByPredicate(Predicate Pred) const
	{
		// Matches are copied in order, and the source array is left as it was.
		TArray Result;
		for (const T& Item : Data)
		{
			if (Pred(Item))
			{
				Result.Add(Item);
			}
		}
		return Result;
	}

	// Equal elements may end up in either order; StableSort keeps them as they were.
	void Sort() { std::sort(Data.begin(), Data.end()); }
	template <typename Predicate>
	void Sort(Predicate Pred)
	{
		// Pred must be a strict ordering that returns false for equal elements, as < does and <=
		// does not.
		std::sort(Data.begin(), Data.end(), Pred);
	}
	template <typename Predicate>
	void StableSort(Predicate Pred)
	{
		std::stable_sort(Data.begin(), Data.end(), Pred);
	}

	bool operator==(const TArray& Other) const { return Data == Other.Data; }
	bool operator!=(const TArray& Other) const { return !(*this == Other); }

	// These are the vector's own iterators and make range-based for work. Adding or removing
	// elements inside such a loop can invalidate them.
	auto begin() { return Data.begin(); }
	auto end() { return Data.end(); }
	auto begin() const { return Data.begin(); }
	auto end() const { return Data.end(); }

private:
	std::vector<T> Data;
};
