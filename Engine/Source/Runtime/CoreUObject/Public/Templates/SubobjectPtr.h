#pragma once

#include "CoreTypes.h"

// A member holding a default subobject made in the constructor (`TSubobjectPtr<USpringArmComponent> SpringArm;`).
// It reads like a plain pointer and is laid out as one, so the property system treats it as an object reference.
template <class T>
class TSubobjectPtr
{
public:
	TSubobjectPtr() = default;
	TSubobjectPtr(T* InObject) : Object(InObject) {}
	TSubobjectPtr& operator=(T* InObject)
	{
		Object = InObject;
		return *this;
	}

	T* Get() const { return Object; }
	T* operator->() const { return Object; }
	T& operator*() const { return *Object; }
	operator T*() const { return Object; }
	bool IsValid() const { return Object != nullptr; }

private:
	T* Object = nullptr;
};
