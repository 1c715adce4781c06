/*
 * Supplies the vocabulary that reflected headers are written in and the macros that turn a C++
 * class into one the object system can describe, allocate and construct. The markers vanish for
 * the compiler, DECLARE_CLASS puts static accessors and two forms of operator new into the class
 * body, and IMPLEMENT_CLASS defines the accessor that builds the class object. Memory and
 * construction are kept apart: StaticAllocateObject provides the block, and InternalConstructor
 * can run the constructor in place on it. The two class macros work as a pair, since one declares
 * GetPrivateStaticClass and the other defines it.
 */
#pragma once

// The markers that the header tool reads (UCLASS, UPROPERTY ...) and the declarations its generated code expands to.
// A reflected header ends its includes with "<Header>.generated.h"; GENERATED_UCLASS_BODY() then pastes
// CURRENT_FILE_ID and the line number into the name of a macro that the generated header defines.

#include "CoreMinimal.h"
#include "UObject/ObjectFlags.h"

#include <type_traits>

// The header tool reads `#if !CPP` blocks; the compiler skips them.
#ifndef CPP
#define CPP 1
#endif

// Declarations are enough because this header handles these types through pointers and references
// only. A class that expands DECLARE_CLASS needs more: InternalConstructorFor must be declared
// before that point.
class UObject;
class UClass;
class UStruct;
class UScriptStruct;
class UFunction;
class UEnum;
class UField;
class UProperty;
class UPackage;
struct FFrame;
class FPostConstructInitializeProperties;
class FReferenceCollector;

// The markers expand to nothing, and being variadic they accept any list of specifiers, including
// an empty one. The compiler therefore cannot report a misspelt specifier.
#define UCLASS(...)
#define USTRUCT(...)
#define UENUM(...)
#define UPROPERTY(...)
#define UFUNCTION(...)
#define UMETA(...)
#define UPARAM(...)

// Operands of ## are pasted without being expanded first, so this macro must receive text that is
// already expanded. Given CURRENT_FILE_ID and __LINE__ directly, it would paste those very words.
#define BODY_MACRO_COMBINE_INNER(A, B, C, D) A##B##C##D
#define BODY_MACRO_COMBINE(A, B, C, D) BODY_MACRO_COMBINE_INNER(A, B, C, D)
// The name depends on the line the marker stands on, so moving the marker by even one line asks
// for a different macro, and the generated header has to be produced again to match. All three
// body markers build the name in the same way; what gets pasted is decided by the generated
// header, not by the marker chosen.
#define GENERATED_UCLASS_BODY() BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _GENERATED_BODY)
#define GENERATED_USTRUCT_BODY() BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _GENERATED_BODY)
#define GENERATED_BODY() BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _GENERATED_BODY)

// As a pointer type this selects the in-place operator new of DECLARE_CLASS, which returns the
// address it was given and allocates nothing. A class-scope operator new hides the global ones, so
// ordinary placement new on a void* does not compile for a reflected class; the cast to EInternal*
// is what InternalConstructorFor uses instead.
enum EInternal
{
	EC_InternalUseOnlyConstructor
};
// Selects the property constructors that also take an offset and flags. The parameter stays
// unnamed there because only its type matters for choosing the overload.
enum ECppProperty
{
	EC_CppProperty
};
// A separate type rather than another enumerator of ECppProperty, because overloads are told apart
// by type and not by value.
enum EStaticConstructor
{
	EC_StaticConstructor
};

// A native function thunk: reads its parameters from the frame and writes its result to Result.
#define RESULT_DECL void* const Result
// Each thunk has this one shape whatever parameters the function behind it takes, which lets a
// single pointer type hold them. The const applies to the pointer itself: a body can write through
// Result but cannot redirect it.
#define DECLARE_FUNCTION(func) void func(FFrame& Stack, RESULT_DECL)
// A pointer to a member of UObject. A thunk declared in a derived class needs an explicit cast to
// be stored here, and calling it is valid only on an object that really is of that derived class.
typedef void (UObject::*Native)(FFrame& TheStack, RESULT_DECL);

// Classes with virtual functions are not standard-layout, and for those the standard offsetof is
// only conditionally supported. The builtin ties this to compilers that offer it, such as GCC and
// Clang.
#define STRUCT_OFFSET(Struct, Member) __builtin_offsetof(Struct, Member)
// sizeof does not evaluate its operand, so the null pointer is never followed. A member int32
// Slots[4] gives 16 / 4 = 4. The member must be a real array; for a pointer the division would
// yield an unrelated number.
#define CPP_ARRAY_DIM(ArrayName, ClassName) (sizeof(((ClassName*)nullptr)->ArrayName) / sizeof(((ClassName*)nullptr)->ArrayName[0]))
// The bool setters of generated code write to a zeroed block that is not yet an object of the class.
#define NO_SANITIZE_VPTR __attribute__((no_sanitize("vptr")))

