#pragma once

// TAttribute<T>: a widget property that is either a fixed value or bound to a getter that is called again on every
// Get(). Get() returns a reference to a cached copy of the last value, valid until the next Get() or Set(); it
// allocates nothing of its own (only the getter's result type may). An attribute bound to a shared-pointer getter
// whose object is gone keeps returning the last value it read.

#include "CoreMinimal.h"

#include <type_traits>
#include <utility>

template <typename ObjectType>
class TAttribute
{
public:
	typedef TBaseDelegate<ObjectType()> FGetter;

	// Not set: Get() returns a default-constructed value, IsSet() is false.
	TAttribute() : Value(), bIsSet(false) {}

	template <typename OtherType, typename = std::enable_if_t<std::is_constructible_v<ObjectType, const OtherType&>>>
	TAttribute(const OtherType& InInitialValue) : Value(InInitialValue), bIsSet(true)
	{
	}

	// Bound to Method of a widget (or any object held by a shared pointer), called with the payload values.
	template <typename SourceType, typename... VarTypes>
	TAttribute(SourceType* InObject, std::type_identity_t<ObjectType (SourceType::*)(VarTypes...) const> InMethod, VarTypes... Vars)
	    : Value(), bIsSet(true), Getter(FGetter::CreateSP(InObject, InMethod, Vars...))
	{
	}
	template <typename SourceType, typename... VarTypes>
	TAttribute(const TSharedRef<SourceType>& InObject, std::type_identity_t<ObjectType (SourceType::*)(VarTypes...) const> InMethod,
	           VarTypes... Vars)
	    : Value(), bIsSet(true), Getter(FGetter::CreateSP(InObject, InMethod, Vars...))
	{
	}

	static TAttribute Create(const FGetter& InGetter)
	{
		TAttribute Result;
		Result.Bind(InGetter);
		return Result;
	}

	void Set(const ObjectType& InNewValue)
	{
		Getter.Unbind();
		Value = InNewValue;
		bIsSet = true;
	}

	void Bind(const FGetter& InGetter)
	{
		Getter = InGetter;
		bIsSet = true;
	}
	// Binds to a method of an object that is held by a shared pointer; the binding does not keep it alive.
	template <typename SourceType, typename... VarTypes>
	void Bind(SourceType* InObject, std::type_identity_t<ObjectType (SourceType::*)(VarTypes...) const> InMethod, VarTypes... Vars)
	{
		Bind(FGetter::CreateSP(InObject, InMethod, Vars...));
	}
	// The object must outlive the attribute.
	template <typename SourceType, typename... VarTypes>
	void BindRaw(SourceType* InObject, std::type_identity_t<ObjectType (SourceType::*)(VarTypes...) const> InMethod, VarTypes... Vars)
	{
		Bind(FGetter::CreateRaw(InObject, InMethod, Vars...));
	}
	template <typename SourceType, typename... VarTypes>
	void BindUObject(SourceType* InObject, std::type_identity_t<ObjectType (SourceType::*)(VarTypes...) const> InMethod, VarTypes... Vars)
	{
		Bind(FGetter::CreateUObject(InObject, InMethod, Vars...));
	}

	const ObjectType& Get() const
	{
		if (Getter.IsBound())
		{
			Value = Getter.Execute();
		}
		return Value;
	}
	// The value when set, else DefaultValue.
	const ObjectType& Get(const ObjectType& DefaultValue) const { return bIsSet ? Get() : DefaultValue; }

	bool IsSet() const { return bIsSet; }
	bool IsBound() const { return Getter.IsBound(); }
	const FGetter& GetBinding() const { return Getter; }

private:
	mutable ObjectType Value;
	bool bIsSet;
	FGetter Getter;
};
