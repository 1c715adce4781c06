/*
 * Turns one DECLARE_DYNAMIC line into a parameter block and a delegate class with typed call
 * methods. A DECLARE macro picks the MEMBERS, SIGNATURE and ASSIGN helpers for its parameter count
 * and passes their expansions to one of three generators: multicast, single, or single with a
 * return value. At run time the arguments are copied into a local block, whose address goes to
 * ProcessMulticastDelegate or ProcessDelegate. The pieces fit together through shared names
 * (Parms, the In prefix) and parameter order. Only type_traits is included here, so the base class
 * templates have to be declared before a DECLARE macro is used.
 */
#pragma once

// DECLARE_DYNAMIC_[MULTICAST_]DELEGATE[_RetVal][_<N>Params]: a parameter struct laid out like the signature function
// that the header tool generates (Name_Parms), and a delegate type whose Broadcast/Execute fills it and calls the
// bound functions. Parameters are stored decayed; the return value comes last.

#include <type_traits>

// Strips the reference first and the const second, so `const FString&` becomes `FString Name{};`.
// In the other order the const would survive, because remove_cv does not look through a reference,
// and the later assignment to the member would not compile. Only the outer const goes: `const
// int32*` stays a pointer to const. The braces give built-in types 0, false or null. A parameter
// type therefore has to be default-constructible and copy-assignable. The semicolon is part of the
// macro, so several uses can stand side by side without separators.
#define DUNEKART_DELEGATE_PARM(Type, Name) std::remove_cv_t<std::remove_reference_t<Type>> Name{};

// Sets the pattern for the MEMBERS macros: type and name are separate arguments, in declaration
// order. A type with a bare comma, such as a map with key and value types, would be split by the
// preprocessor and has to be given through a typedef.
#define DUNEKART_DELEGATE_MEMBERS_1(T1, P1) DUNEKART_DELEGATE_PARM(T1, P1)
// The function parameter keeps its type exactly as declared, so a `const FString&` argument is not
// copied on the way in. The In prefix keeps it apart from the member: for the name `Lap` the
// parameter is `InLap` and the member is `Lap`.
#define DUNEKART_DELEGATE_SIGNATURE_1(T1, P1) T1 In##P1
// Needs a local variable called Parms where it is expanded. Values travel one way, from the caller
// into the block: for a reference parameter the block holds a copy, and nothing here writes that
// copy back to the caller's variable.
#define DUNEKART_DELEGATE_ASSIGN_1(T1, P1) Parms.P1 = In##P1;
// Members are laid out in the order they are declared, so the order of the pairs in the DECLARE
// line fixes the offsets. With the usual alignment, `uint8 Kind` and `int32 Level` land at 0 and
// 4.
#define DUNEKART_DELEGATE_MEMBERS_2(T1, P1, T2, P2) DUNEKART_DELEGATE_PARM(T1, P1) DUNEKART_DELEGATE_PARM(T2, P2)
// The comma produced here does not upset the generators: macro arguments are separated before they
// are expanded, so the whole list arrives as the one argument Signature. If a generator passed
// Signature on to a further macro, the list would be split at this comma.
#define DUNEKART_DELEGATE_SIGNATURE_2(T1, P1, T2, P2) T1 In##P1, T2 In##P2
// Each assignment is a complete statement with its own semicolon, which is why the generators can
// write Assign directly in front of the process call.
#define DUNEKART_DELEGATE_ASSIGN_2(T1, P1, T2, P2)                                                                                         \
	Parms.P1 = In##P1;                                                                                                                     \
	Parms.P2 = In##P2;
// Order matters for size as well as offsets. With 8-byte alignment for double, `uint8, int32,
// double` sits at 0, 4 and 8 and takes 16 bytes, while `uint8, double, int32` sits at 0, 8 and 16
// and takes 24.
#define DUNEKART_DELEGATE_MEMBERS_3(T1, P1, T2, P2, T3, P3)                                                                                \
	DUNEKART_DELEGATE_PARM(T1, P1) DUNEKART_DELEGATE_PARM(T2, P2) DUNEKART_DELEGATE_PARM(T3, P3)
