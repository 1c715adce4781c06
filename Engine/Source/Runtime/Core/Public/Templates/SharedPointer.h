/*
 * Wraps the standard shared and weak pointers so that the type tells whether null is allowed.
 * MakeShared or MakeShareable creates the first owner; conversions and casts then copy the
 * underlying standard pointer, so they all share its count. A TSharedRef becomes a TSharedPtr
 * implicitly, while the way back is ToSharedRef, which checks for null. A TWeakPtr must be pinned
 * before its object can be reached.
 */
#pragma once

#include "CoreTypes.h"
#include "Misc/AssertionMacros.h"

#include <memory>
#include <type_traits>
#include <utility>

// Reference-counted pointers with the engine's interface, over std::shared_ptr. Not thread-safe to share one
// pointer object between threads (the count itself is atomic).
//   TSharedRef: never null.   TSharedPtr: may be null.   TWeakPtr: does not keep the object alive.
template <typename T>
class TSharedPtr;
template <typename T>
class TSharedRef;
template <typename T>
class TWeakPtr;

template <typename T>
class TSharedRef
{
public:
	// Exists only where OtherT* converts to T*, such as derived to base or non-const to const. The
	// other direction needs StaticCastSharedRef or ConstCastSharedRef.
	template <typename OtherT, typename = std::enable_if_t<std::is_convertible_v<OtherT*, T*>>>
	TSharedRef(const TSharedRef<OtherT>& Other) : Ptr(Other.Ptr)
	{
	}
	explicit TSharedRef(std::shared_ptr<T> InPtr) : Ptr(std::move(InPtr)) { check(Ptr); }

	T* operator->() const { return Ptr.get(); }
	T& operator*() const { return *Ptr; }
	T& Get() const { return *Ptr; }
	int32 GetSharedReferenceCount() const { return static_cast<int32>(Ptr.use_count()); }
	// Weak pointers are not counted, so one may still be pinned after this returns true.
	bool IsUnique() const { return Ptr.use_count() == 1; }
	TSharedPtr<T> ToSharedPtr() const { return TSharedPtr<T>(*this); }
	const std::shared_ptr<T>& GetStdPtr() const { return Ptr; }

	template <typename OtherT>
	bool operator==(const TSharedRef<OtherT>& Other) const
	{
		return Ptr == Other.GetStdPtr();
	}
	template <typename OtherT>
	bool operator==(const TSharedPtr<OtherT>& Other) const
	{
		return Ptr == Other.GetStdPtr();
	}

private:
	template <typename>
	friend class TSharedRef;
	std::shared_ptr<T> Ptr;
};

template <typename T>
class TSharedPtr
{
public:
	TSharedPtr() = default;
	TSharedPtr(std::nullptr_t) {}
	explicit TSharedPtr(std::shared_ptr<T> InPtr) : Ptr(std::move(InPtr)) {}
	template <typename OtherT, typename = std::enable_if_t<std::is_convertible_v<OtherT*, T*>>>
	TSharedPtr(const TSharedPtr<OtherT>& Other) : Ptr(Other.GetStdPtr())
	{
	}
	template <typename OtherT, typename = std::enable_if_t<std::is_convertible_v<OtherT*, T*>>>
	TSharedPtr(const TSharedRef<OtherT>& Other) : Ptr(Other.GetStdPtr())
	{
	}

	T* Get() const { return Ptr.get(); }
	T* operator->() const
	{
		check(Ptr);
		return Ptr.get();
	}
	T& operator*() const
	{
		check(Ptr);
		return *Ptr;
	}
	bool IsValid() const { return Ptr != nullptr; }
	explicit operator bool() const { return IsValid(); }
	void Reset() { Ptr.reset(); }
	int32 GetSharedReferenceCount() const { return static_cast<int32>(Ptr.use_count()); }
	bool IsUnique() const { return Ptr.use_count() == 1; }
	TSharedRef<T> ToSharedRef() const
	{
		check(Ptr);
		return TSharedRef<T>(Ptr);
	}
	const std::shared_ptr<T>& GetStdPtr() const { return Ptr; }

	template <typename OtherT>
	bool operator==(const TSharedPtr<OtherT>& Other) const
	{
		return Ptr == Other.GetStdPtr();
	}
	template <typename OtherT>
	bool operator==(const TSharedRef<OtherT>& Other) const
	{
		return Ptr == Other.GetStdPtr();
	}
	bool operator==(std::nullptr_t) const { return !Ptr; }

private:
	std::shared_ptr<T> Ptr;
};

template <typename T>
class TWeakPtr
{
public:
	TWeakPtr() = default;
	TWeakPtr(std::nullptr_t) {}
	template <typename OtherT, typename = std::enable_if_t<std::is_convertible_v<OtherT*, T*>>>
	TWeakPtr(const TSharedPtr<OtherT>& Other) : Ptr(Other.GetStdPtr())
	{
	}
	template <typename OtherT, typename = std::enable_if_t<std::is_convertible_v<OtherT*, T*>>>
	TWeakPtr(const TSharedRef<OtherT>& Other) : Ptr(Other.GetStdPtr())
	{
	}
	template <typename OtherT, typename = std::enable_if_t<std::is_convertible_v<OtherT*, T*>>>
	TWeakPtr(const TWeakPtr<OtherT>& Other) : Ptr(Other.GetStdWeak())
	{
	}

