/*
 * Describes single-cast and multicast script delegate members to the reflection system. Both
 * classes take their value handling from TProperty over the stored delegate type, and each adds a
 * signature pointer and its own text export and import. The two are built alike, so a change to
 * one may need its counterpart in the other.
 */
#pragma once

#include "UObject/Property.h"
#include "UObject/ScriptDelegates.h"

// Dynamic delegate members; SignatureFunction is the delegate's signature. Bindings are weak, so garbage collection
// does not follow them. Text form: the bound object's path and function ("None" when unbound); import is not
// supported and fails.
typedef TProperty<FScriptDelegate, UProperty> UDelegateProperty_Super;
class COREUOBJECT_API UDelegateProperty : public UDelegateProperty_Super
{
	// The base is passed by its typedef because `TProperty<FScriptDelegate, UProperty>` has a bare
	// comma, which the preprocessor would take as the end of a macro argument.
	DECLARE_CLASS(UDelegateProperty, UDelegateProperty_Super, CLASS_Native | CLASS_Intrinsic, 0, CoreUObject, COREUOBJECT_API)

public:
	// Leaves SignatureFunction null.
	UDelegateProperty(const FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}
	// Offset and flags go to the base; only the signature is kept here.
	UDelegateProperty(const FPostConstructInitializeProperties& PCIP, ECppProperty, int32 InOffset, uint64 InFlags,
	                  UFunction* InSignatureFunction)
	    : Super(PCIP, EC_CppProperty, InOffset, InFlags), SignatureFunction(InSignatureFunction)
	{
	}
	virtual void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
	                            int32 PortFlags) const override;

	// Null after the one-argument constructor, so test it before following it.
	UFunction* SignatureFunction = nullptr;

protected:
	virtual const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject) const override;
};

typedef TProperty<FMulticastScriptDelegate, UProperty> UMulticastDelegateProperty_Super;
class COREUOBJECT_API UMulticastDelegateProperty : public UMulticastDelegateProperty_Super
{
	DECLARE_CLASS(UMulticastDelegateProperty, UMulticastDelegateProperty_Super, CLASS_Native | CLASS_Intrinsic, 0, CoreUObject,
	              COREUOBJECT_API)

public:
	UMulticastDelegateProperty(const FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}
	UMulticastDelegateProperty(const FPostConstructInitializeProperties& PCIP, ECppProperty, int32 InOffset, uint64 InFlags,
	                           UFunction* InSignatureFunction)
	    : Super(PCIP, EC_CppProperty, InOffset, InFlags), SignatureFunction(InSignatureFunction)
	{
	}
	virtual void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
	                            int32 PortFlags) const override;

	// Set only by the longer constructor in this class; otherwise it starts null.
	UFunction* SignatureFunction = nullptr;

protected:
	virtual const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject) const override;
};