// The number in the suffix has to match across the three helpers. This list combined with ASSIGN_2
// would still compile, and the third member would keep its default value in every call.
#define DUNEKART_DELEGATE_SIGNATURE_3(T1, P1, T2, P2, T3, P3) T1 In##P1, T2 In##P2, T3 In##P3
// Combined with MEMBERS_2 this fails to compile, because Parms would have no third member.
#define DUNEKART_DELEGATE_ASSIGN_3(T1, P1, T2, P2, T3, P3)                                                                                 \
	Parms.P1 = In##P1;                                                                                                                     \
	Parms.P2 = In##P2;                                                                                                                     \
	Parms.P3 = In##P3;
// The names become members of one struct, so they have to differ from each other. In a delegate
// with a return value none of them may be ReturnValue either, since the generator adds a member of
// that name.
#define DUNEKART_DELEGATE_MEMBERS_4(T1, P1, T2, P2, T3, P3, T4, P4)                                                                        \
	DUNEKART_DELEGATE_PARM(T1, P1) DUNEKART_DELEGATE_PARM(T2, P2) DUNEKART_DELEGATE_PARM(T3, P3) DUNEKART_DELEGATE_PARM(T4, P4)
// No default arguments are produced, so a caller passes all four values.
#define DUNEKART_DELEGATE_SIGNATURE_4(T1, P1, T2, P2, T3, P3, T4, P4) T1 In##P1, T2 In##P2, T3 In##P3, T4 In##P4
// The assignments run after the whole block has been constructed, so a class type such as a string
// is first built empty and then assigned a copy.
#define DUNEKART_DELEGATE_ASSIGN_4(T1, P1, T2, P2, T3, P3, T4, P4)                                                                         \
	Parms.P1 = In##P1;                                                                                                                     \
	Parms.P2 = In##P2;                                                                                                                     \
	Parms.P3 = In##P3;                                                                                                                     \
	Parms.P4 = In##P4;
// The way the uses are spread over lines has no meaning: the backslashes join them into one line,
// and five member declarations come out in argument order.
#define DUNEKART_DELEGATE_MEMBERS_5(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5)                                                                \
	DUNEKART_DELEGATE_PARM(T1, P1)                                                                                                         \
	DUNEKART_DELEGATE_PARM(T2, P2) DUNEKART_DELEGATE_PARM(T3, P3) DUNEKART_DELEGATE_PARM(T4, P4) DUNEKART_DELEGATE_PARM(T5, P5)
#define DUNEKART_DELEGATE_SIGNATURE_5(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5) T1 In##P1, T2 In##P2, T3 In##P3, T4 In##P4, T5 In##P5
// Keep notes above such a macro, not inside it. A `//` comment in front of a backslash would run
// on into the joined lines and swallow the remaining assignments.
#define DUNEKART_DELEGATE_ASSIGN_5(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5)                                                                 \
	Parms.P1 = In##P1;                                                                                                                     \
	Parms.P2 = In##P2;                                                                                                                     \
	Parms.P3 = In##P3;                                                                                                                     \
	Parms.P4 = In##P4;                                                                                                                     \
	Parms.P5 = In##P5;
#define DUNEKART_DELEGATE_MEMBERS_6(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6)                                                        \
	DUNEKART_DELEGATE_PARM(T1, P1)                                                                                                         \
	DUNEKART_DELEGATE_PARM(T2, P2)                                                                                                         \
	DUNEKART_DELEGATE_PARM(T3, P3) DUNEKART_DELEGATE_PARM(T4, P4) DUNEKART_DELEGATE_PARM(T5, P5) DUNEKART_DELEGATE_PARM(T6, P6)
// A type declared by value can be copied twice, once into the parameter and once into the block.
// Declared as a const reference it is copied only into the block, which matters for strings and
// arrays.
#define DUNEKART_DELEGATE_SIGNATURE_6(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6)                                                      \
	T1 In##P1, T2 In##P2, T3 In##P3, T4 In##P4, T5 In##P5, T6 In##P6
