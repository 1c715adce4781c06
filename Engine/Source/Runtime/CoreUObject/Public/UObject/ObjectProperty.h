/*
 * Describes variables that refer to an object, through a raw pointer, a class pointer or a weak
 * pointer. The common base declares linking and text conversion and leaves reading and writing the
 * slot to two pure virtual accessors. TUObjectPropertyBase joins that base to TProperty's typed
 * value operations, and the concrete classes supply the accessors. The raw pointer form, and the
 * class form derived from it, report that they contain object references; the weak form does not.
 */
#pragma once

#include "UObject/Property.h"
#include "UObject/WeakObjectPtr.h"

// Properties referring to objects. Text form: "None", or the class name and path of the object
// (SoundCue'/Game/Sounds/Engine.Engine'); import also accepts a bare path and resolves it with StaticLoadObject.
class COREUOBJECT_API UObjectPropertyBase : public UProperty
{
	DECLARE_CLASS(UObjectPropertyBase, UProperty, CLASS_Abstract | CLASS_Native | CLASS_Intrinsic, 0, CoreUObject, COREUOBJECT_API)

public:
	UObjectPropertyBase(const FPostConstructInitializeProperties& PCIP) : UProperty(PCIP) {}
	// Leaves PropertyClass null. TUObjectPropertyBase comes through here and fills it in
	// afterwards.
	UObjectPropertyBase(const FPostConstructInitializeProperties& PCIP, ECppProperty, int32 InOffset, uint64 InFlags)
	    : UProperty(PCIP, EC_CppProperty, InOffset, InFlags)
	{
	}
	UObjectPropertyBase(const FPostConstructInitializeProperties& PCIP, ECppProperty, int32 InOffset, uint64 InFlags, UClass* InClass)
	    : UProperty(PCIP, EC_CppProperty, InOffset, InFlags), PropertyClass(InClass)
	{
	}

	// Takes the address of the value, not of its container. ContainerPtrToValuePtr produces it:
	// with offset 0x40 and 8-byte elements, index 2 lies at container + 0x50.
	virtual UObject* GetObjectPropertyValue(const void* PropertyValueAddress) const = 0;
	virtual void SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const = 0;
	virtual void LinkInternal() override;
	virtual void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
	                            int32 PortFlags) const override;

	// Objects this property may refer to; the metaclass of class properties.
	UClass* PropertyClass = nullptr;

protected:
	virtual const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject) const override;
	// Whether an object found by import may be stored.
	virtual bool AllowObject(UObject* Object) const;
};

// Has no DECLARE_CLASS of its own, so StaticClass found through it is that of UObjectPropertyBase.
// That makes UObjectPropertyBase the reflected super class of the concrete properties, although
// their C++ Super is this template.
template <typename InTCppType>
class TUObjectPropertyBase : public TProperty<InTCppType, UObjectPropertyBase>
{
	typedef TProperty<InTCppType, UObjectPropertyBase> Base;

public:
	TUObjectPropertyBase(const FPostConstructInitializeProperties& PCIP) : Base(PCIP) {}
	TUObjectPropertyBase(const FPostConstructInitializeProperties& PCIP, ECppProperty, int32 InOffset, uint64 InFlags, UClass* InClass)
	    : Base(PCIP, EC_CppProperty, InOffset, InFlags)
	{
		// TProperty has no constructor taking a class, so this is set after the base is built,
		// when the property has already been added to its outer. The this-> is needed because the
		// base depends on a template parameter.
		this->PropertyClass = InClass;
	}
};

// UObject* members, TSubclassOf<> goes through UClassProperty.
class COREUOBJECT_API UObjectProperty : public TUObjectPropertyBase<UObject*>
{
	DECLARE_CLASS(UObjectProperty, TUObjectPropertyBase<UObject*>, CLASS_Native | CLASS_Intrinsic, 0, CoreUObject, COREUOBJECT_API)

public:
	UObjectProperty(const FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}
	UObjectProperty(const FPostConstructInitializeProperties& PCIP, ECppProperty, int32 InOffset, uint64 InFlags, UClass* InClass)
	    : Super(PCIP, EC_CppProperty, InOffset, InFlags, InClass)
	{
	}

	virtual UObject* GetObjectPropertyValue(const void* PropertyValueAddress) const override
	{
		// A raw read: null comes back as null, and the object is not compared with PropertyClass.
		return *(UObject* const*)PropertyValueAddress;
	}
	virtual void SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const override
	{
		*(UObject**)PropertyValueAddress = Value;
	}
	// UProperty's default is false, and a property that holds strong references has to override it
	// together with AddReferencedObjectsInValue.
	virtual bool ContainsObjectReference() const override { return true; }
	virtual void AddReferencedObjectsInValue(void* Value, FReferenceCollector& Collector, const UObject* Referencer) const override;
};

// UClass* and TSubclassOf<T> members: a class that is MetaClass or derives from it.
class COREUOBJECT_API UClassProperty : public UObjectProperty
{
	DECLARE_CLASS(UClassProperty, UObjectProperty, CLASS_Native | CLASS_Intrinsic, 0, CoreUObject, COREUOBJECT_API)

public:
	UClassProperty(const FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}
	// The last argument is the metaclass, unlike in UObjectProperty, where the same position sets
	// PropertyClass.
	UClassProperty(const FPostConstructInitializeProperties& PCIP, ECppProperty, int32 InOffset, uint64 InFlags, UClass* InMetaClass);

	UClass* MetaClass = nullptr;

protected:
	virtual bool AllowObject(UObject* Object) const override;
};

// TWeakObjectPtr<T> members; they keep nothing alive.
class COREUOBJECT_API UWeakObjectProperty : public TUObjectPropertyBase<FWeakObjectPtr>
{
	DECLARE_CLASS(UWeakObjectProperty, TUObjectPropertyBase<FWeakObjectPtr>, CLASS_Native | CLASS_Intrinsic, 0, CoreUObject,
	              COREUOBJECT_API)

public:
	UWeakObjectProperty(const FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}
	UWeakObjectProperty(const FPostConstructInitializeProperties& PCIP, ECppProperty, int32 InOffset, uint64 InFlags, UClass* InClass)
	    : Super(PCIP, EC_CppProperty, InOffset, InFlags, InClass)
	{
	}

	// Resolves the weak pointer at each call, so a slot that was set earlier can yield null once
	// its object is gone.
	virtual UObject* GetObjectPropertyValue(const void* PropertyValueAddress) const override
	{
		return ((const FWeakObjectPtr*)PropertyValueAddress)->Get();
	}
	// Goes through FWeakObjectPtr's own assignment, so the slot must already hold a constructed
	// FWeakObjectPtr.
	virtual void SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const override
	{
		*(FWeakObjectPtr*)PropertyValueAddress = Value;
	}
};
