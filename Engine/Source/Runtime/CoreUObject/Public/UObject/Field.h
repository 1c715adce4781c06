#pragma once

#include "UObject/Object.h"

// A reflected member of a struct or class: a property, a function, or a nested type. Fields of one struct are
// chained through Next in declaration order.
class COREUOBJECT_API UField : public UObject
{
	DECLARE_CLASS(UField, UObject, CLASS_Abstract | CLASS_Native | CLASS_Intrinsic, 0, CoreUObject, COREUOBJECT_API)

public:
	UField(const FPostConstructInitializeProperties& PCIP);
	UField(EStaticConstructor, EObjectFlags InFlags);

	// Called by a property made for this field (the compiled-in property constructor); only structs and
	// container properties accept one.
	virtual void AddCppProperty(UProperty* Property);
	// Resolves what the field needs from its owner once it is complete (a function's native code).
	virtual void Bind() {}

	UClass* GetOwnerClass() const;
	UStruct* GetOwnerStruct() const;

	UField* Next = nullptr;
};
