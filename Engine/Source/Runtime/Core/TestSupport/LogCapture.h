#pragma once

#include "CoreMinimal.h"
#include "Misc/OutputDevice.h"

// Collects the log lines written while it lives, keeping standard output quiet.
class FLogCapture : public FOutputDevice
{
public:
	struct FLine
	{
		FString Category;
		ELogVerbosity::Type Verbosity;
		FString Message;
	};

	FLogCapture()
	{
		GLog->AddOutputDevice(this);
		GLog->SetStdOutEnabled(false);
	}
	~FLogCapture() override
	{
		GLog->RemoveOutputDevice(this);
		GLog->SetStdOutEnabled(true);
	}

	void Serialize(const TCHAR* Message, ELogVerbosity::Type Verbosity, const FName& Category) override
	{
		Lines.Add(FLine{Category.ToString(), Verbosity, FString(Message)});
	}

	// Lines of the category (any when empty) at the verbosity whose text contains Fragment.
	int32 Count(const TCHAR* Fragment, ELogVerbosity::Type Verbosity, const TCHAR* Category = TEXT("")) const
	{
		return CountIf(Fragment, ESearchCase::CaseSensitive,
		               [Verbosity, Category](const FLine& Line)
		               { return Line.Verbosity == Verbosity && (FCString::Strlen(Category) == 0 || Line.Category == Category); });
	}
	// Lines of any category and verbosity whose text contains Fragment, ignoring case.
	int32 Count(const TCHAR* Fragment) const
	{
		return CountIf(Fragment, ESearchCase::IgnoreCase, [](const FLine&) { return true; });
	}
	// Warnings, errors and fatal lines whose text contains Fragment, ignoring case (all of them for an empty one).
	int32 CountWarnings(const TCHAR* Fragment = TEXT("")) const
	{
		return CountIf(Fragment, ESearchCase::IgnoreCase, [](const FLine& Line) { return Line.Verbosity <= ELogVerbosity::Warning; });
	}

	TArray<FLine> Lines;

private:
	template <typename PredicateType>
	int32 CountIf(const TCHAR* Fragment, ESearchCase::Type Case, PredicateType Predicate) const
	{
		int32 Result = 0;
		for (const FLine& Line : Lines)
		{
			if (Predicate(Line) && (*Fragment == 0 || Line.Message.Contains(Fragment, Case)))
			{
				++Result;
			}
		}
		return Result;
	}
};
