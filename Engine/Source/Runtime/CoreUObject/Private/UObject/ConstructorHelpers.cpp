#include "UObject/ConstructorHelpers.h"

#include "ObjectInternals.h"

namespace ConstructorHelpers
{
void FailedToFind(const TCHAR* ObjectToFind)
{
	UObject* Constructing = GetConstructingObject();
	UE_LOG(LogUObjectGlobals, Error, TEXT("CDO Constructor (%s): Failed to find %s"),
	       Constructing ? *Constructing->GetClass()->GetName() : TEXT("Unknown"), ObjectToFind);
}

FString StripObjectClass(const FString& PathName)
{
	int32 Quote = INDEX_NONE;
	if (PathName.FindChar('\'', Quote) && PathName.EndsWith(TEXT("'")) && Quote < PathName.Len() - 1)
	{
		return PathName.Mid(Quote + 1, PathName.Len() - Quote - 2);
	}
	return PathName;
}
} // namespace ConstructorHelpers