// The In parameters are named variables and so count as lvalues: these lines copy and do not move,
// even where the caller passed a temporary.
#define DUNEKART_DELEGATE_ASSIGN_6(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6)                                                         \
	Parms.P1 = In##P1;                                                                                                                     \
	Parms.P2 = In##P2;                                                                                                                     \
	Parms.P3 = In##P3;                                                                                                                     \
	Parms.P4 = In##P4;                                                                                                                     \
	Parms.P5 = In##P5;                                                                                                                     \
	Parms.P6 = In##P6;
// The offset of the last member follows from the sizes and alignment of the six before it. Seven
// int32 parameters sit at 0, 4, 8 and so on up to 24, and a bool return value would follow at 28.
#define DUNEKART_DELEGATE_MEMBERS_7(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6, T7, P7)                                                \
	DUNEKART_DELEGATE_PARM(T1, P1)                                                                                                         \
	DUNEKART_DELEGATE_PARM(T2, P2)                                                                                                         \
	DUNEKART_DELEGATE_PARM(T3, P3) DUNEKART_DELEGATE_PARM(T4, P4) DUNEKART_DELEGATE_PARM(T5, P5) DUNEKART_DELEGATE_PARM(T6, P6)            \
	    DUNEKART_DELEGATE_PARM(T7, P7)
// A P argument is pasted onto In here, names a member in MEMBERS and follows `Parms.` in ASSIGN,
// so it has to be a single identifier.
#define DUNEKART_DELEGATE_SIGNATURE_7(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6, T7, P7)                                              \
	T1 In##P1, T2 In##P2, T3 In##P3, T4 In##P4, T5 In##P5, T6 In##P6, T7 In##P7
#define DUNEKART_DELEGATE_ASSIGN_7(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6, T7, P7)                                                 \
	Parms.P1 = In##P1;                                                                                                                     \
	Parms.P2 = In##P2;                                                                                                                     \
	Parms.P3 = In##P3;                                                                                                                     \
	Parms.P4 = In##P4;                                                                                                                     \
	Parms.P5 = In##P5;                                                                                                                     \
	Parms.P6 = In##P6;                                                                                                                     \
	Parms.P7 = In##P7;
// Eight is the highest count provided. A ninth parameter needs its own MEMBERS, SIGNATURE and
// ASSIGN helpers and the DECLARE macros that use them; the three generators do not depend on the
// count and can stay as they are.
#define DUNEKART_DELEGATE_MEMBERS_8(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6, T7, P7, T8, P8)                                        \
	DUNEKART_DELEGATE_PARM(T1, P1)                                                                                                         \
	DUNEKART_DELEGATE_PARM(T2, P2)                                                                                                         \
	DUNEKART_DELEGATE_PARM(T3, P3) DUNEKART_DELEGATE_PARM(T4, P4) DUNEKART_DELEGATE_PARM(T5, P5) DUNEKART_DELEGATE_PARM(T6, P6)            \
	    DUNEKART_DELEGATE_PARM(T7, P7) DUNEKART_DELEGATE_PARM(T8, P8)
#define DUNEKART_DELEGATE_SIGNATURE_8(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6, T7, P7, T8, P8)                                      \
	T1 In##P1, T2 In##P2, T3 In##P3, T4 In##P4, T5 In##P5, T6 In##P6, T7 In##P7, T8 In##P8
// The number on the left has to equal the number on the right. Crossing two parameters of the same
// type would compile and hand the bound functions swapped values.
#define DUNEKART_DELEGATE_ASSIGN_8(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6, T7, P7, T8, P8)                                         \
	Parms.P1 = In##P1;                                                                                                                     \
	Parms.P2 = In##P2;                                                                                                                     \
	Parms.P3 = In##P3;                                                                                                                     \
	Parms.P4 = In##P4;                                                                                                                     \
	Parms.P5 = In##P5;                                                                                                                     \
	Parms.P6 = In##P6;                                                                                                                     \
	Parms.P7 = In##P7;                                                                                                                     \
	Parms.P8 = In##P8;

