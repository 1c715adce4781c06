/*
 * Reads, writes, prints and parses numbers at raw addresses through one virtual interface, so
 * callers need not know the stored C++ type. UNumericProperty fixes that interface in terms of
 * int64 and double, and TProperty_Numeric converts between those and T. Text leaves through
 * ExportTextItem and returns through ImportText_Internal, which relies on ParseNumber;
 * UByteProperty overrides both to deal with enum entries. Data pointers must address the value
 * itself, not the object containing it, because no offset is added here.
 */
#pragma once

#include "UObject/Property.h"

// Integer and floating-point properties. Text form: integers in decimal, floats in the shortest form that reads back
// to the same value; a byte property with an enum uses the entry's short name.
class COREUOBJECT_API UNumericProperty : public UProperty
{
	DECLARE_CLASS(UNumericProperty, UProperty, CLASS_Abstract | CLASS_Native | CLASS_Intrinsic, 0, CoreUObject, COREUOBJECT_API)

public:
	UNumericProperty(const FPostConstructInitializeProperties& PCIP) : UProperty(PCIP) {}
	// The unnamed ECppProperty argument carries no data; it only selects this overload, which
	// passes on the offset and flags of a compiled-in member.
	UNumericProperty(const FPostConstructInitializeProperties& PCIP, ECppProperty, int32 InOffset, uint64 InFlags)
	    : UProperty(PCIP, EC_CppProperty, InOffset, InFlags)
	{
	}

	// Tells a caller which pair of accessors keeps the value intact. A double holds every integer
	// only up to 2^53, so an int64 of 9007199254740993 read as floating point gives
	// 9007199254740992.
	virtual bool IsFloatingPoint() const = 0;
	virtual int64 GetSignedIntPropertyValue(const void* Data) const = 0;
	virtual double GetFloatingPointPropertyValue(const void* Data) const = 0;
	virtual void SetIntPropertyValue(void* Data, int64 Value) const = 0;
	virtual void SetFloatingPointPropertyValue(void* Data, double Value) const = 0;
	// The enum of a byte property; null for every other numeric property.
	virtual UEnum* GetIntPropertyEnum() const { return nullptr; }
};

// Formats a number so that reading it back gives the same value.
COREUOBJECT_API FString LexToSanitizedString(double Value, bool bSinglePrecision);
// Reads a number at Buffer; returns the position after it, or null when there is none.
COREUOBJECT_API const TCHAR* ParseNumber(const TCHAR* Buffer, bool bFloatingPoint, int64& OutInt, double& OutFloat);

template <typename T>
class TProperty_Numeric : public TProperty<T, UNumericProperty>
{
	// The template has no DECLARE_CLASS, so it names its base itself; the concrete classes use
	// Super instead.
	typedef TProperty<T, UNumericProperty> Base;

public:
	TProperty_Numeric(const FPostConstructInitializeProperties& PCIP) : Base(PCIP) {}
	TProperty_Numeric(const FPostConstructInitializeProperties& PCIP, ECppProperty, int32 InOffset, uint64 InFlags)
	    : Base(PCIP, EC_CppProperty, InOffset, InFlags)
	{
	}

	virtual bool IsFloatingPoint() const override { return std::is_floating_point_v<T>; }
	// Floating-point values lose their fraction, so 2.9 gives 2, and must fit in int64. A uint64
	// above the int64 maximum comes back negative: 18446744073709551615 reads as -1.
	virtual int64 GetSignedIntPropertyValue(const void* Data) const override { return static_cast<int64>(*static_cast<const T*>(Data)); }
	virtual double GetFloatingPointPropertyValue(const void* Data) const override
	{
		return static_cast<double>(*static_cast<const T*>(Data));
	}
	// Narrows without a range check: storing 300 in a uint8 leaves 44, and storing -1 leaves 255.
	virtual void SetIntPropertyValue(void* Data, int64 Value) const override { *static_cast<T*>(Data) = static_cast<T>(Value); }
	// For an integer T the fraction is dropped toward zero. The truncated value must fit in T,
	// since C++ leaves the conversion undefined otherwise, NaN included.
	virtual void SetFloatingPointPropertyValue(void* Data, double Value) const override { *static_cast<T*>(Data) = static_cast<T>(Value); }

