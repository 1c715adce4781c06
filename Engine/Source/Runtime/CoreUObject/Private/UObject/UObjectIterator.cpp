/*
 * Walks the object table slot by slot and stops at objects of the wanted class, passing over empty
 * slots, objects being destroyed and, unless asked for, templates.
 */
#include "UObject/UObjectIterator.h"

#include "UObjectArray.h"

FObjectIteratorBase::FObjectIteratorBase(UClass* InClass, bool bInIncludeTemplates)
    : Class(InClass), bIncludeTemplates(bInIncludeTemplates), Index(-1), Current(nullptr)
{
	Advance();
}

void FObjectIteratorBase::Advance()
{
	FUObjectArray& Objects = FUObjectArray::Get();
	Current = nullptr;
	// Index starts at -1, so the first step reads slot 0.
	while (++Index < Objects.NumSlots())
	{
		UObject* Object = static_cast<UObject*>(Objects.GetObject(Index));
		if (Object && Object->IsA(Class) && !Object->HasAnyFlags(RF_Unreachable | RF_BeginDestroyed) &&
		    (bIncludeTemplates || !Object->IsTemplate()))
		{
			Current = Object;
			return;
		}
	}
}