// Broadcast fills one block for the whole broadcast, not one per bound function, and passes its
// address once. The block is a local that ends with the call, so the pointer must not be kept.
// There is no test for bindings here: an empty delegate takes the same path into
// ProcessMulticastDelegate. Nothing is read from the block afterwards, so the caller gets no
// result. The struct is called after the delegate with _Parms added, so the same delegate name
// cannot be declared twice in one scope, not even once as multicast and once as single. The class
// adds methods but no fields to its base.
#define DUNEKART_DYNAMIC_MULTICAST_DELEGATE(Name, Members, Signature, Assign)                                                              \
	struct Name##_Parms                                                                                                                    \
	{                                                                                                                                      \
		Members                                                                                                                            \
	};                                                                                                                                     \
	class Name : public TBaseDynamicMulticastDelegate<Name##_Parms>                                                                        \
	{                                                                                                                                      \
	public:                                                                                                                                \
		void Broadcast(Signature) const                                                                                                    \
		{                                                                                                                                  \
			Name##_Parms Parms;                                                                                                            \
			Assign ProcessMulticastDelegate(&Parms);                                                                                       \
		}                                                                                                                                  \
	};

// Execute goes to ProcessDelegate without testing for a binding. ExecuteIfBound tests first,
// before the block is built, so an unbound delegate costs no argument copies and returns false;
// true means that the call was handed on and says nothing about what the function did. For a
// parameter `int32 Lap`, Execute(3) creates the block with Lap at 0, sets Parms.Lap from InLap to
// 3 and passes &Parms. The fill and call steps stand in both methods, so a change to one has to be
// repeated in the other.
#define DUNEKART_DYNAMIC_DELEGATE(Name, Members, Signature, Assign)                                                                        \
	struct Name##_Parms                                                                                                                    \
	{                                                                                                                                      \
		Members                                                                                                                            \
	};                                                                                                                                     \
	class Name : public TBaseDynamicDelegate<Name##_Parms>                                                                                 \
	{                                                                                                                                      \
	public:                                                                                                                                \
		void Execute(Signature) const                                                                                                      \
		{                                                                                                                                  \
			Name##_Parms Parms;                                                                                                            \
			Assign ProcessDelegate(&Parms);                                                                                                \
		}                                                                                                                                  \
		bool ExecuteIfBound(Signature) const                                                                                               \
		{                                                                                                                                  \
			if (!IsBound())                                                                                                                \
			{                                                                                                                              \
				return false;                                                                                                              \
			}                                                                                                                              \
			Name##_Parms Parms;                                                                                                            \
			Assign ProcessDelegate(&Parms);                                                                                                \
			return true;                                                                                                                   \
		}                                                                                                                                  \
	};

// ReturnValue is declared after Members, so the result lies behind the last parameter. It starts
// value-initialised: if nothing writes it, Execute returns 0, false, null or a default object,
// which the caller cannot tell from a real answer of the same value. This generator adds no
// ExecuteIfBound, so a caller who needs the difference has to test the binding first. For a return
// type given by value, the result is copied out before the local block ends. RetType also has to
// be free of bare commas.
#define DUNEKART_DYNAMIC_DELEGATE_RETVAL(RetType, Name, Members, Signature, Assign)                                                        \
	struct Name##_Parms                                                                                                                    \
	{                                                                                                                                      \
		Members DUNEKART_DELEGATE_PARM(RetType, ReturnValue)                                                                               \
	};                                                                                                                                     \
	class Name : public TBaseDynamicDelegate<Name##_Parms>                                                                                 \
	{                                                                                                                                      \
	public:                                                                                                                                \
		RetType Execute(Signature) const                                                                                                   \
		{                                                                                                                                  \
			Name##_Parms Parms;                                                                                                            \
			Assign ProcessDelegate(&Parms);                                                                                                \
			return Parms.ReturnValue;                                                                                                      \
		}                                                                                                                                  \
	};

#define DUNEKART_EMPTY_ARG

