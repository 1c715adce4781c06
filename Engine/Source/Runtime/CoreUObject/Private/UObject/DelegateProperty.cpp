#include "UObject/DelegateProperty.h"

void UDelegateProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void*, UObject*, int32) const
{
	ValueStr += GetPropertyValue(PropertyValue).ToString();
}

const TCHAR* UDelegateProperty::ImportText_Internal(const TCHAR*, void*, int32, UObject*) const
{
	return nullptr;
}

void UMulticastDelegateProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void*, UObject*, int32) const
{
	ValueStr += GetPropertyValue(PropertyValue).ToString();
}

const TCHAR* UMulticastDelegateProperty::ImportText_Internal(const TCHAR*, void*, int32, UObject*) const
{
	return nullptr;
}
