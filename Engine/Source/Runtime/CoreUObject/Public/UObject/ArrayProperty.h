/*
 * Lets code work on an array member without knowing its element type. TScriptArrayOps builds one
 * table of functions for each element type, UArrayProperty keeps a pointer to such a table, and
 * Inner describes the elements. Element access combines the two: the table gives the start of the
 * data and Inner the distance between elements.
 */
#pragma once

#include "UObject/Property.h"

// Type-erased access to one TArray<T> type, made by TScriptArrayOps<T>::Get().
struct FScriptArrayOps
{
	int32 (*Num)(const void* Array);
	// Grows with value-initialised elements or shrinks.
	void (*SetNum)(void* Array, int32 NewNum);
	void* (*GetData)(void* Array);
	// Builds an empty array in raw memory that the caller provides and must later end with
	// Destruct.
	void (*Construct)(void* Array);
	void (*Destruct)(void* Array);
	// Assigns, so Dest must already hold a constructed array.
	void (*Copy)(void* Dest, const void* Src);
	// Size of the array object itself, not of its elements.
	int32 ArraySize;
	int32 ArrayAlignment;
};

template <typename T>
struct TScriptArrayOps
{
	static const FScriptArrayOps& Get()
	{
		// The lambdas capture nothing and so convert to plain function pointers. The table is
		// static, so a pointer to it can be kept.
		static const FScriptArrayOps Ops = {
		    [](const void* Array) { return static_cast<const TArray<T>*>(Array)->Num(); },
		    [](void* Array, int32 NewNum) { static_cast<TArray<T>*>(Array)->SetNum(NewNum); },
		    [](void* Array) -> void* { return static_cast<TArray<T>*>(Array)->GetData(); },
		    [](void* Array) { ::new (Array) TArray<T>(); },
		    [](void* Array) { static_cast<TArray<T>*>(Array)->~TArray<T>(); },
		    [](void* Dest, const void* Src) { *static_cast<TArray<T>*>(Dest) = *static_cast<const TArray<T>*>(Src); },
		    static_cast<int32>(sizeof(TArray<T>)),
		    static_cast<int32>(alignof(TArray<T>)),
		};
		return Ops;
	}
};

// A TArray member; Inner describes one element. Text form: (a,b,c).
class COREUOBJECT_API UArrayProperty : public UProperty
{
	DECLARE_CLASS(UArrayProperty, UProperty, CLASS_Native | CLASS_Intrinsic, 0, CoreUObject, COREUOBJECT_API)

public:
	// Leaves Ops and Inner null; both must be set before the element functions below are used.
	UArrayProperty(const FPostConstructInitializeProperties& PCIP) : UProperty(PCIP) {}
	UArrayProperty(const FPostConstructInitializeProperties& PCIP, ECppProperty, int32 InOffset, uint64 InFlags,
	               const FScriptArrayOps& InOps);

	virtual void AddCppProperty(UProperty* Property) override;
	virtual void LinkInternal() override;
	virtual bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	virtual void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
	                            int32 PortFlags) const override;
	virtual bool ContainsObjectReference() const override;
	virtual void AddReferencedObjectsInValue(void* Value, FReferenceCollector& Collector, const UObject* Referencer) const override;

	// Element access for code that only has the property.
	int32 Num(const void* ArrayValue) const { return Ops->Num(ArrayValue); }
	void SetNum(void* ArrayValue, int32 NewNum) const { Ops->SetNum(ArrayValue, NewNum); }
	// The index is not checked against Num. With an ElementSize of 12, index 3 lies 36 bytes from
	// the start. The pointer holds only until the array is resized.
	void* GetElement(void* ArrayValue, int32 Index) const { return (uint8*)Ops->GetData(ArrayValue) + Index * Inner->ElementSize; }
	const void* GetElement(const void* ArrayValue, int32 Index) const
	{
		// The table's GetData takes a mutable array, hence the cast; the result is handed out as
		// const again.
		return (const uint8*)Ops->GetData(const_cast<void*>(ArrayValue)) + Index * Inner->ElementSize;
	}

	UProperty* Inner = nullptr;

protected:
	virtual void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const override;
	virtual void InitializeValueInternal(void* Dest) const override;
	virtual void DestroyValueInternal(void* Dest) const override;
	virtual const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject) const override;

private:
	const FScriptArrayOps* Ops = nullptr;
};