// With all three pieces empty this gives an empty struct and `Broadcast()`. An empty C++ struct
// still takes at least one byte, so &Parms is a real address. DUNEKART_EMPTY_ARG expands to
// nothing and keeps the generator's argument count at four.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE(Name)                                                                                           \
	DUNEKART_DYNAMIC_MULTICAST_DELEGATE(Name, DUNEKART_EMPTY_ARG, DUNEKART_EMPTY_ARG, DUNEKART_EMPTY_ARG)
// Execute() and ExecuteIfBound() copy nothing in this form; they pass on the address of an empty
// block.
#define DECLARE_DYNAMIC_DELEGATE(Name) DUNEKART_DYNAMIC_DELEGATE(Name, DUNEKART_EMPTY_ARG, DUNEKART_EMPTY_ARG, DUNEKART_EMPTY_ARG)
// The block holds just ReturnValue, at offset 0. `(int32, FGetCount)` yields `int32 Execute()
// const`, which returns 0 if no result is written.
#define DECLARE_DYNAMIC_DELEGATE_RetVal(RetType, Name)                                                                                     \
	DUNEKART_DYNAMIC_DELEGATE_RETVAL(RetType, Name, DUNEKART_EMPTY_ARG, DUNEKART_EMPTY_ARG, DUNEKART_EMPTY_ARG)
// `(FOnLapDone, int32, Lap)` gives `struct FOnLapDone_Parms { int32 Lap{}; };` and `void
// Broadcast(int32 InLap) const`. Broadcast(3) sets Parms.Lap to 3 and then processes the bindings.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(Name, T1, P1)                                                                          \
	DUNEKART_DYNAMIC_MULTICAST_DELEGATE(Name, DUNEKART_DELEGATE_MEMBERS_1(T1, P1), DUNEKART_DELEGATE_SIGNATURE_1(T1, P1),                  \
	                                    DUNEKART_DELEGATE_ASSIGN_1(T1, P1))
// Uses the same three helpers as the multicast form, so both have the same block for the same
// parameter; only the base class and the call methods differ.
#define DECLARE_DYNAMIC_DELEGATE_OneParam(Name, T1, P1)                                                                                    \
	DUNEKART_DYNAMIC_DELEGATE(Name, DUNEKART_DELEGATE_MEMBERS_1(T1, P1), DUNEKART_DELEGATE_SIGNATURE_1(T1, P1),                            \
	                          DUNEKART_DELEGATE_ASSIGN_1(T1, P1))
// The return type is the first macro argument but the last member. `(bool, FCanStart, int32,
// Players)` puts Players at 0 and ReturnValue at 4, 8 bytes in all with padding.
#define DECLARE_DYNAMIC_DELEGATE_RetVal_OneParam(RetType, Name, T1, P1)                                                                    \
	DUNEKART_DYNAMIC_DELEGATE_RETVAL(RetType, Name, DUNEKART_DELEGATE_MEMBERS_1(T1, P1), DUNEKART_DELEGATE_SIGNATURE_1(T1, P1),            \
	                                 DUNEKART_DELEGATE_ASSIGN_1(T1, P1))
// Takes five arguments: the delegate name and two pairs of type and name. There is a comma between
// a type and its name, unlike in a normal parameter list.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(Name, T1, P1, T2, P2)                                                                 \
	DUNEKART_DYNAMIC_MULTICAST_DELEGATE(Name, DUNEKART_DELEGATE_MEMBERS_2(T1, P1, T2, P2), DUNEKART_DELEGATE_SIGNATURE_2(T1, P1, T2, P2),  \
	                                    DUNEKART_DELEGATE_ASSIGN_2(T1, P1, T2, P2))
// With two parameters of the same type, such as `int32, From, int32, To`, swapping the pairs
// leaves the layout unchanged, so neither the compiler nor the block size would show the mistake.
#define DECLARE_DYNAMIC_DELEGATE_TwoParams(Name, T1, P1, T2, P2)                                                                           \
	DUNEKART_DYNAMIC_DELEGATE(Name, DUNEKART_DELEGATE_MEMBERS_2(T1, P1, T2, P2), DUNEKART_DELEGATE_SIGNATURE_2(T1, P1, T2, P2),            \
	                          DUNEKART_DELEGATE_ASSIGN_2(T1, P1, T2, P2))