// Gives the function a body, so C++ does not count the class as abstract on its account and
// InternalConstructorFor can still construct it. The variadic part holds statements placed after
// the check, such as `return nullptr;` for a function with a result; they run only if checkf
// returns.
#define PURE_VIRTUAL(Func, ...)                                                                                                            \
	{                                                                                                                                      \
		checkf(false, TEXT("Pure virtual not implemented (%s)"), TEXT(#Func));                                                             \
		__VA_ARGS__                                                                                                                        \
	}

// The default outer in the allocating operator new, so an object created without an owner is
// placed here. DECLARE_CLASS casts the result explicitly because UPackage may be only declared at
// that point, where an implicit conversion to UObject* would not compile.
COREUOBJECT_API UPackage* GetTransientPackage();
// Reserves zeroed memory for a new object and records its class, outer, name and flags for UObjectBase's
// constructor. Only the object system's own `new` expressions call it.
COREUOBJECT_API UObject* StaticAllocateObject(UClass* Class, UObject* InOuter, FName Name, EObjectFlags SetFlags, SIZE_T Size);

// Declares what every reflected class has: its class object accessor, Super/ThisClass, the in-place constructor the
// engine calls on memory it allocated, and the object system's own `new`.
#define DECLARE_CLASS(TClass, TSuperClass, TStaticFlags, TStaticCastFlags, TPackage, TRequiredAPI)                                         \
private:                                                                                                                                   \
	TClass& operator=(TClass&&) = delete;                                                                                                  \
	TClass& operator=(const TClass&) = delete;                                                                                             \
	TRequiredAPI static UClass* GetPrivateStaticClass(const TCHAR* Package);                                                               \
                                                                                                                                           \
public:                                                                                                                                    \
	static constexpr EClassFlags StaticClassFlags = EClassFlags(TStaticFlags);                                                             \
	typedef TSuperClass Super;                                                                                                             \
	typedef TClass ThisClass;                                                                                                              \
	static UClass* StaticClass()                                                                                                           \
	{                                                                                                                                      \
		return GetPrivateStaticClass(TEXT("/Script/" #TPackage));                                                                          \
	}                                                                                                                                      \
	static const TCHAR* StaticPackage()                                                                                                    \
	{                                                                                                                                      \
		return TEXT("/Script/" #TPackage);                                                                                                 \
	}                                                                                                                                      \
	static uint64 StaticClassCastFlags()                                                                                                   \
	{                                                                                                                                      \
		return TStaticCastFlags;                                                                                                           \
	}                                                                                                                                      \
	static void StaticRegisterNatives##TClass();                                                                                           \
	static void InternalConstructor(const FPostConstructInitializeProperties& X)                                                           \
	{                                                                                                                                      \
		InternalConstructorFor<TClass>(X);                                                                                                 \
	}                                                                                                                                      \
	void* operator new(const size_t InSize, UObject* InOuter = (UObject*)GetTransientPackage(), FName InName = NAME_None,                  \
	                   EObjectFlags InSetFlags = RF_NoFlags)                                                                               \
	{                                                                                                                                      \
		return StaticAllocateObject(StaticClass(), InOuter, InName, InSetFlags, InSize);                                                   \
	}                                                                                                                                      \
	void* operator new(const size_t, EInternal* InMem)                                                                                     \
	{                                                                                                                                      \
		return (void*)InMem;                                                                                                               \
	}

// Classes whose objects live inside an object of another class (Within=Engine).
#define DECLARE_WITHIN(TWithinClass)                                                                                                       \
	typedef class TWithinClass WithinClass;                                                                                                \
	TWithinClass* GetOuter##TWithinClass() const                                                                                           \
	{                                                                                                                                      \
		return (TWithinClass*)GetOuter();                                                                                                  \
	}

// Defines the class object accessor; the class object is made on first use.
#define IMPLEMENT_CLASS(TClass, TWithinClassFn)                                                                                            \
	UClass* TClass::GetPrivateStaticClass(const TCHAR* Package)                                                                            \
	{                                                                                                                                      \
		static UClass* PrivateStaticClass = nullptr;                                                                                       \
		if (!PrivateStaticClass)                                                                                                           \
		{                                                                                                                                  \
			GetPrivateStaticClassBody(Package, TEXT(#TClass) + 1, PrivateStaticClass, &TClass::StaticRegisterNatives##TClass,              \
			                          sizeof(TClass), TClass::StaticClassFlags, TClass::StaticClassCastFlags(),                            \
			                          TClass::StaticConfigName(), &TClass::InternalConstructor, &TClass::AddReferencedObjects,             \
			                          &TClass::Super::StaticClass, TWithinClassFn);                                                        \
		}                                                                                                                                  \
		return PrivateStaticClass;                                                                                                         \
	}