	// Appends to ValueStr, so text already collected there stays. The default value, parent and
	// flags do not affect a plain number.
	virtual void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void*, UObject*, int32) const override
	{
		const T Value = *static_cast<const T*>(PropertyValue);
		if constexpr (std::is_floating_point_v<T>)
		{
			// The value is widened to double for the call, so the flag must say when it began as a
			// float. 0.1f widens to about 0.10000000149, yet "0.1" is enough to read the same
			// float back.
			ValueStr += LexToSanitizedString(static_cast<double>(Value), std::is_same_v<T, float>);
		}
		else if constexpr (std::is_signed_v<T>)
		{
			// Widening lets one format serve each signed size, and makes an int8 print as a
			// number, not a character.
			ValueStr += FString::Printf(TEXT("%lld"), static_cast<long long>(Value));
		}
		else
		{
			// Unsigned types need their own format: the largest uint64 would print as -1 through
			// the signed one.
			ValueStr += FString::Printf(TEXT("%llu"), static_cast<unsigned long long>(Value));
		}
	}

protected:
	virtual const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32, UObject*) const override
	{
		// Both outputs are passed to ParseNumber, but only the one matching T is used below.
		int64 IntValue = 0;
		double FloatValue = 0.0;
		const TCHAR* End = ParseNumber(Buffer, std::is_floating_point_v<T>, IntValue, FloatValue);
		// Without a number at Buffer, Data keeps its old value. A parsed integer is cast to T
		// unchecked, so 300 read into an int8 stores 44.
		if (End)
		{
			*static_cast<T*>(Data) = std::is_floating_point_v<T> ? static_cast<T>(FloatValue) : static_cast<T>(IntValue);
		}
		// Null reports failure; otherwise the caller can go on parsing from the returned position.
		return End;
	}
};

// The base goes to DECLARE_CLASS as a macro argument, which works because TProperty_Numeric takes
// a single template argument; a comma between two would split it. The expansion ends in its own
// semicolon, so uses need none.
#define DUNEKART_DECLARE_NUMERIC_PROPERTY(TClass, TCppType)                                                                                \
	class COREUOBJECT_API TClass : public TProperty_Numeric<TCppType>                                                                      \
	{                                                                                                                                      \
		DECLARE_CLASS(TClass, TProperty_Numeric<TCppType>, CLASS_Native | CLASS_Intrinsic, 0, CoreUObject, COREUOBJECT_API)                \
	public:                                                                                                                                \
		TClass(const FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}                                                            \
		TClass(const FPostConstructInitializeProperties& PCIP, ECppProperty, int32 InOffset, uint64 InFlags)                               \
		    : Super(PCIP, EC_CppProperty, InOffset, InFlags)                                                                               \
		{                                                                                                                                  \
		}                                                                                                                                  \
	};

// uint8 has no entry in this list because UByteProperty, written out below, covers it and adds the
// enum.
DUNEKART_DECLARE_NUMERIC_PROPERTY(UInt8Property, int8)
DUNEKART_DECLARE_NUMERIC_PROPERTY(UInt16Property, int16)
DUNEKART_DECLARE_NUMERIC_PROPERTY(UIntProperty, int32)
DUNEKART_DECLARE_NUMERIC_PROPERTY(UInt64Property, int64)
DUNEKART_DECLARE_NUMERIC_PROPERTY(UUInt16Property, uint16)
DUNEKART_DECLARE_NUMERIC_PROPERTY(UUInt32Property, uint32)
DUNEKART_DECLARE_NUMERIC_PROPERTY(UUInt64Property, uint64)
DUNEKART_DECLARE_NUMERIC_PROPERTY(UFloatProperty, float)
DUNEKART_DECLARE_NUMERIC_PROPERTY(UDoubleProperty, double)

// uint8, TEnumAsByte<E> and `enum class E : uint8` members; with an enum the text form is the entry name.
class COREUOBJECT_API UByteProperty : public TProperty_Numeric<uint8>
{
	DECLARE_CLASS(UByteProperty, TProperty_Numeric<uint8>, CLASS_Native | CLASS_Intrinsic, 0, CoreUObject, COREUOBJECT_API)

public:
	UByteProperty(const FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}
	// InEnum may be left out, which makes a plain numeric byte.
	UByteProperty(const FPostConstructInitializeProperties& PCIP, ECppProperty, int32 InOffset, uint64 InFlags, UEnum* InEnum = nullptr)
	    : Super(PCIP, EC_CppProperty, InOffset, InFlags), Enum(InEnum)
	{
	}

	virtual UEnum* GetIntPropertyEnum() const override { return Enum; }
	virtual void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
	                            int32 PortFlags) const override;

	// Null for a plain uint8. When set, it supplies the entry names for the text form, while the
	// stored value remains one byte.
	UEnum* Enum = nullptr;

protected:
	virtual const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject) const override;
};