// `(float, FGetScale, uint8, Kind, int32, Level)` puts Kind at 0, Level at 4 and ReturnValue at 8,
// 12 bytes in all.
#define DECLARE_DYNAMIC_DELEGATE_RetVal_TwoParams(RetType, Name, T1, P1, T2, P2)                                                           \
	DUNEKART_DYNAMIC_DELEGATE_RETVAL(RetType, Name, DUNEKART_DELEGATE_MEMBERS_2(T1, P1, T2, P2),                                           \
	                                 DUNEKART_DELEGATE_SIGNATURE_2(T1, P1, T2, P2), DUNEKART_DELEGATE_ASSIGN_2(T1, P1, T2, P2))
// For a pointer parameter the block copies just the pointer, so the object it points to has to
// stay alive for the whole broadcast.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(Name, T1, P1, T2, P2, T3, P3)                                                       \
	DUNEKART_DYNAMIC_MULTICAST_DELEGATE(Name, DUNEKART_DELEGATE_MEMBERS_3(T1, P1, T2, P2, T3, P3),                                         \
	                                    DUNEKART_DELEGATE_SIGNATURE_3(T1, P1, T2, P2, T3, P3),                                             \
	                                    DUNEKART_DELEGATE_ASSIGN_3(T1, P1, T2, P2, T3, P3))
// All three helpers carry the suffix 3 while the macro's own name spells the count as a word, so
// nothing but this line ties the two together.
#define DECLARE_DYNAMIC_DELEGATE_ThreeParams(Name, T1, P1, T2, P2, T3, P3)                                                                 \
	DUNEKART_DYNAMIC_DELEGATE(Name, DUNEKART_DELEGATE_MEMBERS_3(T1, P1, T2, P2, T3, P3),                                                   \
	                          DUNEKART_DELEGATE_SIGNATURE_3(T1, P1, T2, P2, T3, P3), DUNEKART_DELEGATE_ASSIGN_3(T1, P1, T2, P2, T3, P3))
// Three parameters and a result make four members. With `uint8, int32, double` in front, the
// parameters end at 16 and a bool result sits there, which rounds the block up to 24 bytes.
#define DECLARE_DYNAMIC_DELEGATE_RetVal_ThreeParams(RetType, Name, T1, P1, T2, P2, T3, P3)                                                 \
	DUNEKART_DYNAMIC_DELEGATE_RETVAL(RetType, Name, DUNEKART_DELEGATE_MEMBERS_3(T1, P1, T2, P2, T3, P3),                                   \
	                                 DUNEKART_DELEGATE_SIGNATURE_3(T1, P1, T2, P2, T3, P3),                                                \
	                                 DUNEKART_DELEGATE_ASSIGN_3(T1, P1, T2, P2, T3, P3))
// Nine arguments: the name and four pairs. A wrong count is caught by the preprocessor, before any
// of the code is compiled.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(Name, T1, P1, T2, P2, T3, P3, T4, P4)                                                \
	DUNEKART_DYNAMIC_MULTICAST_DELEGATE(Name, DUNEKART_DELEGATE_MEMBERS_4(T1, P1, T2, P2, T3, P3, T4, P4),                                 \
	                                    DUNEKART_DELEGATE_SIGNATURE_4(T1, P1, T2, P2, T3, P3, T4, P4),                                     \
	                                    DUNEKART_DELEGATE_ASSIGN_4(T1, P1, T2, P2, T3, P3, T4, P4))
// ExecuteIfBound takes the same four values as Execute. The caller's argument expressions are
// evaluated even when nothing is bound; only the copies into the block are skipped.
#define DECLARE_DYNAMIC_DELEGATE_FourParams(Name, T1, P1, T2, P2, T3, P3, T4, P4)                                                          \
	DUNEKART_DYNAMIC_DELEGATE(Name, DUNEKART_DELEGATE_MEMBERS_4(T1, P1, T2, P2, T3, P3, T4, P4),                                           \
	                          DUNEKART_DELEGATE_SIGNATURE_4(T1, P1, T2, P2, T3, P3, T4, P4),                                               \
	                          DUNEKART_DELEGATE_ASSIGN_4(T1, P1, T2, P2, T3, P3, T4, P4))
