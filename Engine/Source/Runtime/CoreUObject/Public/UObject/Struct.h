#pragma once

#include "UObject/Field.h"

// A reflected aggregate: a struct, a class or a function's parameter list. Its properties are laid out as the C++
// type lays them out; Link() chains them (own first, then the base's) into PropertyLink and the ones holding object
// references into RefLink.
class COREUOBJECT_API UStruct : public UField
{
	DECLARE_CLASS(UStruct, UField, CLASS_Native | CLASS_Intrinsic, 0, CoreUObject, COREUOBJECT_API)

public:
	UStruct(const FPostConstructInitializeProperties& PCIP);
	UStruct(const FPostConstructInitializeProperties& PCIP, UStruct* InSuperStruct, SIZE_T ParamsSize = 0, SIZE_T Alignment = 0);
	UStruct(EStaticConstructor, int32 InSize, EObjectFlags InFlags);

	UStruct* GetSuperStruct() const { return SuperStruct; }
	void SetSuperStruct(UStruct* NewSuperStruct) { SuperStruct = NewSuperStruct; }
	// True when this is SomeBase or derives from it.
	bool IsChildOf(const UStruct* SomeBase) const;

	virtual void AddCppProperty(UProperty* Property) override;
	// Prepends a field; generated code adds fields in reverse so the chain ends in declaration order.
	void LinkChild(UField* Child);
	void StaticLink(bool bRelinkExistingProperties = false) { Link(bRelinkExistingProperties); }
	virtual void Link(bool bRelinkExistingProperties);

	int32 GetPropertiesSize() const { return PropertiesSize; }
	int32 GetMinAlignment() const { return MinAlignment; }
	// This struct's own property or an inherited one; null when there is none.
	UProperty* FindPropertyByName(FName InName) const;

	// Field-by-field operations over a block laid out as this struct.
	void InitializeStruct(void* Dest) const;
	void DestroyStruct(void* Dest) const;
	void CopyStructProperties(void* Dest, const void* Src) const;

	UStruct* SuperStruct = nullptr;
	UField* Children = nullptr;
	int32 PropertiesSize = 0;
	int32 MinAlignment = 1;
	UProperty* PropertyLink = nullptr;
	UProperty* RefLink = nullptr;
};

namespace EFieldIteratorFlags
{
enum SuperClassFlags
{
	ExcludeSuper = 0,
	IncludeSuper,
};
}

// Visits the fields of type T of a struct, then those of its bases.
template <class T>
class TFieldIterator
{
public:
	explicit TFieldIterator(const UStruct* InStruct, EFieldIteratorFlags::SuperClassFlags InSuperFlags = EFieldIteratorFlags::IncludeSuper)
	    : Struct(InStruct), Field(InStruct ? InStruct->Children : nullptr), bIncludeSuper(InSuperFlags == EFieldIteratorFlags::IncludeSuper)
	{
		IterateToNext();
	}
	explicit operator bool() const { return Field != nullptr; }
	bool operator!() const { return Field == nullptr; }
	TFieldIterator& operator++()
	{
		Field = Field->Next;
		IterateToNext();
		return *this;
	}
	T* operator*() const { return (T*)Field; }
	T* operator->() const { return (T*)Field; }

private:
	void IterateToNext()
	{
		while (Struct)
		{
			while (Field)
			{
				if (Field->IsA(T::StaticClass()))
				{
					return;
				}
				Field = Field->Next;
			}
			Struct = bIncludeSuper ? Struct->GetSuperStruct() : nullptr;
			Field = Struct ? Struct->Children : nullptr;
		}
	}

	const UStruct* Struct;
	UField* Field;
	bool bIncludeSuper;
};

// The named field of type T, or null.
template <class T>
T* FindField(const UStruct* Owner, FName FieldName)
{
	for (TFieldIterator<T> It(Owner); It; ++It)
	{
		if (It->GetFName() == FieldName)
		{
			return *It;
		}
	}
	return nullptr;
}

// Fatal when the field does not exist.
template <class T>
T* FindFieldChecked(const UStruct* Owner, FName FieldName)
{
	T* Result = FindField<T>(Owner, FieldName);
	checkf(Result, TEXT("Failed to find %s %s in %s"), *T::StaticClass()->GetName(), *FieldName.ToString(), *Owner->GetFullName());
	return Result;
}
