#pragma once

#include "UObject/Class.h"

// Visits every live object of class T (and subclasses), in table order. Objects made during the walk may or may not
// be visited; destroying objects during the walk is not allowed.
class COREUOBJECT_API FObjectIteratorBase
{
public:
	explicit FObjectIteratorBase(UClass* InClass, bool bInIncludeTemplates);
	explicit operator bool() const { return Current != nullptr; }
	UObject* GetCurrent() const { return Current; }
	void Advance();

private:
	UClass* Class;
	bool bIncludeTemplates;
	int32 Index;
	UObject* Current;
};

template <class T>
class TObjectIterator : public FObjectIteratorBase
{
public:
	explicit TObjectIterator(bool bIncludeTemplates = false) : FObjectIteratorBase(T::StaticClass(), bIncludeTemplates) {}
	TObjectIterator& operator++()
	{
		Advance();
		return *this;
	}
	T* operator*() const { return (T*)GetCurrent(); }
	T* operator->() const { return (T*)GetCurrent(); }
};
