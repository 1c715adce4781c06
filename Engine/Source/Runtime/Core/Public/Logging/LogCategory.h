#pragma once

#include "CoreTypes.h"
#include "Logging/LogVerbosity.h"
#include "UObject/NameTypes.h"

// A named log category. Messages above its current verbosity are suppressed at run time, messages above its
// compile-time verbosity are compiled out. Categories register themselves so that they can be found by name.
class FLogCategoryBase
{
public:
	FLogCategoryBase(const TCHAR* CategoryName, ELogVerbosity::Type DefaultVerbosity, ELogVerbosity::Type CompileTimeVerbosity);
	~FLogCategoryBase();
	FLogCategoryBase(const FLogCategoryBase&) = delete;
	FLogCategoryBase& operator=(const FLogCategoryBase&) = delete;

	bool IsSuppressed(ELogVerbosity::Type Verbosity) const { return Verbosity > Verbosity_; }
	const FName& GetCategoryName() const { return CategoryFName; }
	ELogVerbosity::Type GetVerbosity() const { return Verbosity_; }
	ELogVerbosity::Type GetDefaultVerbosity() const { return DefaultVerbosity_; }
	ELogVerbosity::Type GetCompileTimeVerbosity() const { return CompileTimeVerbosity_; }
	// Fatal messages can never be suppressed.
	void SetVerbosity(ELogVerbosity::Type Verbosity);

	static FLogCategoryBase* Find(const FName& CategoryName);

private:
	ELogVerbosity::Type Verbosity_;
	ELogVerbosity::Type DefaultVerbosity_;
	ELogVerbosity::Type CompileTimeVerbosity_;
	FName CategoryFName;
};

template <ELogVerbosity::Type InDefaultVerbosity, ELogVerbosity::Type InCompileTimeVerbosity>
class FLogCategory : public FLogCategoryBase
{
public:
	static constexpr ELogVerbosity::Type CompileTimeVerbosity = InCompileTimeVerbosity;
	explicit FLogCategory(const TCHAR* CategoryName) : FLogCategoryBase(CategoryName, InDefaultVerbosity, InCompileTimeVerbosity) {}
};
