#include "UObject/GCObject.h"

namespace
{
TArray<FGCObject*>& Referencers()
{
	static TArray<FGCObject*> All;
	return All;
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
