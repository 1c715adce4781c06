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
		int32 Result = 0;
		for (const FLine& Line : Lines)
		{
			const bool bCategory = FCString::Strlen(Category) == 0 || Line.Category == Category;
			if (bCategory && Line.Verbosity == Verbosity && Line.Message.Contains(Fragment, ESearchCase::CaseSensitive))
			{
				++Result;
			}
		}
		return Result;
	}

	TArray<FLine> Lines;
};
