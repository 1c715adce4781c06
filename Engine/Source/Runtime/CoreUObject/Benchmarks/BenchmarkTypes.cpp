/*
 * Gives the benchmark classes their constructors and a minimal native function each. The
 * constructors only hand the initializer to the base class, and every Add returns the sum of its
 * arguments, so timings reflect the object system rather than work done here. UBenchmarkMode and
 * UBenchmarkPawn are the two that the benchmarks create by name; the others add to the amount of
 * registration.
 */
#include "BenchmarkTypes.h"

UBenchmarkMode::UBenchmarkMode(const FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}

// Called through ProcessEvent in BM_ProcessEvent, where 1 and 2 give 3. The body is kept trivial
// so that the cost of the reflected call dominates.
int32 UBenchmarkMode::Add(int32 A, int32 B)
{
	return A + B;
}

UBenchmarkState::UBenchmarkState(const FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}

// Each class needs its own body because they all derive directly from UObject and have no common
// benchmark base.
int32 UBenchmarkState::Add(int32 A, int32 B)
{
	return A + B;
}

// Runs 100 times per iteration of BM_NewObjectAndCollect, so any work added here becomes part of
// that timing.
UBenchmarkPawn::UBenchmarkPawn(const FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}

int32 UBenchmarkPawn::Add(int32 A, int32 B)
{
	return A + B;
}

UBenchmarkController::UBenchmarkController(const FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}

int32 UBenchmarkController::Add(int32 A, int32 B)
{
	return A + B;
}

UBenchmarkCameraManager::UBenchmarkCameraManager(const FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}

int32 UBenchmarkCameraManager::Add(int32 A, int32 B)
{
	return A + B;
}

UBenchmarkHud::UBenchmarkHud(const FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}

int32 UBenchmarkHud::Add(int32 A, int32 B)
{
	return A + B;
}

// Super is UObject here, not UBenchmarkHud, so no other benchmark constructor runs first.
UBenchmarkMenuHud::UBenchmarkMenuHud(const FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}

int32 UBenchmarkMenuHud::Add(int32 A, int32 B)
{
	return A + B;
}

UBenchmarkImpactEffect::UBenchmarkImpactEffect(const FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}

int32 UBenchmarkImpactEffect::Add(int32 A, int32 B)
{
	return A + B;
}

UBenchmarkTrackPoint::UBenchmarkTrackPoint(const FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}

int32 UBenchmarkTrackPoint::Add(int32 A, int32 B)
{
	return A + B;
}

UBenchmarkSettings::UBenchmarkSettings(const FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}

int32 UBenchmarkSettings::Add(int32 A, int32 B)
{
	return A + B;
}

UBenchmarkViewport::UBenchmarkViewport(const FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}

int32 UBenchmarkViewport::Add(int32 A, int32 B)
{
	return A + B;
}

UBenchmarkDustType::UBenchmarkDustType(const FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}

int32 UBenchmarkDustType::Add(int32 A, int32 B)
{
	return A + B;
}

UBenchmarkEngineSound::UBenchmarkEngineSound(const FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}

int32 UBenchmarkEngineSound::Add(int32 A, int32 B)
{
	return A + B;
}

UBenchmarkMovement::UBenchmarkMovement(const FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}

int32 UBenchmarkMovement::Add(int32 A, int32 B)
{
	return A + B;
}

// Despite the class name, Add is an ordinary member function and needs an instance, as in the
// other classes.
UBenchmarkLibrary::UBenchmarkLibrary(const FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}

int32 UBenchmarkLibrary::Add(int32 A, int32 B)
{
	return A + B;
}

UBenchmarkMenuMode::UBenchmarkMenuMode(const FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}

int32 UBenchmarkMenuMode::Add(int32 A, int32 B)
{
	return A + B;
}

UBenchmarkItemStyle::UBenchmarkItemStyle(const FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}

int32 UBenchmarkItemStyle::Add(int32 A, int32 B)
{
	return A + B;
}

UBenchmarkSoundsStyle::UBenchmarkSoundsStyle(const FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}

int32 UBenchmarkSoundsStyle::Add(int32 A, int32 B)
{
	return A + B;
}

UBenchmarkMenuStyle::UBenchmarkMenuStyle(const FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}

int32 UBenchmarkMenuStyle::Add(int32 A, int32 B)
{
	return A + B;
}

// Also built straight on UObject; it does not extend UBenchmarkPawn, and its Add overrides
// nothing.
UBenchmarkBuggyPawn::UBenchmarkBuggyPawn(const FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}

int32 UBenchmarkBuggyPawn::Add(int32 A, int32 B)
{
	return A + B;
}
