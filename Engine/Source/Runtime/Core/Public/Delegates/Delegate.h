/*
 * Wraps functions, lambdas and object methods in one callable type, and builds multicast lists on
 * top of it. The Create functions put the target and its payload into Function; the weak kinds
 * also fill AliveCheck, and object bindings record their address in BoundObject. IsBound combines
 * Function and AliveCheck, and the execute calls consult it first. A multicast delegate stores
 * such delegates with a handle each, runs them from a copy of its list and then prunes the dead
 * ones.
 */
#pragma once

#include "Containers/Array.h"
#include "CoreTypes.h"
#include "Misc/AssertionMacros.h"
#include "Templates/SharedPointer.h"

#include <functional>
#include <memory>
#include <utility>

// Single-cast delegates with the engine's interface. A binding may carry payload values that are appended after the
// call's own arguments. Shared-pointer (SP) and object (UObject) bindings are weak: once their object is gone the
// delegate reads unbound and Execute*IfBound does nothing. Object bindings resolve liveness through
// MakeWeakObjectAliveCheck(Object), found by argument-dependent lookup where the object system is included.
template <typename Signature>
class TBaseDelegate;

// Identifies one binding in a multicast delegate. Id 0 means no binding, so default handles are
// invalid and equal to one another.
class FDelegateHandle
{
public:
	FDelegateHandle() = default;
	static FDelegateHandle MakeNew()
	{
		// One counter serves multicast delegates of every signature. It is incremented before use,
		// so the first handle gets 1 and 0 stays reserved.
		static uint64 NextId = 0;
		FDelegateHandle Handle;
		Handle.Id = ++NextId;
		return Handle;
	}
	bool IsValid() const { return Id != 0; }
	void Reset() { Id = 0; }
	bool operator==(const FDelegateHandle& Other) const { return Id == Other.Id; }
	bool operator!=(const FDelegateHandle& Other) const { return Id != Other.Id; }

private:
	uint64 Id = 0;
};

template <typename RetType, typename... ParamTypes>
class TBaseDelegate<RetType(ParamTypes...)>
{
public:
	typedef RetType(FuncType)(ParamTypes...);

	TBaseDelegate() = default;

	// VarTypes is deduced from the payload, which is copied into the binding. For a void(int32)
	// delegate made with CreateStatic(&F, 7), Execute(3) calls F(3, 7).
	template <typename... VarTypes>
	static TBaseDelegate CreateStatic(RetType (*Function)(ParamTypes..., VarTypes...), VarTypes... Vars)
	{
		TBaseDelegate Result;
		Result.Function = [Function, Vars...](ParamTypes... Params) -> RetType
		{ return Function(std::forward<ParamTypes>(Params)..., Vars...); };
		return Result;
	}

	template <typename FunctorType, typename... VarTypes>
	static TBaseDelegate CreateLambda(FunctorType&& Functor, VarTypes... Vars)
	{
		TBaseDelegate Result;
		// The lambda is mutable so that a functor which changes its own captures can be called.
		// std::function needs a copyable target, so a functor that captures a move-only value will
		// not compile.
		Result.Function = [Functor = std::forward<FunctorType>(Functor), Vars...](ParamTypes... Params) mutable -> RetType
		{ return Functor(std::forward<ParamTypes>(Params)..., Vars...); };
		return Result;
	}

	// The object must outlive the delegate: nothing checks that it is still there.
	template <typename UserClass, typename MethodType, typename... VarTypes>
	static TBaseDelegate CreateRaw(UserClass* Object, MethodType Method, VarTypes... Vars)
	{
		check(Object != nullptr && Method != nullptr);
		TBaseDelegate Result;
		Result.Function = [Object, Method, Vars...](ParamTypes... Params) -> RetType
		{ return std::invoke(Method, Object, std::forward<ParamTypes>(Params)..., Vars...); };
		// Recorded only so that IsBoundToObject and RemoveAll can match it; AliveCheck stays
		// empty, so the binding reads as bound until it is removed or replaced.
		Result.BoundObject = Object;
		return Result;
	}

	template <typename UserClass, typename MethodType, typename... VarTypes>
	static TBaseDelegate CreateSP(const TSharedRef<UserClass>& Object, MethodType Method, VarTypes... Vars)
	{
		check(Method != nullptr);
		// Capturing a weak pointer keeps the delegate from extending the object's life.
		std::weak_ptr<UserClass> Weak = Object.GetStdPtr();
		TBaseDelegate Result;
		Result.Function = [Weak, Method, Vars...](ParamTypes... Params) -> RetType
		{
			// The pinned pointer holds the object for the whole call, even if the method drops the
			// last other reference to it.
			std::shared_ptr<UserClass> Pinned = Weak.lock();
			check(Pinned);
			return std::invoke(Method, Pinned.get(), std::forward<ParamTypes>(Params)..., Vars...);
		};
		Result.AliveCheck = [Weak]() { return !Weak.expired(); };
		Result.BoundObject = &Object.Get();
		return Result;
	}
	template <typename UserClass, typename MethodType, typename... VarTypes>
	static TBaseDelegate CreateSP(const TSharedPtr<UserClass>& Object, MethodType Method, VarTypes... Vars)
	{
		return CreateSP(Object.ToSharedRef(), Method, Vars...);
	}
	// For an object that derives from TSharedFromThis and is already held by a shared pointer.
	template <typename UserClass, typename MethodType, typename... VarTypes>
	static TBaseDelegate CreateSP(UserClass* Object, MethodType Method, VarTypes... Vars)
	{
		// shared_from_this may yield a pointer to a base of UserClass; the cast restores the
		// derived type and still shares the same ownership.
		return CreateSP(TSharedRef<UserClass>(std::static_pointer_cast<UserClass>(Object->shared_from_this())), Method, Vars...);
	}

