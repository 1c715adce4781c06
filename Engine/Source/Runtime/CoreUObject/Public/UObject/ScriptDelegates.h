#pragma once

#include "UObject/WeakObjectPtr.h"

// Script delegates: a weakly held object and the name of one of its reflected functions, called through
// ProcessEvent with a parameter block. The DECLARE_DYNAMIC_*DELEGATE* macros declare typed wrappers around them.
class COREUOBJECT_API FScriptDelegate
{
public:
	void BindUFunction(UObject* InObject, const FName& InFunctionName);
	void Unbind();
	void Clear() { Unbind(); }
	// The object still exists and a function is named.
	bool IsBound() const;
	bool IsBoundToObject(const UObject* InUserObject) const;
	UObject* GetUObject() const { return Object.Get(); }
	FName GetFunctionName() const { return FunctionName; }
	// Calls the bound function; fatal when nothing is bound.
	void ProcessDelegate(void* Parameters) const;
	FString ToString() const;

	bool operator==(const FScriptDelegate& Other) const { return Object == Other.Object && FunctionName == Other.FunctionName; }
	bool operator!=(const FScriptDelegate& Other) const { return !(*this == Other); }

private:
	FWeakObjectPtr Object;
	FName FunctionName;
};

// An invocation list of script delegates. Bindings whose object is gone are skipped and dropped.
class COREUOBJECT_API FMulticastScriptDelegate
{
public:
	bool IsBound() const;
	bool Contains(const FScriptDelegate& Delegate) const;
	bool Contains(const UObject* InObject, FName InFunctionName) const;
	void Add(const FScriptDelegate& Delegate);
	void AddUnique(const FScriptDelegate& Delegate);
	void Remove(const FScriptDelegate& Delegate);
	void Remove(const UObject* InObject, FName InFunctionName);
	void RemoveAll(const UObject* Object);
	void Clear() { InvocationList.Empty(); }
	// Calls every live binding, in the order they were added, with the same parameter block.
	void ProcessMulticastDelegate(void* Parameters) const;
	TArray<UObject*> GetAllObjects() const;
	FString ToString() const;

	bool operator==(const FMulticastScriptDelegate& Other) const { return InvocationList == Other.InvocationList; }

private:
	void CompactInvocationList() const;

	mutable TArray<FScriptDelegate> InvocationList;
};

// The part of a member-function text ("&AFoo::OnBar") after the last "::".
COREUOBJECT_API FName StaticFunctionFName(const TCHAR* InMacroFunctionName);
#define STATIC_FUNCTION_FNAME(str) StaticFunctionFName(str)

template <class TParms>
class TBaseDynamicDelegate : public FScriptDelegate
{
public:
	template <class UserClass, typename MethodPtr>
	void __Internal_BindDynamic(UserClass* InUserObject, MethodPtr, FName InFunctionName)
	{
		check(InUserObject != nullptr && !InFunctionName.IsNone());
		BindUFunction((UObject*)InUserObject, InFunctionName);
	}
};

template <class TParms>
class TBaseDynamicMulticastDelegate : public FMulticastScriptDelegate
{
public:
	template <class UserClass, typename MethodPtr>
	void __Internal_AddDynamic(UserClass* InUserObject, MethodPtr, FName InFunctionName)
	{
		check(InUserObject != nullptr && !InFunctionName.IsNone());
		FScriptDelegate NewDelegate;
		NewDelegate.BindUFunction((UObject*)InUserObject, InFunctionName);
		Add(NewDelegate);
	}
	template <class UserClass, typename MethodPtr>
	void __Internal_AddUniqueDynamic(UserClass* InUserObject, MethodPtr, FName InFunctionName)
	{
		check(InUserObject != nullptr && !InFunctionName.IsNone());
		FScriptDelegate NewDelegate;
		NewDelegate.BindUFunction((UObject*)InUserObject, InFunctionName);
		AddUnique(NewDelegate);
	}
	template <class UserClass, typename MethodPtr>
	void __Internal_RemoveDynamic(UserClass* InUserObject, MethodPtr, FName InFunctionName)
	{
		Remove((const UObject*)InUserObject, InFunctionName);
	}
	template <class UserClass, typename MethodPtr>
	bool __Internal_IsAlreadyBound(UserClass* InUserObject, MethodPtr, FName InFunctionName) const
	{
		return Contains((const UObject*)InUserObject, InFunctionName);
	}
};

// Binding macros: the function must be a UFUNCTION of the object's class with the delegate's signature.
#define BindDynamic(UserObject, FuncName) __Internal_BindDynamic(UserObject, FuncName, STATIC_FUNCTION_FNAME(TEXT(#FuncName)))
#define AddDynamic(UserObject, FuncName) __Internal_AddDynamic(UserObject, FuncName, STATIC_FUNCTION_FNAME(TEXT(#FuncName)))
#define AddUniqueDynamic(UserObject, FuncName) __Internal_AddUniqueDynamic(UserObject, FuncName, STATIC_FUNCTION_FNAME(TEXT(#FuncName)))
#define RemoveDynamic(UserObject, FuncName) __Internal_RemoveDynamic(UserObject, FuncName, STATIC_FUNCTION_FNAME(TEXT(#FuncName)))
#define IsAlreadyBound(UserObject, FuncName) __Internal_IsAlreadyBound(UserObject, FuncName, STATIC_FUNCTION_FNAME(TEXT(#FuncName)))

#include "UObject/DynamicDelegateMacros.h"
