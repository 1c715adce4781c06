/*
 * Keeps a process-wide table from category name to live log category, which the constructor fills,
 * the destructor clears and Find reads, each under one mutex.
 */
#include "Logging/LogCategory.h"

#include "Containers/Map.h"

#include <mutex>

namespace
{
struct FCategoryRegistry
{
	std::mutex Mutex;
	TMap<FName, FLogCategoryBase*> Categories;

	static FCategoryRegistry& Get()
	{
		// Built on first use, because categories may be globals constructed in an unspecified
		// order across files.
		static FCategoryRegistry Registry;
		return Registry;
	}
};
} // namespace

FLogCategoryBase::FLogCategoryBase(const TCHAR* CategoryName, ELogVerbosity::Type DefaultVerbosity,
                                   ELogVerbosity::Type CompileTimeVerbosity)
    : Verbosity_(DefaultVerbosity), DefaultVerbosity_(DefaultVerbosity), CompileTimeVerbosity_(CompileTimeVerbosity),
      CategoryFName(CategoryName)
{
	FCategoryRegistry& Registry = FCategoryRegistry::Get();
	std::lock_guard<std::mutex> Lock(Registry.Mutex);
	// The table holds the bare address, so a category must stay where it was constructed.
	Registry.Categories.Add(CategoryFName, this);
}

FLogCategoryBase::~FLogCategoryBase()
{
	FCategoryRegistry& Registry = FCategoryRegistry::Get();
	std::lock_guard<std::mutex> Lock(Registry.Mutex);
	Registry.Categories.Remove(CategoryFName);
}

void FLogCategoryBase::SetVerbosity(ELogVerbosity::Type Verbosity)
{
	// Anything below Fatal is raised to Fatal, so fatal messages cannot be switched off here.
	Verbosity_ = Verbosity < ELogVerbosity::Fatal ? ELogVerbosity::Fatal : Verbosity;
}

FLogCategoryBase* FLogCategoryBase::Find(const FName& CategoryName)
{
	FCategoryRegistry& Registry = FCategoryRegistry::Get();
	std::lock_guard<std::mutex> Lock(Registry.Mutex);
	return Registry.Categories.FindRef(CategoryName);
}
