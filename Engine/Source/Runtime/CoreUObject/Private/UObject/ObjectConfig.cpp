#include "Misc/ConfigCacheIni.h"
#include "ObjectInternals.h"
#include "PropertyText.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

#include <memory>

namespace
{
FString ConfigKey(const UProperty* Property, int32 Index)
{
	return Property->ArrayDim > 1 ? FString::Printf(TEXT("%s[%d]"), *Property->GetName(), Index) : Property->GetName();
}

// A section names the class whose path it is; properties are read from the sections of every config class from
// the one declaring them down to the object's class, so that a derived section overrides a base one.
bool ReadsSection(const UClass* SectionClass, const UProperty* Property)
{
	const UClass* Owner = Property->GetOwnerClass();
	if (Property->HasAnyPropertyFlags(CPF_GlobalConfig))
	{
		return SectionClass == Owner;
	}
	return SectionClass->IsChildOf(Owner);
}

void WarnDamaged(const UObject* Object, const FString& Section, const FString& Key, const FString& Value)
{
	UE_LOG(LogProperty, Warning, TEXT("%s: cannot read [%s] %s=%s; the entry is skipped"), *Object->GetName(), *Section, *Key, *Value);
}

void LoadArrayProperty(UObject* Object, UArrayProperty* Array, const FString& Section, const FString& Filename)
{
	TArray<FString> Values;
	if (GConfig->GetArray(*Section, *Array->GetName(), Values, Filename) == 0)
	{
		return;
	}
	void* ArrayValue = Array->ContainerPtrToValuePtr<void>(Object);
	Array->SetNum(ArrayValue, 0);
	for (const FString& Value : Values)
	{
		const int32 Index = Array->Num(ArrayValue);
		Array->SetNum(ArrayValue, Index + 1);
		const TCHAR* End = Array->Inner->ImportText(*Value, Array->GetElement(ArrayValue, Index), PPF_None, Object);
		if (!End || !PropertyText::IsAtEnd(End))
		{
			WarnDamaged(Object, Section, Array->GetName(), Value);
			Array->SetNum(ArrayValue, Index);
		}
	}
}

void LoadProperty(UObject* Object, UProperty* Property, const FString& Section, const FString& Filename)
{
	if (Property->IsA(UArrayProperty::StaticClass()))
	{
		LoadArrayProperty(Object, (UArrayProperty*)Property, Section, Filename);
		return;
	}
	for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
	{
		const FString Key = ConfigKey(Property, Index);
		FString Value;
		if (!GConfig->GetString(*Section, *Key, Value, Filename))
		{
			continue;
		}
		// Import into a copy so that a damaged entry leaves the property as it was.
		std::unique_ptr<uint8[]> Copy(new uint8[static_cast<SIZE_T>(Property->GetSize())]());
		Property->InitializeValue(Copy.get());
		void* Target = Property->ContainerPtrToValuePtr<void>(Object, Index);
		Property->CopySingleValue(Copy.get(), Target);
		const TCHAR* End = Property->ImportText(*Value, Copy.get(), PPF_None, Object);
		if (End && PropertyText::IsAtEnd(End))
		{
			Property->CopySingleValue(Target, Copy.get());
		}
		else
		{
			WarnDamaged(Object, Section, Key, Value);
		}
		Property->DestroyValue(Copy.get());
	}
}
} // namespace

void UObject::LoadConfig(UClass* ConfigClass, const TCHAR* InFilename)
{
	if (!GConfig)
	{
		return;
	}
	if (!ConfigClass)
	{
		ConfigClass = GetClass();
	}
	if (!ConfigClass->HasAnyClassFlags(CLASS_Config))
	{
		return;
	}
	const FString Filename = InFilename ? FString(InFilename) : ConfigClass->GetConfigName();
	TArray<UClass*> SectionClasses;
	for (UClass* Class = ConfigClass; Class && Class->HasAnyClassFlags(CLASS_Config); Class = Class->GetSuperClass())
	{
		SectionClasses.Insert(Class, 0);
	}
	for (UClass* SectionClass : SectionClasses)
	{
		const FString Section = SectionClass->GetPathName();
		for (UProperty* Property = ConfigClass->PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			if (Property->HasAnyPropertyFlags(CPF_Config) && ReadsSection(SectionClass, Property))
			{
				LoadProperty(this, Property, Section, Filename);
			}
		}
	}
}

void UObject::SaveConfig(uint64 Flags, const TCHAR* InFilename)
{
	if (!GConfig)
	{
		return;
	}
	UClass* Class = GetClass();
	const FString Filename = InFilename ? FString(InFilename) : Class->GetConfigName();
	for (UProperty* Property = Class->PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		if (!Property->HasAnyPropertyFlags(Flags))
		{
			continue;
		}
		const FString Section =
		    Property->HasAnyPropertyFlags(CPF_GlobalConfig) ? Property->GetOwnerClass()->GetPathName() : Class->GetPathName();
		if (Property->IsA(UArrayProperty::StaticClass()))
		{
			UArrayProperty* Array = (UArrayProperty*)Property;
			const void* ArrayValue = Array->ContainerPtrToValuePtr<void>(this);
			TArray<FString> Values;
			for (int32 Index = 0; Index < Array->Num(ArrayValue); ++Index)
			{
				FString Value;
				Array->Inner->ExportTextItem(Value, Array->GetElement(ArrayValue, Index), nullptr, this, PPF_None);
				Values.Add(Value);
			}
			GConfig->SetArray(*Section, *Array->GetName(), Values, Filename);
			continue;
		}
		for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
		{
			FString Value;
			Property->ExportTextItem(Value, Property->ContainerPtrToValuePtr<void>(this, Index), nullptr, this, PPF_None);
			GConfig->SetString(*Section, *ConfigKey(Property, Index), *Value, Filename);
		}
	}
	GConfig->Flush(false, Filename);
}
