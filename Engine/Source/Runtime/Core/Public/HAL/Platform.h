#pragma once

// Fixed-width types and the character type of the engine.
// Text is UTF-8 throughout: TCHAR is char and TEXT() adds nothing.

#include <cstddef>
#include <cstdint>

typedef std::uint8_t uint8;
typedef std::uint16_t uint16;
typedef std::uint32_t uint32;
typedef std::uint64_t uint64;
typedef std::int8_t int8;
typedef std::int16_t int16;
typedef std::int32_t int32;
typedef std::int64_t int64;
typedef char TCHAR;
typedef char ANSICHAR;
typedef std::size_t SIZE_T;
typedef std::intptr_t PTRINT;
typedef std::uintptr_t UPTRINT;

#define TEXT(x) x
#define FORCEINLINE inline
#define FORCENOINLINE __attribute__((noinline))
#define INDEX_NONE (-1)
#define PLATFORM_LINUX 1

// API export markers of the engine's modules; everything links statically.
#define CORE_API
#define COREUOBJECT_API
#define ENGINE_API
#define INPUTCORE_API
#define SLATECORE_API
#define SLATE_API
#define RENDERER_API
#define MOVIEPLAYER_API
#define NO_API

enum EForceInit
{
	ForceInit,
	ForceInitToZero
};
enum ENoInit
{
	NoInit
};
