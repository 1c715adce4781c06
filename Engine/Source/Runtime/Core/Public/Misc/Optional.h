/*
 * Puts the engine's interface on std::optional and adds a check to reads, so callers test IsSet
 * before GetValue or pass a fallback to Get.
 */
#pragma once

#include "Misc/AssertionMacros.h"

#include <optional>
#include <utility>

template <typename T>
class TOptional
{
public:
	TOptional() = default;
	TOptional(const T& Value) : Value(Value) {}
	TOptional(T&& Value) : Value(std::move(Value)) {}

	bool IsSet() const { return Value.has_value(); }
	explicit operator bool() const { return IsSet(); }
	const T& GetValue() const
	{
		check(IsSet());
		return *Value;
	}
	T& GetValue()
	{
		check(IsSet());
		return *Value;
	}
	/* The result may refer to Default itself, so don't keep it beyond the life of a temporary
	   passed in. */
	const T& Get(const T& Default) const { return IsSet() ? *Value : Default; }
	void Reset() { Value.reset(); }
	template <typename... ArgTypes>
	void Emplace(ArgTypes&&... Args)
	{
		Value.emplace(std::forward<ArgTypes>(Args)...);
	}
	bool operator==(const TOptional& Other) const { return Value == Other.Value; }

private:
	std::optional<T> Value;
};
