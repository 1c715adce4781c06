#pragma once

#include "UObject/ObjectBase.h"

// Receives the object references that garbage collection follows. A referenced object marked pending kill is not
// kept: the reference is cleared instead.
class COREUOBJECT_API FReferenceCollector
{
public:
	virtual ~FReferenceCollector() = default;
	virtual void HandleObjectReference(UObject*& InObject, const UObject* InReferencingObject, const UProperty* InReferencingProperty) = 0;

	template <class UObjectType>
	void AddReferencedObject(UObjectType*& Object, const UObject* ReferencingObject = nullptr,
	                         const UProperty* ReferencingProperty = nullptr)
	{
		HandleObjectReference(*(UObject**)&Object, ReferencingObject, ReferencingProperty);
	}
	template <class UObjectType>
	void AddReferencedObjects(TArray<UObjectType*>& ObjectArray, const UObject* ReferencingObject = nullptr,
	                          const UProperty* ReferencingProperty = nullptr)
	{
		for (UObjectType*& Object : ObjectArray)
		{
			AddReferencedObject(Object, ReferencingObject, ReferencingProperty);
		}
	}
};

// A holder outside the object system that keeps objects alive: while it exists, garbage collection calls its
// AddReferencedObjects. Register on construction, unregister on destruction; game thread only.
class COREUOBJECT_API FGCObject
{
public:
	FGCObject();
	FGCObject(const FGCObject& Other);
	virtual ~FGCObject();
	FGCObject& operator=(const FGCObject&) = default;

	virtual void AddReferencedObjects(FReferenceCollector& Collector) = 0;

	// Every live holder (used by garbage collection).
	static const TArray<FGCObject*>& GetAllReferencers();
};
