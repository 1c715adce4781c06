/*
 * Declares one reflected struct and twenty reflected classes that differ only in name. Each class
 * has five properties and two functions, which makes 100 class properties and 40 functions to
 * register. The property kinds are mixed on purpose of coverage: a config float, a replicated
 * integer, a bit-field, an array of structs and an object reference. ObjectSystemBenchmarks.cpp
 * registers them all, then uses UBenchmarkMode for reflected calls and UBenchmarkPawn for lookup
 * and creation. Adding or removing members changes what the timings measure.
 */
#pragma once

// A module of reflected classes of about the size of the game module, for registration timing.

#include "CoreUObject.h"

#include "BenchmarkTypes.generated.h"

// Element type of the Rows arrays. It must be declared before the classes, since they hold it by
// value in a TArray.
USTRUCT()
struct FBenchmarkRow
{
	GENERATED_USTRUCT_BODY()

	UPROPERTY()
	FName Name;

	// The struct has no constructor of its own, so the initialiser here is what gives a new row a
	// defined value.
	UPROPERTY()
	float Value = 0.0f;
};

// The class whose Add is called through reflection in BM_ProcessEvent. The config setting names
// the Game configuration as the source for properties marked config.
UCLASS(config = Game)
class UBenchmarkMode : public UObject
{
	GENERATED_UCLASS_BODY()

public:
	// The one property in the class that is marked config; the others take no value from
	// configuration files.
	UPROPERTY(config)
	float Sensitivity;

	// Transient keeps the value out of saved data, while Replicated marks it for networking, so
	// this property carries flags that the plain ones lack.
	UPROPERTY(Transient, Replicated)
	int32 Count;

	// A bit-field has no address and offsetof cannot be applied to it, so reflection has to
	// describe it differently from an ordinary member.
	UPROPERTY()
	uint32 bFlag : 1;

	// An array of structs needs a description of the array and of its element type, which makes it
	// a heavier property than the scalars.
	UPROPERTY()
	TArray<FBenchmarkRow> Rows;

	// UPROPERTY makes this raw pointer visible to the garbage collector, so it counts as a
	// reference to the object it points to.
	UPROPERTY()
	UObject* Target;

	// The parameters and return value must keep matching the Parms struct in BM_ProcessEvent,
	// which is passed as raw memory: A, B, then the result.
	UFUNCTION(BlueprintCallable, Category = Benchmark)
	int32 Add(int32 A, int32 B);

	// The generated code supplies the body of an implementable event, so BenchmarkTypes.cpp must
	// not define one.
	UFUNCTION(BlueprintImplementableEvent)
	void Notify();
};

// Repeats the members instead of inheriting them, so that registration has a full set of
// properties and functions to build for this class too.
UCLASS(config = Game)
class UBenchmarkState : public UObject
{
	GENERATED_UCLASS_BODY()

public:
	// Member names recur in every class, so the name table can share them, but each class still
	// gets its own property.
	UPROPERTY(config)
	float Sensitivity;

	UPROPERTY(Transient, Replicated)
	int32 Count;

	UPROPERTY()
	uint32 bFlag : 1;

	UPROPERTY()
	TArray<FBenchmarkRow> Rows;

	UPROPERTY()
	UObject* Target;

	UFUNCTION(BlueprintCallable, Category = Benchmark)
	int32 Add(int32 A, int32 B);

	UFUNCTION(BlueprintImplementableEvent)
	void Notify();
};

// Found by the path "/Script/CoreUObjectBenchmarks.BenchmarkPawn", without the U prefix. Renaming
// the class means changing that string in BM_FindClassByPath.
UCLASS(config = Game)
class UBenchmarkPawn : public UObject
{
	GENERATED_UCLASS_BODY()

public:
	UPROPERTY(config)
	float Sensitivity;

	UPROPERTY(Transient, Replicated)
	int32 Count;

	UPROPERTY()
	uint32 bFlag : 1;

	// Left empty by the constructor, so the creation benchmark does not pay for allocating rows.
	UPROPERTY()
	TArray<FBenchmarkRow> Rows;