// Ten arguments, because the return type comes before the name. Giving the name first would make
// it the type of ReturnValue.
#define DECLARE_DYNAMIC_DELEGATE_RetVal_FourParams(RetType, Name, T1, P1, T2, P2, T3, P3, T4, P4)                                          \
	DUNEKART_DYNAMIC_DELEGATE_RETVAL(RetType, Name, DUNEKART_DELEGATE_MEMBERS_4(T1, P1, T2, P2, T3, P3, T4, P4),                           \
	                                 DUNEKART_DELEGATE_SIGNATURE_4(T1, P1, T2, P2, T3, P3, T4, P4),                                        \
	                                 DUNEKART_DELEGATE_ASSIGN_4(T1, P1, T2, P2, T3, P3, T4, P4))
// The five values are copied once per Broadcast, whatever the number of bound functions.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_FiveParams(Name, T1, P1, T2, P2, T3, P3, T4, P4, T5, P5)                                        \
	DUNEKART_DYNAMIC_MULTICAST_DELEGATE(Name, DUNEKART_DELEGATE_MEMBERS_5(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5),                         \
	                                    DUNEKART_DELEGATE_SIGNATURE_5(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5),                             \
	                                    DUNEKART_DELEGATE_ASSIGN_5(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5))
// The class can be used as a member like any other type; changing its parameters changes the
// block, so bound functions have to be changed along with it.
#define DECLARE_DYNAMIC_DELEGATE_FiveParams(Name, T1, P1, T2, P2, T3, P3, T4, P4, T5, P5)                                                  \
	DUNEKART_DYNAMIC_DELEGATE(Name, DUNEKART_DELEGATE_MEMBERS_5(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5),                                   \
	                          DUNEKART_DELEGATE_SIGNATURE_5(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5),                                       \
	                          DUNEKART_DELEGATE_ASSIGN_5(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5))
// A result is delivered through ReturnValue only. A reference parameter is no second way out, as
// its changed copy ends with the block.
#define DECLARE_DYNAMIC_DELEGATE_RetVal_FiveParams(RetType, Name, T1, P1, T2, P2, T3, P3, T4, P4, T5, P5)                                  \
	DUNEKART_DYNAMIC_DELEGATE_RETVAL(RetType, Name, DUNEKART_DELEGATE_MEMBERS_5(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5),                   \
	                                 DUNEKART_DELEGATE_SIGNATURE_5(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5),                                \
	                                 DUNEKART_DELEGATE_ASSIGN_5(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5))
// Thirteen arguments: the name and six pairs.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_SixParams(Name, T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6)                                 \
	DUNEKART_DYNAMIC_MULTICAST_DELEGATE(Name, DUNEKART_DELEGATE_MEMBERS_6(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6),                 \
	                                    DUNEKART_DELEGATE_SIGNATURE_6(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6),                     \
	                                    DUNEKART_DELEGATE_ASSIGN_6(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6))
// The helper calls repeat the full argument list three times, and each has to pass all six pairs
// in the same order, or the member, parameter and assignment for a name no longer belong together.
#define DECLARE_DYNAMIC_DELEGATE_SixParams(Name, T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6)                                           \
	DUNEKART_DYNAMIC_DELEGATE(Name, DUNEKART_DELEGATE_MEMBERS_6(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6),                           \
	                          DUNEKART_DELEGATE_SIGNATURE_6(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6),                               \
	                          DUNEKART_DELEGATE_ASSIGN_6(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6))
