/*
 * Lets a struct held by value act as one property, handing comparison, copying, construction and
 * destruction to its UScriptStruct. Text goes through the struct's own C++ text functions where it
 * has them, and otherwise through the (Name=Value,...) form, in which each field's property writes
 * or reads its own value. Reference collection walks the struct's RefLink chain, so that chain
 * must be built before ContainsObjectReference gives a meaningful answer.
 */
#include "UObject/StructProperty.h"

#include "ObjectInternals.h"
#include "PropertyText.h"

#include <cctype>
#include <cstdlib>
#include <memory>

UStructProperty::UStructProperty(const FPostConstructInitializeProperties& PCIP, ECppProperty, int32 InOffset, uint64 InFlags,
                                 UScriptStruct* InStruct)
    : UProperty(PCIP, EC_CppProperty, InOffset, InFlags), Struct(InStruct)
{
	check(Struct);
	ElementSize = Struct->GetPropertiesSize();
}

void UStructProperty::LinkInternal()
{
	// The size is read again here, so that a struct whose size changed after this property was
	// constructed still gives the right ElementSize.
	ElementSize = Struct->GetPropertiesSize();
	if (Struct->StructFlags & STRUCT_ZeroConstructor)
	{
		PropertyFlags |= CPF_ZeroConstructor;
	}
}

bool UStructProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	return Struct->CompareScriptStruct(A, B, PortFlags);
}

bool UStructProperty::ContainsObjectReference() const
{
	return Struct->RefLink != nullptr;
}

void UStructProperty::AddReferencedObjectsInValue(void* Value, FReferenceCollector& Collector, const UObject* Referencer) const
{
	for (UProperty* Property = Struct->RefLink; Property; Property = Property->NextRef)
	{
		// Value is the start of the struct, so it serves as the container in which the struct's
		// fields are located.
		Property->AddReferencedObjectsInContainer(Value, Collector, Referencer);
	}
}

void UStructProperty::CopyValuesInternal(void* Dest, const void* Src, int32 Count) const
{
	Struct->CopyScriptStruct(Dest, Src, Count);
}

void UStructProperty::InitializeValueInternal(void* Dest) const
{
	// ArrayDim covers a whole static array: for a member with 3 elements, one call sets up all 3
	// structs.
	Struct->InitializeScriptStruct(Dest, ArrayDim);
}

void UStructProperty::DestroyValueInternal(void* Dest) const
{
	Struct->DestroyScriptStruct(Dest, ArrayDim);
}

void UStructProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
                                     int32 PortFlags) const
{
	UScriptStruct::ICppStructOps* Ops = Struct->GetCppStructOps();
	// A native exporter can decline by returning false; the generic form below is then written
	// instead.
	if (Ops && Ops->HasExportTextItem() && Ops->ExportTextItem(ValueStr, PropertyValue, DefaultValue, Parent, PortFlags, nullptr))
	{
		return;
	}
	// Fields in declaration order, the base struct's first.
	TArray<const UStruct*> Chain;
	for (const UStruct* Owner = Struct; Owner; Owner = Owner->GetSuperStruct())
	{
		// The walk goes from derived to base, so inserting at the front reverses it: C derived
		// from B derived from A ends as A, B, C.
		Chain.Insert(Owner, 0);
	}
	TArray<UProperty*> Fields;
	for (const UStruct* Owner : Chain)
	{
		for (UField* Field = Owner->Children; Field; Field = Field->Next)
		{
			if (Field->IsA(UProperty::StaticClass()))
			{
				Fields.Add((UProperty*)Field);
			}
		}
	}
	ValueStr += TEXT("(");
	bool bFirst = true;
	for (UProperty* Property : Fields)
	{
		// A static array gives one entry per element: Slots with ArrayDim 2 becomes
		// Slots[0]=..,Slots[1]=.., which ImportText_Internal reads back by index.
		for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
		{
			if (!bFirst)
			{
				ValueStr += TEXT(",");
			}
			bFirst = false;
			ValueStr += Property->GetName();
			if (Property->ArrayDim > 1)
			{
				ValueStr += FString::Printf(TEXT("[%d]"), Index);
			}
			ValueStr += TEXT("=");
			Property->ExportTextItem(ValueStr, Property->ContainerPtrToValuePtr<void>(PropertyValue, Index), nullptr, Parent,
			                         PortFlags | PPF_Delimited);
		}
	}
	ValueStr += TEXT(")");
}