	// The benchmark leaves this unset by any code of its own, so the pawns do not keep one another
	// alive and can all be collected.
	UPROPERTY()
	UObject* Target;

	UFUNCTION(BlueprintCallable, Category = Benchmark)
	int32 Add(int32 A, int32 B);

	UFUNCTION(BlueprintImplementableEvent)
	void Notify();
};

// No benchmark creates this class by name; it counts through the registration work it adds.
UCLASS(config = Game)
class UBenchmarkController : public UObject
{
	GENERATED_UCLASS_BODY()

public:
	UPROPERTY(config)
	float Sensitivity;

	UPROPERTY(Transient, Replicated)
	int32 Count;

	UPROPERTY()
	uint32 bFlag : 1;

	UPROPERTY()
	TArray<FBenchmarkRow> Rows;

	// Typed as plain UObject, so the classes do not refer to one another and their order in the
	// header is free.
	UPROPERTY()
	UObject* Target;

	UFUNCTION(BlueprintCallable, Category = Benchmark)
	int32 Add(int32 A, int32 B);

	UFUNCTION(BlueprintImplementableEvent)
	void Notify();
};

UCLASS(config = Game)
class UBenchmarkCameraManager : public UObject
{
	GENERATED_UCLASS_BODY()

public:
	UPROPERTY(config)
	float Sensitivity;

	UPROPERTY(Transient, Replicated)
	int32 Count;

	UPROPERTY()
	uint32 bFlag : 1;

	UPROPERTY()
	TArray<FBenchmarkRow> Rows;

	UPROPERTY()
	UObject* Target;

	UFUNCTION(BlueprintCallable, Category = Benchmark)
	int32 Add(int32 A, int32 B);

	UFUNCTION(BlueprintImplementableEvent)
	void Notify();
};

// Declared independently of UBenchmarkMenuHud below; neither is the base of the other.
UCLASS(config = Game)
class UBenchmarkHud : public UObject
{
	GENERATED_UCLASS_BODY()

public:
	UPROPERTY(config)
	float Sensitivity;

	UPROPERTY(Transient, Replicated)
	int32 Count;

	UPROPERTY()
	uint32 bFlag : 1;

	UPROPERTY()
	TArray<FBenchmarkRow> Rows;

	UPROPERTY()
	UObject* Target;

	UFUNCTION(BlueprintCallable, Category = Benchmark)
	int32 Add(int32 A, int32 B);

	UFUNCTION(BlueprintImplementableEvent)
	void Notify();
};

// Derives from UObject, so its members do not hide or extend those of UBenchmarkHud.
UCLASS(config = Game)
class UBenchmarkMenuHud : public UObject
{
	GENERATED_UCLASS_BODY()

public:
	UPROPERTY(config)
	float Sensitivity;

	UPROPERTY(Transient, Replicated)
	int32 Count;

	UPROPERTY()
	uint32 bFlag : 1;

	UPROPERTY()
	TArray<FBenchmarkRow> Rows;

	UPROPERTY()
	UObject* Target;

	UFUNCTION(BlueprintCallable, Category = Benchmark)
	int32 Add(int32 A, int32 B);

	UFUNCTION(BlueprintImplementableEvent)
	void Notify();
};

// Carries the same flags as the rest, which keeps the registration cost per class even.
UCLASS(config = Game)
class UBenchmarkImpactEffect : public UObject
{
	GENERATED_UCLASS_BODY()

public:
	UPROPERTY(config)
	float Sensitivity;

	UPROPERTY(Transient, Replicated)
	int32 Count;

	UPROPERTY()
	uint32 bFlag : 1;

	UPROPERTY()
	TArray<FBenchmarkRow> Rows;

	UPROPERTY()
	UObject* Target;

	UFUNCTION(BlueprintCallable, Category = Benchmark)
	int32 Add(int32 A, int32 B);

	UFUNCTION(BlueprintImplementableEvent)
	void Notify();
};

