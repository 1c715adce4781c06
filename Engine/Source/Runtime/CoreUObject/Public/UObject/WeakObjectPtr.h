/*
 * Gives two weak references: FWeakObjectPtr, which holds a slot index and serial number, and
 * TWeakObjectPtr, which wraps one and adds the static type. Nothing is told when an object goes
 * away; each Get() checks the stored pair again, so one pointer can read valid now and null later.
 */
#pragma once

#include "UObject/ObjectBase.h"

// A reference that does not keep its object alive: the object's table slot and the serial number the slot had when
// the object was made. It reads null once the object is destroyed (or, unless asked otherwise, pending kill).
struct COREUOBJECT_API FWeakObjectPtr
{
	FWeakObjectPtr() = default;
	FWeakObjectPtr(const UObject* Object) { *this = Object; }
	FWeakObjectPtr& operator=(const UObject* Object);

	void Reset()
	{
		ObjectIndex = INDEX_NONE;
		// Serial number 0 means never set. IsStale() relies on it to tell an empty pointer from
		// one whose object has gone.
		ObjectSerialNumber = 0;
	}
	UObject* Get(bool bEvenIfPendingKill = false) const;
	bool IsValid(bool bEvenIfPendingKill = false) const { return Get(bEvenIfPendingKill) != nullptr; }
	// Set once, and the object is gone now.
	bool IsStale(bool bEvenIfPendingKill = false) const { return ObjectSerialNumber != 0 && !IsValid(bEvenIfPendingKill); }

	// Compares the stored pair without looking the object up, so two pointers to the same
	// destroyed object stay equal, and neither equals an empty one.
	bool operator==(const FWeakObjectPtr& Other) const
	{
		return ObjectIndex == Other.ObjectIndex && ObjectSerialNumber == Other.ObjectSerialNumber;
	}
	bool operator!=(const FWeakObjectPtr& Other) const { return !(*this == Other); }
	friend uint32 GetTypeHash(const FWeakObjectPtr& Ptr) { return uint32(Ptr.ObjectIndex) ^ uint32(Ptr.ObjectSerialNumber) * 2654435761u; }

private:
	int32 ObjectIndex = INDEX_NONE;
	int32 ObjectSerialNumber = 0;
};

template <class T>
struct TWeakObjectPtr
{
	TWeakObjectPtr() = default;
	TWeakObjectPtr(std::nullptr_t) {}
	TWeakObjectPtr(const T* Object) : WeakPtr((const UObject*)Object) {}
	// Copies the index and serial number unresolved, so a stale source gives a stale copy rather
	// than an empty one.
	template <class OtherT, typename = std::enable_if_t<std::is_convertible_v<OtherT*, T*>>>
	TWeakObjectPtr(const TWeakObjectPtr<OtherT>& Other) : WeakPtr(Other.GetWeakPtr())
	{
	}
	TWeakObjectPtr& operator=(const T* Object)
	{
		WeakPtr = (const UObject*)Object;
		return *this;
	}

	void Reset() { WeakPtr.Reset(); }
	T* Get(bool bEvenIfPendingKill = false) const { return (T*)WeakPtr.Get(bEvenIfPendingKill); }
	T* operator->() const { return Get(); }
	// Get() is not checked here, so the caller must know that the object is alive.
	T& operator*() const { return *Get(); }
	bool IsValid(bool bEvenIfPendingKill = false) const { return WeakPtr.IsValid(bEvenIfPendingKill); }
	bool IsStale(bool bEvenIfPendingKill = false) const { return WeakPtr.IsStale(bEvenIfPendingKill); }
	explicit operator bool() const { return IsValid(); }

	bool operator==(const TWeakObjectPtr& Other) const { return WeakPtr == Other.WeakPtr; }
	bool operator!=(const TWeakObjectPtr& Other) const { return WeakPtr != Other.WeakPtr; }
	// Unlike the comparison of two weak pointers, this resolves first: a stale pointer equals a
	// null T*.
	bool operator==(const T* Other) const { return Get() == Other; }
	bool operator!=(const T* Other) const { return Get() != Other; }
	friend uint32 GetTypeHash(const TWeakObjectPtr& Ptr) { return GetTypeHash(Ptr.WeakPtr); }

	const FWeakObjectPtr& GetWeakPtr() const { return WeakPtr; }

private:
	FWeakObjectPtr WeakPtr;
};
