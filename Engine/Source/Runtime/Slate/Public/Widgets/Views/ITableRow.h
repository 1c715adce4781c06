#pragma once

// What a list asks of the rows its row generator makes.

#include "CoreMinimal.h"

class SWidget;

class SLATE_API ITableRow
{
public:
	virtual ~ITableRow() = default;
	virtual TSharedRef<SWidget> AsWidget() = 0;
	// The row's position in the list, 0 for the first.
	virtual void SetIndexInList(int32 InIndexInList) = 0;
	virtual int32 GetIndexInList() const = 0;
};