// Six int32 parameters fill bytes 0 to 23, so an int32 result would lie at 24 and the block would
// take 28 bytes.
#define DECLARE_DYNAMIC_DELEGATE_RetVal_SixParams(RetType, Name, T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6)                           \
	DUNEKART_DYNAMIC_DELEGATE_RETVAL(RetType, Name, DUNEKART_DELEGATE_MEMBERS_6(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6),           \
	                                 DUNEKART_DELEGATE_SIGNATURE_6(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6),                        \
	                                 DUNEKART_DELEGATE_ASSIGN_6(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6))
// Fifteen arguments: the name and seven pairs. Related values can be grouped in a struct and
// passed as one parameter, which needs fewer pairs.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_SevenParams(Name, T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6, T7, P7)                       \
	DUNEKART_DYNAMIC_MULTICAST_DELEGATE(Name, DUNEKART_DELEGATE_MEMBERS_7(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6, T7, P7),         \
	                                    DUNEKART_DELEGATE_SIGNATURE_7(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6, T7, P7),             \
	                                    DUNEKART_DELEGATE_ASSIGN_7(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6, T7, P7))
// Both call methods are generated from the one SIGNATURE_7 expansion, so their parameter lists
// cannot drift apart.
#define DECLARE_DYNAMIC_DELEGATE_SevenParams(Name, T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6, T7, P7)                                 \
	DUNEKART_DYNAMIC_DELEGATE(Name, DUNEKART_DELEGATE_MEMBERS_7(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6, T7, P7),                   \
	                          DUNEKART_DELEGATE_SIGNATURE_7(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6, T7, P7),                       \
	                          DUNEKART_DELEGATE_ASSIGN_7(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6, T7, P7))
// The seven parameters keep the offsets they have in the forms without a result, because
// ReturnValue is added behind them.
#define DECLARE_DYNAMIC_DELEGATE_RetVal_SevenParams(RetType, Name, T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6, T7, P7)                 \
	DUNEKART_DYNAMIC_DELEGATE_RETVAL(RetType, Name, DUNEKART_DELEGATE_MEMBERS_7(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6, T7, P7),   \
	                                 DUNEKART_DELEGATE_SIGNATURE_7(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6, T7, P7),                \
	                                 DUNEKART_DELEGATE_ASSIGN_7(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6, T7, P7))
// Seventeen arguments, the longest multicast form. A further value has to go into a struct
// parameter or a new set of helpers.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_EightParams(Name, T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6, T7, P7, T8, P8)               \
	DUNEKART_DYNAMIC_MULTICAST_DELEGATE(Name, DUNEKART_DELEGATE_MEMBERS_8(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6, T7, P7, T8, P8), \
	                                    DUNEKART_DELEGATE_SIGNATURE_8(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6, T7, P7, T8, P8),     \
	                                    DUNEKART_DELEGATE_ASSIGN_8(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6, T7, P7, T8, P8))
// The block is a local variable, so eight large value types take their full size on the stack for
// each call, and nested calls add up.
#define DECLARE_DYNAMIC_DELEGATE_EightParams(Name, T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6, T7, P7, T8, P8)                         \
	DUNEKART_DYNAMIC_DELEGATE(Name, DUNEKART_DELEGATE_MEMBERS_8(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6, T7, P7, T8, P8),           \
	                          DUNEKART_DELEGATE_SIGNATURE_8(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6, T7, P7, T8, P8),               \
	                          DUNEKART_DELEGATE_ASSIGN_8(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6, T7, P7, T8, P8))
// Eighteen arguments: return type, name and eight pairs. With eight int32 parameters the last one
// sits at 28 and ReturnValue at 32; a bool result then makes the block 36 bytes.
#define DECLARE_DYNAMIC_DELEGATE_RetVal_EightParams(RetType, Name, T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6, T7, P7, T8, P8)         \
	DUNEKART_DYNAMIC_DELEGATE_RETVAL(RetType, Name,                                                                                        \
	                                 DUNEKART_DELEGATE_MEMBERS_8(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6, T7, P7, T8, P8),          \
	                                 DUNEKART_DELEGATE_SIGNATURE_8(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6, T7, P7, T8, P8),        \
	                                 DUNEKART_DELEGATE_ASSIGN_8(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6, T7, P7, T8, P8))
