#pragma once

#include "UObject/Property.h"

// A USTRUCT member. Text form: (Field=Value,...) in field order; on import unknown fields are logged and skipped and
// fields left out keep their value.
class COREUOBJECT_API UStructProperty : public UProperty
{
	DECLARE_CLASS(UStructProperty, UProperty, CLASS_Native | CLASS_Intrinsic, 0, CoreUObject, COREUOBJECT_API)

public:
	UStructProperty(const FPostConstructInitializeProperties& PCIP) : UProperty(PCIP) {}
	UStructProperty(const FPostConstructInitializeProperties& PCIP, ECppProperty, int32 InOffset, uint64 InFlags, UScriptStruct* InStruct);

	virtual void LinkInternal() override;
	virtual bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	virtual void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
	                            int32 PortFlags) const override;
	virtual bool ContainsObjectReference() const override;
	virtual void AddReferencedObjectsInValue(void* Value, FReferenceCollector& Collector, const UObject* Referencer) const override;

	UScriptStruct* Struct = nullptr;

protected:
	virtual void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const override;
	virtual void InitializeValueInternal(void* Dest) const override;
	virtual void DestroyValueInternal(void* Dest) const override;
	virtual const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject) const override;
};
