#include "UObject/NumericProperty.h"

#include "PropertyText.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

FString LexToSanitizedString(double Value, bool bSinglePrecision)
{
	if (std::isnan(Value) || std::isinf(Value))
	{
		return FString::Printf(TEXT("%g"), Value);
	}
	const int32 MaxDigits = bSinglePrecision ? 9 : 17;
	for (int32 Digits = 1; Digits < MaxDigits; ++Digits)
	{
		const FString Text = FString::Printf(TEXT("%.*g"), Digits, Value);
		const double Back = std::strtod(*Text, nullptr);
		if (bSinglePrecision ? static_cast<float>(Back) == static_cast<float>(Value) : Back == Value)
		{
			return Text;
		}
	}
	return FString::Printf(TEXT("%.*g"), MaxDigits, Value);
}

const TCHAR* ParseNumber(const TCHAR* Buffer, bool bFloatingPoint, int64& OutInt, double& OutFloat)
{
	Buffer = PropertyText::SkipWhitespace(Buffer);
	char* End = nullptr;
	errno = 0;
	if (bFloatingPoint)
	{
		OutFloat = std::strtod(Buffer, &End);
	}
	else
	{
		OutInt = std::strtoll(Buffer, &End, 10);
	}
	if (End == Buffer || errno == ERANGE)
	{
		return nullptr;
	}
	return End;
}

void UByteProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
                                   int32 PortFlags) const
{
	const uint8 Value = *static_cast<const uint8*>(PropertyValue);
	if (Enum && Enum->IsValidEnumValue(Value))
	{
		ValueStr += Enum->GetNameStringByValue(Value);
		return;
	}
	Super::ExportTextItem(ValueStr, PropertyValue, DefaultValue, Parent, PortFlags);
}

const TCHAR* UByteProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject) const
{
	if (Enum && (std::isalpha(static_cast<unsigned char>(*Buffer)) || *Buffer == '_'))
	{
		const TCHAR* End = Buffer;
		while (std::isalnum(static_cast<unsigned char>(*End)) || *End == '_' || *End == ':')
		{
			++End;
		}
		const int64 Value = Enum->GetValueByNameString(FString(Buffer, static_cast<int32>(End - Buffer)));
		if (Value == INDEX_NONE)
		{
			return nullptr;
		}
		*static_cast<uint8*>(Data) = static_cast<uint8>(Value);
		return End;
	}
	return Super::ImportText_Internal(Buffer, Data, PortFlags, OwnerObject);
}
