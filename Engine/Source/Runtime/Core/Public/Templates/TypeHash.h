/*
 * Reduces keys to 32-bit hashes and adapts them to a hasher object. The overloads for built-in
 * types must stand before TTypeHasher, because argument-dependent lookup finds nothing for such
 * types.
 */
#pragma once

#include "CoreTypes.h"

#include <functional>
#include <type_traits>

inline uint32 GetTypeHash(int32 Value)
{
	return static_cast<uint32>(Value);
}
inline uint32 GetTypeHash(uint32 Value)
{
	return Value;
}
inline uint32 GetTypeHash(int64 Value)
{
	// Folds the high half into the low one: 0x0000000100000002 gives 3, and -1 gives 0, unlike the
	// int32 overload.
	return static_cast<uint32>(Value) ^ static_cast<uint32>(Value >> 32);
}
inline uint32 GetTypeHash(uint64 Value)
{
	return static_cast<uint32>(Value) ^ static_cast<uint32>(Value >> 32);
}
inline uint32 GetTypeHash(uint8 Value)
{
	return Value;
}
inline uint32 GetTypeHash(const void* Ptr)
{
	return static_cast<uint32>(std::hash<const void*>()(Ptr));
}
template <typename EnumType, typename = std::enable_if_t<std::is_enum_v<EnumType>>>
uint32 GetTypeHash(EnumType Value)
{
	return static_cast<uint32>(Value);
}

// Hashes with GetTypeHash, found by argument-dependent lookup, so any key type that has one works in TMap and TSet.
template <typename T>
struct TTypeHasher
{
	SIZE_T operator()(const T& Value) const
	{
		if constexpr (std::is_pointer_v<T>)
		{
			// Pointer keys hash by address, so a pointer to text is not hashed by its characters.
			return GetTypeHash(static_cast<const void*>(Value));
		}
		else
		{
			return GetTypeHash(Value);
		}
	}
};
