#include "UObject/GCObject.h"

namespace
{
// Never destroyed, so that holders which are themselves destroyed while the program exits can still unregister.
TArray<FGCObject*>& Referencers()
{
	static TArray<FGCObject*>* All = new TArray<FGCObject*>();
	return *All;
}
} // namespace

FGCObject::FGCObject()
{
	Referencers().Add(this);
}

FGCObject::FGCObject(const FGCObject&)
{
	Referencers().Add(this);
}

FGCObject::~FGCObject()
{
	Referencers().RemoveSingle(this);
}

const TArray<FGCObject*>& FGCObject::GetAllReferencers()
{
	return Referencers();
}