	template <typename UserClass, typename MethodType, typename... VarTypes>
	static TBaseDelegate CreateUObject(UserClass* Object, MethodType Method, VarTypes... Vars)
	{
		check(Object != nullptr && Method != nullptr);
		TBaseDelegate Result;
		// One liveness test is copied into both the call and AliveCheck. The raw Object pointer is
		// used for a call only after that test passes, and the binding does not keep the object
		// alive.
		std::function<bool()> Alive = MakeWeakObjectAliveCheck(Object);
		Result.Function = [Object, Alive, Method, Vars...](ParamTypes... Params) -> RetType
		{
			check(Alive());
			return std::invoke(Method, Object, std::forward<ParamTypes>(Params)..., Vars...);
		};
		Result.AliveCheck = Alive;
		Result.BoundObject = Object;
		return Result;
	}

	// The Bind functions build a complete delegate and assign it over this one, so the previous
	// target, liveness test and object address are replaced together.
	template <typename... ArgTypes>
	void BindStatic(ArgTypes&&... Args)
	{
		*this = CreateStatic(std::forward<ArgTypes>(Args)...);
	}
	template <typename... ArgTypes>
	void BindLambda(ArgTypes&&... Args)
	{
		*this = CreateLambda(std::forward<ArgTypes>(Args)...);
	}
	template <typename... ArgTypes>
	void BindRaw(ArgTypes&&... Args)
	{
		*this = CreateRaw(std::forward<ArgTypes>(Args)...);
	}
	template <typename... ArgTypes>
	void BindSP(ArgTypes&&... Args)
	{
		*this = CreateSP(std::forward<ArgTypes>(Args)...);
	}
	template <typename... ArgTypes>
	void BindUObject(ArgTypes&&... Args)
	{
		*this = CreateUObject(std::forward<ArgTypes>(Args)...);
	}

	bool IsBound() const { return Function && (!AliveCheck || AliveCheck()); }
	// Compares plain addresses, so under multiple inheritance pass the pointer as the type it was
	// bound with. A binding whose object has expired never matches. Static and lambda bindings
	// have a null BoundObject, so a null argument matches them.
	bool IsBoundToObject(const void* Object) const { return IsBound() && BoundObject == Object; }
	void Unbind()
	{
		Function = nullptr;
		AliveCheck = nullptr;
		BoundObject = nullptr;
	}

	// For a delegate that may be unbound, test IsBound first; there is no default result to fall
	// back on.
	RetType Execute(ParamTypes... Params) const
	{
		checkf(IsBound(), TEXT("Execute on an unbound delegate"));
		return Function(std::forward<ParamTypes>(Params)...);
	}
	// Runs the binding when there is one; returns whether it ran. Only for delegates without a result.
	bool ExecuteIfBound(ParamTypes... Params) const
	{
		// Member templates of a class are instantiated on use, so delegates with a result compile
		// as long as nobody calls this.
		static_assert(std::is_void_v<RetType>, "ExecuteIfBound is only for delegates without a result");
		if (!IsBound())
		{
			return false;
		}
		Function(std::forward<ParamTypes>(Params)...);
		return true;
	}

private:
	std::function<RetType(ParamTypes...)> Function;
	std::function<bool()> AliveCheck;
	const void* BoundObject = nullptr;
};

// Multicast delegates: any number of bindings, called in the order they were added. Bindings whose object is gone are
// skipped and dropped. A binding added during a broadcast is not called by that broadcast.
template <typename Signature>
class TMulticastDelegate;

template <typename... ParamTypes>
class TMulticastDelegate<void(ParamTypes...)>
{
public:
	typedef TBaseDelegate<void(ParamTypes...)> FDelegate;