UCLASS(config = Game)
class UBenchmarkTrackPoint : public UObject
{
	GENERATED_UCLASS_BODY()

public:
	UPROPERTY(config)
	float Sensitivity;

	UPROPERTY(Transient, Replicated)
	int32 Count;

	UPROPERTY()
	uint32 bFlag : 1;

	UPROPERTY()
	TArray<FBenchmarkRow> Rows;

	UPROPERTY()
	UObject* Target;

	UFUNCTION(BlueprintCallable, Category = Benchmark)
	int32 Add(int32 A, int32 B);

	UFUNCTION(BlueprintImplementableEvent)
	void Notify();
};

// Uses the same Game configuration as the other classes; its name gives it no special source.
UCLASS(config = Game)
class UBenchmarkSettings : public UObject
{
	GENERATED_UCLASS_BODY()

public:
	UPROPERTY(config)
	float Sensitivity;

	UPROPERTY(Transient, Replicated)
	int32 Count;

	UPROPERTY()
	uint32 bFlag : 1;

	UPROPERTY()
	TArray<FBenchmarkRow> Rows;

	UPROPERTY()
	UObject* Target;

	UFUNCTION(BlueprintCallable, Category = Benchmark)
	int32 Add(int32 A, int32 B);

	UFUNCTION(BlueprintImplementableEvent)
	void Notify();
};

// A plain reflected object with no link to any window or rendering type.
UCLASS(config = Game)
class UBenchmarkViewport : public UObject
{
	GENERATED_UCLASS_BODY()

public:
	UPROPERTY(config)
	float Sensitivity;

	UPROPERTY(Transient, Replicated)
	int32 Count;

	UPROPERTY()
	uint32 bFlag : 1;

	UPROPERTY()
	TArray<FBenchmarkRow> Rows;

	UPROPERTY()
	UObject* Target;

	UFUNCTION(BlueprintCallable, Category = Benchmark)
	int32 Add(int32 A, int32 B);

	UFUNCTION(BlueprintImplementableEvent)
	void Notify();
};

UCLASS(config = Game)
class UBenchmarkDustType : public UObject
{
	GENERATED_UCLASS_BODY()

public:
	UPROPERTY(config)
	float Sensitivity;

	UPROPERTY(Transient, Replicated)
	int32 Count;

	UPROPERTY()
	uint32 bFlag : 1;

	UPROPERTY()
	TArray<FBenchmarkRow> Rows;

	UPROPERTY()
	UObject* Target;

	UFUNCTION(BlueprintCallable, Category = Benchmark)
	int32 Add(int32 A, int32 B);

	UFUNCTION(BlueprintImplementableEvent)
	void Notify();
};

// Holds no sound data; only the reflected member set matters here.
UCLASS(config = Game)
class UBenchmarkEngineSound : public UObject
{
	GENERATED_UCLASS_BODY()

public:
	UPROPERTY(config)
	float Sensitivity;

	UPROPERTY(Transient, Replicated)
	int32 Count;

	UPROPERTY()
	uint32 bFlag : 1;

	UPROPERTY()
	TArray<FBenchmarkRow> Rows;

	UPROPERTY()
	UObject* Target;

	UFUNCTION(BlueprintCallable, Category = Benchmark)
	int32 Add(int32 A, int32 B);

	UFUNCTION(BlueprintImplementableEvent)
	void Notify();
};

UCLASS(config = Game)
class UBenchmarkMovement : public UObject
{
	GENERATED_UCLASS_BODY()

public:
	UPROPERTY(config)
	float Sensitivity;

	UPROPERTY(Transient, Replicated)
	int32 Count;

	UPROPERTY()
	uint32 bFlag : 1;

	UPROPERTY()
	TArray<FBenchmarkRow> Rows;

	UPROPERTY()
	UObject* Target;

	UFUNCTION(BlueprintCallable, Category = Benchmark)
	int32 Add(int32 A, int32 B);

	UFUNCTION(BlueprintImplementableEvent)
	void Notify();
};