	// Locks in one step: the result either keeps the object alive or is null. Test it rather than
	// IsValid, whose answer can be stale once another thread drops the last owner.
	TSharedPtr<T> Pin() const { return TSharedPtr<T>(Ptr.lock()); }
	bool IsValid() const { return !Ptr.expired(); }
	void Reset() { Ptr.reset(); }
	const std::weak_ptr<T>& GetStdWeak() const { return Ptr; }
	// An expired pointer pins to null, so it matches a null Other and no longer the object's old
	// address.
	bool HasSameObject(const void* Other) const { return Pin().Get() == Other; }

private:
	std::weak_ptr<T> Ptr;
};

// Derive from this to hand out shared references to yourself: AsShared(), SharedThis(this).
template <typename T>
class TSharedFromThis : public std::enable_shared_from_this<T>
{
public:
	// Works only once a shared pointer owns the object; in a constructor, or for an object on the
	// stack, shared_from_this throws std::bad_weak_ptr.
	TSharedRef<T> AsShared() { return TSharedRef<T>(this->shared_from_this()); }
	TSharedRef<const T> AsShared() const { return TSharedRef<const T>(this->shared_from_this()); }

protected:
	template <typename OtherT>
	static TSharedRef<OtherT> SharedThis(OtherT* This)
	{
		// shared_from_this yields the type given to TSharedFromThis, so the static cast brings it
		// back to the caller's derived type.
		return TSharedRef<OtherT>(std::static_pointer_cast<OtherT>(This->shared_from_this()));
	}
	template <typename OtherT>
	static TSharedRef<const OtherT> SharedThis(const OtherT* This)
	{
		return TSharedRef<const OtherT>(std::static_pointer_cast<const OtherT>(This->shared_from_this()));
	}
};

// Carries the raw pointer until the target type is known. Each conversion starts a new count, so
// convert a proxy exactly once: a second owner would delete the object again, and without one it
// is never deleted.
template <typename T>
struct TRawPtrProxy
{
	T* Object;
	template <typename OtherT, typename = std::enable_if_t<std::is_convertible_v<T*, OtherT*>>>
	operator TSharedPtr<OtherT>() const
	{
		// Deletion goes through OtherT, so when that is a base of T it needs a virtual destructor.
		return TSharedPtr<OtherT>(std::shared_ptr<OtherT>(static_cast<OtherT*>(Object)));
	}
	template <typename OtherT, typename = std::enable_if_t<std::is_convertible_v<T*, OtherT*>>>
	operator TSharedRef<OtherT>() const
	{
		return TSharedRef<OtherT>(std::shared_ptr<OtherT>(static_cast<OtherT*>(Object)));
	}
};

// Takes ownership of a new object: TSharedPtr<T> P = MakeShareable(new T).
template <typename T>
TRawPtrProxy<T> MakeShareable(T* Object)
{
	return TRawPtrProxy<T>{Object};
}

// Object and count usually share one allocation, so weak pointers can hold the memory after the
// destructor has run. T's constructor must be accessible to std::make_shared; otherwise use
// MakeShareable.
template <typename T, typename... ArgTypes>
TSharedRef<T> MakeShared(ArgTypes&&... Args)
{
	return TSharedRef<T>(std::make_shared<T>(std::forward<ArgTypes>(Args)...));
}

// There is no run-time test: the object must really be a To. The result shares Ref's count.
template <typename To, typename From>
TSharedRef<To> StaticCastSharedRef(const TSharedRef<From>& Ref)
{
	return TSharedRef<To>(std::static_pointer_cast<To>(Ref.GetStdPtr()));
}
template <typename To, typename From>
TSharedPtr<To> StaticCastSharedPtr(const TSharedPtr<From>& Ptr)
{
	return TSharedPtr<To>(std::static_pointer_cast<To>(Ptr.GetStdPtr()));
}
template <typename To, typename From>
TSharedRef<To> ConstCastSharedRef(const TSharedRef<From>& Ref)
{
	return TSharedRef<To>(std::const_pointer_cast<To>(Ref.GetStdPtr()));
}
template <typename To, typename From>
TSharedPtr<To> ConstCastSharedPtr(const TSharedPtr<From>& Ptr)
{
	return TSharedPtr<To>(std::const_pointer_cast<To>(Ptr.GetStdPtr()));
}

// Hashes the address, not the object's contents, in line with operator==. A TSharedPtr and a
// TSharedRef of the same T to one object hash alike.
template <typename T>
uint32 GetTypeHash(const TSharedPtr<T>& Ptr)
{
	return static_cast<uint32>(std::hash<const void*>()(Ptr.Get()));
}
template <typename T>
uint32 GetTypeHash(const TSharedRef<T>& Ref)
{
	return static_cast<uint32>(std::hash<const void*>()(&Ref.Get()));
}