const TCHAR* UStructProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject) const
{
	UScriptStruct::ICppStructOps* Ops = Struct->GetCppStructOps();
	if (Ops && Ops->HasImportTextItem())
	{
		const TCHAR* Cursor = Buffer;
		// A native importer works straight on Data, without the copy used below, and its failure
		// is final: the generic form is not tried.
		return Ops->ImportTextItem(Cursor, Data, PortFlags, OwnerObject, GLog) ? Cursor : nullptr;
	}
	if (*Buffer != '(')
	{
		return nullptr;
	}
	// Read into a copy, so that a damaged value leaves the struct as it was.
	std::unique_ptr<uint8[]> Copy(new uint8[static_cast<SIZE_T>(Struct->GetPropertiesSize())]());
	// The zeroed bytes must be initialised as a struct before they can be copied into. Starting
	// from Data's values lets fields that the text does not mention keep what they have.
	Struct->InitializeScriptStruct(Copy.get());
	Struct->CopyScriptStruct(Copy.get(), Data);
	const TCHAR* Cursor = PropertyText::SkipWhitespace(Buffer + 1);
	bool bOk = true;
	// Text without a closing bracket also ends the loop: at the terminating zero no name can be
	// read, and the empty FieldName counts as failure.
	while (bOk && *Cursor != ')')
	{
		const TCHAR* NameStart = Cursor;
		while (std::isalnum(static_cast<unsigned char>(*Cursor)) || *Cursor == '_')
		{
			++Cursor;
		}
		const FString FieldName(NameStart, static_cast<int32>(Cursor - NameStart));
		int32 ArrayIndex = 0;
		if (*Cursor == '[')
		{
			// strtol moves Cursor behind the number: for "[12]=" it returns 12 and leaves Cursor
			// on ']'. A negative index parses too and is turned away by the range test below.
			ArrayIndex = static_cast<int32>(std::strtol(Cursor + 1, const_cast<char**>(&Cursor), 10));
			bOk = *Cursor == ']';
			Cursor += bOk ? 1 : 0;
		}
		Cursor = PropertyText::SkipWhitespace(Cursor);
		if (!bOk || FieldName.IsEmpty() || *Cursor != '=')
		{
			bOk = false;
			break;
		}
		Cursor = PropertyText::SkipWhitespace(Cursor + 1);
		UProperty* Field = Struct->FindPropertyByName(FName(*FieldName));
		if (!Field || ArrayIndex < 0 || ArrayIndex >= Field->ArrayDim)
		{
			UE_LOG(LogProperty, Warning, TEXT("Unknown field %s in a value of %s; skipped"), *FieldName, *Struct->GetName());
			// An unknown name or index is not a failure; only its value is passed over, and the
			// remaining fields are still read.
			Cursor = PropertyText::SkipValue(Cursor);
		}
		else
		{
			Cursor = Field->ImportText(Cursor, Field->ContainerPtrToValuePtr<void>(Copy.get(), ArrayIndex), PortFlags | PPF_Delimited,
			                           OwnerObject);
		}
		Cursor = Cursor ? PropertyText::SkipListSeparator(Cursor) : nullptr;
		bOk = Cursor != nullptr;
	}
	if (bOk)
	{
		Struct->CopyScriptStruct(Data, Copy.get());
	}
	// Needed on success and failure alike, because the unique_ptr frees only the bytes and does
	// not destroy the struct in them.
	Struct->DestroyScriptStruct(Copy.get());
	return bOk ? Cursor + 1 : nullptr;
}