	// Adding the same delegate twice gives two handles and two calls per broadcast. Keep the
	// handle to remove a static or lambda binding on its own.
	FDelegateHandle Add(const FDelegate& Delegate)
	{
		const FDelegateHandle Handle = FDelegateHandle::MakeNew();
		Bindings.Add(FBinding{Handle, Delegate});
		return Handle;
	}
	template <typename... ArgTypes>
	FDelegateHandle AddStatic(ArgTypes&&... Args)
	{
		return Add(FDelegate::CreateStatic(std::forward<ArgTypes>(Args)...));
	}
	template <typename... ArgTypes>
	FDelegateHandle AddLambda(ArgTypes&&... Args)
	{
		return Add(FDelegate::CreateLambda(std::forward<ArgTypes>(Args)...));
	}
	template <typename... ArgTypes>
	FDelegateHandle AddRaw(ArgTypes&&... Args)
	{
		return Add(FDelegate::CreateRaw(std::forward<ArgTypes>(Args)...));
	}
	template <typename... ArgTypes>
	FDelegateHandle AddSP(ArgTypes&&... Args)
	{
		return Add(FDelegate::CreateSP(std::forward<ArgTypes>(Args)...));
	}
	template <typename... ArgTypes>
	FDelegateHandle AddUObject(ArgTypes&&... Args)
	{
		return Add(FDelegate::CreateUObject(std::forward<ArgTypes>(Args)...));
	}

	bool Remove(FDelegateHandle Handle)
	{
		return Bindings.RemoveAll([Handle](const FBinding& Binding) { return Binding.Handle == Handle; }) > 0;
	}
	// Expired bindings do not match here, even for their old address; the next Broadcast drops
	// them.
	void RemoveAll(const void* Object)
	{
		Bindings.RemoveAll([Object](const FBinding& Binding) { return Binding.Delegate.IsBoundToObject(Object); });
	}
	void Clear() { Bindings.Empty(); }
	// Scans for a live binding, because expired ones stay in the list until a broadcast prunes
	// them.
	bool IsBound() const
	{
		for (const FBinding& Binding : Bindings)
		{
			if (Binding.Delegate.IsBound())
			{
				return true;
			}
		}
		return false;
	}

	void Broadcast(ParamTypes... Params)
	{
		// Callbacks may add or remove bindings, which would disturb a loop over Bindings itself. A
		// binding removed by an earlier callback still runs in this broadcast, because its copy is
		// in the snapshot. Changes a mutable lambda makes to its by-value captures also land in
		// that copy and do not carry over to the next broadcast.
		const TArray<FBinding> Snapshot = Bindings;
		for (const FBinding& Binding : Snapshot)
		{
			// The arguments are passed on without forwarding, since moving them into the first
			// binding would leave later ones with emptied values.
			Binding.Delegate.ExecuteIfBound(Params...);
		}
		// Works on the live list, so bindings added by callbacks are kept if bound. This object
		// must still exist here: a callback must not destroy the delegate that is broadcasting.
		Bindings.RemoveAll([](const FBinding& Binding) { return !Binding.Delegate.IsBound(); });
	}

private:
	struct FBinding
	{
		FDelegateHandle Handle;
		FDelegate Delegate;
	};
	TArray<FBinding> Bindings;
};

// These macros make plain typedefs, so two names declared with the same signature are the same
// type. A parameter type containing a comma, such as a two-argument template, needs its own
// typedef first, or the preprocessor splits it.
#define DECLARE_DELEGATE(Name) typedef TBaseDelegate<void()> Name;
#define DECLARE_DELEGATE_OneParam(Name, P1) typedef TBaseDelegate<void(P1)> Name;
#define DECLARE_DELEGATE_TwoParams(Name, P1, P2) typedef TBaseDelegate<void(P1, P2)> Name;
#define DECLARE_DELEGATE_ThreeParams(Name, P1, P2, P3) typedef TBaseDelegate<void(P1, P2, P3)> Name;
#define DECLARE_DELEGATE_FourParams(Name, P1, P2, P3, P4) typedef TBaseDelegate<void(P1, P2, P3, P4)> Name;
#define DECLARE_DELEGATE_RetVal(R, Name) typedef TBaseDelegate<R()> Name;
#define DECLARE_DELEGATE_RetVal_OneParam(R, Name, P1) typedef TBaseDelegate<R(P1)> Name;
#define DECLARE_DELEGATE_RetVal_TwoParams(R, Name, P1, P2) typedef TBaseDelegate<R(P1, P2)> Name;
#define DECLARE_DELEGATE_RetVal_ThreeParams(R, Name, P1, P2, P3) typedef TBaseDelegate<R(P1, P2, P3)> Name;
#define DECLARE_MULTICAST_DELEGATE(Name) typedef TMulticastDelegate<void()> Name;
#define DECLARE_MULTICAST_DELEGATE_OneParam(Name, P1) typedef TMulticastDelegate<void(P1)> Name;
#define DECLARE_MULTICAST_DELEGATE_TwoParams(Name, P1, P2) typedef TMulticastDelegate<void(P1, P2)> Name;
#define DECLARE_MULTICAST_DELEGATE_ThreeParams(Name, P1, P2, P3) typedef TMulticastDelegate<void(P1, P2, P3)> Name;
// OwningType is not used in the expansion, so broadcasting is not restricted to the owner.
#define DECLARE_EVENT(OwningType, Name) typedef TMulticastDelegate<void()> Name;
#define DECLARE_EVENT_OneParam(OwningType, Name, P1) typedef TMulticastDelegate<void(P1)> Name;