// Derives from UObject and has no static functions, so Add is reached through an instance.
UCLASS(config = Game)
class UBenchmarkLibrary : public UObject
{
	GENERATED_UCLASS_BODY()

public:
	UPROPERTY(config)
	float Sensitivity;

	UPROPERTY(Transient, Replicated)
	int32 Count;

	UPROPERTY()
	uint32 bFlag : 1;

	UPROPERTY()
	TArray<FBenchmarkRow> Rows;

	UPROPERTY()
	UObject* Target;

	UFUNCTION(BlueprintCallable, Category = Benchmark)
	int32 Add(int32 A, int32 B);

	UFUNCTION(BlueprintImplementableEvent)
	void Notify();
};

// Separate from UBenchmarkMode, with its own copy of each property and function.
UCLASS(config = Game)
class UBenchmarkMenuMode : public UObject
{
	GENERATED_UCLASS_BODY()

public:
	UPROPERTY(config)
	float Sensitivity;

	UPROPERTY(Transient, Replicated)
	int32 Count;

	UPROPERTY()
	uint32 bFlag : 1;

	UPROPERTY()
	TArray<FBenchmarkRow> Rows;

	UPROPERTY()
	UObject* Target;

	UFUNCTION(BlueprintCallable, Category = Benchmark)
	int32 Add(int32 A, int32 B);

	UFUNCTION(BlueprintImplementableEvent)
	void Notify();
};

UCLASS(config = Game)
class UBenchmarkItemStyle : public UObject
{
	GENERATED_UCLASS_BODY()

public:
	UPROPERTY(config)
	float Sensitivity;

	UPROPERTY(Transient, Replicated)
	int32 Count;

	UPROPERTY()
	uint32 bFlag : 1;

	UPROPERTY()
	TArray<FBenchmarkRow> Rows;

	UPROPERTY()
	UObject* Target;

	UFUNCTION(BlueprintCallable, Category = Benchmark)
	int32 Add(int32 A, int32 B);

	UFUNCTION(BlueprintImplementableEvent)
	void Notify();
};

// The style classes are ordinary UObject types here and share no style base.
UCLASS(config = Game)
class UBenchmarkSoundsStyle : public UObject
{
	GENERATED_UCLASS_BODY()

public:
	UPROPERTY(config)
	float Sensitivity;

	UPROPERTY(Transient, Replicated)
	int32 Count;

	UPROPERTY()
	uint32 bFlag : 1;

	UPROPERTY()
	TArray<FBenchmarkRow> Rows;

	UPROPERTY()
	UObject* Target;

	UFUNCTION(BlueprintCallable, Category = Benchmark)
	int32 Add(int32 A, int32 B);

	UFUNCTION(BlueprintImplementableEvent)
	void Notify();
};

UCLASS(config = Game)
class UBenchmarkMenuStyle : public UObject
{
	GENERATED_UCLASS_BODY()

public:
	UPROPERTY(config)
	float Sensitivity;

	UPROPERTY(Transient, Replicated)
	int32 Count;

	UPROPERTY()
	uint32 bFlag : 1;

	UPROPERTY()
	TArray<FBenchmarkRow> Rows;

	UPROPERTY()
	UObject* Target;

	UFUNCTION(BlueprintCallable, Category = Benchmark)
	int32 Add(int32 A, int32 B);

	UFUNCTION(BlueprintImplementableEvent)
	void Notify();
};

// The last of the twenty. A further class needs its constructor and Add in BenchmarkTypes.cpp as
// well.
UCLASS(config = Game)
class UBenchmarkBuggyPawn : public UObject
{
	GENERATED_UCLASS_BODY()

public:
	UPROPERTY(config)
	float Sensitivity;

	UPROPERTY(Transient, Replicated)
	int32 Count;

	UPROPERTY()
	uint32 bFlag : 1;

	UPROPERTY()
	TArray<FBenchmarkRow> Rows;

	UPROPERTY()
	UObject* Target;

	UFUNCTION(BlueprintCallable, Category = Benchmark)
	int32 Add(int32 A, int32 B);

	UFUNCTION(BlueprintImplementableEvent)
	void Notify();
};
