#pragma once

#include "UObject/Property.h"

// FString, FName and FText properties. Strings export quoted with backslash escapes when delimited (inside structs
// and arrays) and as they are otherwise; names export bare; texts export as their string.
typedef TProperty<FString, UProperty> UStrProperty_Super;
class COREUOBJECT_API UStrProperty : public UStrProperty_Super
{
	DECLARE_CLASS(UStrProperty, UStrProperty_Super, CLASS_Native | CLASS_Intrinsic, 0, CoreUObject, COREUOBJECT_API)

public:
	UStrProperty(const FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}
	UStrProperty(const FPostConstructInitializeProperties& PCIP, ECppProperty, int32 InOffset, uint64 InFlags)
	    : Super(PCIP, EC_CppProperty, InOffset, InFlags)
	{
	}
	virtual bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	virtual void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
	                            int32 PortFlags) const override;

protected:
	virtual const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject) const override;
};

typedef TProperty<FName, UProperty> UNameProperty_Super;
class COREUOBJECT_API UNameProperty : public UNameProperty_Super
{
	DECLARE_CLASS(UNameProperty, UNameProperty_Super, CLASS_Native | CLASS_Intrinsic, 0, CoreUObject, COREUOBJECT_API)

public:
	UNameProperty(const FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}
	UNameProperty(const FPostConstructInitializeProperties& PCIP, ECppProperty, int32 InOffset, uint64 InFlags)
	    : Super(PCIP, EC_CppProperty, InOffset, InFlags)
	{
	}
	virtual void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
	                            int32 PortFlags) const override;

protected:
	virtual const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject) const override;
};

typedef TProperty<FText, UProperty> UTextProperty_Super;
class COREUOBJECT_API UTextProperty : public UTextProperty_Super
{
	DECLARE_CLASS(UTextProperty, UTextProperty_Super, CLASS_Native | CLASS_Intrinsic, 0, CoreUObject, COREUOBJECT_API)

public:
	UTextProperty(const FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}
	UTextProperty(const FPostConstructInitializeProperties& PCIP, ECppProperty, int32 InOffset, uint64 InFlags)
	    : Super(PCIP, EC_CppProperty, InOffset, InFlags)
	{
	}
	virtual bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	virtual void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
	                            int32 PortFlags) const override;

protected:
	virtual const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject) const override;
};
