#include "Styling/ISlateStyle.h"

FName ISlateStyle::Join(const FName& First, const ANSICHAR* Second)
{
	if (Second == nullptr)
	{
		return First;
	}
	return FName(First.ToString() + Second);
}
