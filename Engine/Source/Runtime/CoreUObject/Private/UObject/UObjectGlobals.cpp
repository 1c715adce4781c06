/*
 * Creates, finds and loads objects by class, outer and name. StaticConstructObject settles the
 * outer and the name, has StaticAllocateObject provide the memory and then runs the class
 * constructor on it. Lookups end in StaticFindObjectFast, which filters the name table;
 * StaticFindObject adds paths, and StaticLoadObject turns to the registered asset loader when
 * memory has no match. The objects under construction form a stack for each thread, whose pushes
 * and pops must balance.
 */
#include "UObject/UObjectGlobals.h"

#include "ObjectInternals.h"
#include "UObject/AssetLoader.h"
#include "UObject/ConstructorHelpers.h"
#include "UObjectArray.h"

#include <vector>

namespace
{
thread_local std::vector<UObject*> GConstructingObjects;

bool OuterMatches(const UObject* Object, const UObject* InOuter, bool bAnyPackage)
{
	const UObject* Outer = Object->GetOuter();
	if (bAnyPackage)
	{
		// In this mode only objects without an outer or directly inside a package match; deeper
		// subobjects do not.
		return !Outer || Outer->IsA(UPackage::StaticClass());
	}
	return Outer == InOuter;
}
} // namespace

void PushConstructingObject(UObject* Object)
{
	GConstructingObjects.push_back(Object);
}

void PopConstructingObject()
{
	GConstructingObjects.pop_back();
}

UObject* GetConstructingObject()
{
	// The innermost construction is on top; null means that nothing is being constructed on this
	// thread.
	return GConstructingObjects.empty() ? nullptr : GConstructingObjects.back();
}

FName MakeUniqueObjectName(UObject* Outer, UClass* Class)
{
	check(Class);
	const FName BaseName = Class->GetFName().IsNone() ? FName(TEXT("Object")) : Class->GetFName();
	for (;;)
	{
		// The counter belongs to the class, while the name has to be free only within Outer. A
		// number already in use there is passed over by the next round.
		const FName Candidate(BaseName, ++Class->ClassUnique);
		if (!StaticFindObjectFast(nullptr, Outer, Candidate))
		{
			return Candidate;
		}
	}
}

UPackage* GetTransientPackage()
{
	static UPackage* TransientPackage = nullptr;
	if (!TransientPackage)
	{
		TransientPackage = CreatePackage(nullptr, TEXT("/Engine/Transient"));
		// The root flag belongs with the cached pointer: the static is not a reference the
		// collector is shown here, and the package has to stay valid for later calls.
		TransientPackage->SetFlags(RF_RootSet | RF_Transient);
	}
	return TransientPackage;
}

UPackage* CreatePackage(UObject* InOuter, const TCHAR* PackageName)
{
	const FName Name = PackageName ? FName(PackageName) : NAME_None;
	// An unnamed package skips the lookup and is always a new one; StaticAllocateObject then makes
	// up its name.
	if (!Name.IsNone())
	{
		if (UObject* Existing = StaticFindObjectFast(UPackage::StaticClass(), InOuter, Name))
		{
			return (UPackage*)Existing;
		}
	}
	return (UPackage*)StaticConstructObject(UPackage::StaticClass(), InOuter, Name, RF_Public);
}

UObject* StaticConstructObject(UClass* Class, UObject* InOuter, FName Name, EObjectFlags SetFlags, UObject* Template,
                               bool bCopyTransientsFromClassDefaults)
{
	UObjectEnsureInitialized();
	check(Class);
	const bool bIsDefaultObject = (SetFlags & RF_ClassDefaultObject) != 0;
	checkf(bIsDefaultObject || !Class->HasAnyClassFlags(CLASS_Abstract), TEXT("Cannot create an object of the abstract class %s"),
	       *Class->GetName());
	checkf(Class->ClassConstructor, TEXT("Class %s has no constructor"), *Class->GetName());
	// Packages may stay without an outer. They must be excepted here, because GetTransientPackage
	// itself creates a package through this function and would otherwise call itself again.
	if (!InOuter && !Class->IsChildOf(UPackage::StaticClass()))
	{
		InOuter = GetTransientPackage();
	}
	// Default objects are exempt from the ClassWithin rule, so they can be created in an outer of
	// another class.
	if (InOuter && !bIsDefaultObject && Class->ClassWithin)
	{
		checkf(InOuter->IsA(Class->ClassWithin), TEXT("Object %s of class %s must be within a %s, not %s"), *Name.ToString(),
		       *Class->GetName(), *Class->ClassWithin->GetName(), *InOuter->GetFullName());
	}
	if (!Name.IsNone())
	{
		// The lookup passes a null class, so a name must be unique within its outer across
		// classes, not just among objects of the same class.
		if (UObject* Existing = StaticFindObjectFast(nullptr, InOuter, Name))
		{
			checkf(Existing->IsPendingKill(), TEXT("Cannot make %s %s: %s already exists"), *Class->GetName(), *Name.ToString(),
			       *Existing->GetFullName());
			// A destroyed actor or component may still wait for collection; it gives up its name.
			Existing->LowLevelRename(MakeUniqueObjectName(Existing->GetOuter(), Existing->GetClass()));
		}
	}
	UObject* Result = StaticAllocateObject(Class, InOuter, Name, SetFlags, static_cast<SIZE_T>(Class->GetPropertiesSize()));
	{
		// The inner scope destroys PCIP before Result is returned, so whatever its destructor does
		// is finished when the caller gets the object.
		FPostConstructInitializeProperties PCIP(Result, Template, bCopyTransientsFromClassDefaults, true);
		(*Class->ClassConstructor)(PCIP);
	}
	return Result;
}

UObject* StaticFindObjectFast(UClass* Class, UObject* InOuter, FName InName, bool ExactClass, bool AnyPackage, EObjectFlags ExclusiveFlags)
{
	// ANY_PACKAGE is a marker and not an object, so it is turned into the flag before anything
	// could use it as an outer.
	if (InOuter == ANY_PACKAGE)
	{
		InOuter = nullptr;
		AnyPackage = true;
	}
	UObject* Result = nullptr;
	FUObjectArray::Get().ForEachNamed(InName,
	                                  [&](UObjectBase* Base)
	                                  {
		                                  UObject* Object = static_cast<UObject*>(Base);
		                                  if (Object->HasAnyFlags(RF_Unreachable | RF_BeginDestroyed | ExclusiveFlags) ||
		                                      !OuterMatches(Object, InOuter, AnyPackage))
		                                  {
			                                  // Returning true makes ForEachNamed go on to the
			                                  // next object of this name; false stops it at the
			                                  // first match.
			                                  return true;
		                                  }
		                                  if (Class && (ExactClass ? Object->GetClass() != Class : !Object->IsA(Class)))
		                                  {
			                                  return true;
		                                  }
		                                  Result = Object;
		                                  return false;
	                                  });
	return Result;
}

UObject* StaticFindObject(UClass* Class, UObject* InOuter, const TCHAR* Name, bool ExactClass)
{
	UObjectEnsureInitialized();
	check(Name);
	const FString Path(Name);
	int32 Delimiter = INDEX_NONE;
	for (int32 Index = 0; Index < Path.Len(); ++Index)
	{
		if (Path[Index] == '.' || Path[Index] == ':')
		{
			Delimiter = Index;
			break;
		}
	}
	if (Delimiter == INDEX_NONE)
	{
		// Without a delimiter the whole name is one object name, looked up in InOuter or, with
		// ANY_PACKAGE, in any package.
		return StaticFindObjectFast(Class, InOuter, FName(Name), ExactClass, InOuter == ANY_PACKAGE);
	}

	// A path: the first part is a package (or an object in InOuter), then one object per part.
	UObject* Outer = InOuter == ANY_PACKAGE ? nullptr : InOuter;
	int32 Start = 0;
	for (;;)
	{
		int32 End = Start;
		while (End < Path.Len() && Path[End] != '.' && Path[End] != ':')
		{
			++End;
		}
		const FName Part(*Path.Mid(Start, End - Start));
		if (End >= Path.Len())
		{
			return StaticFindObjectFast(Class, Outer, Part, ExactClass);
		}
		// Only the last part is tested against Class. For /Game/Map.Map:Level, the package
		// /Game/Map and the object Map in it may be of any class, and Level must fit. A part that
		// is not found ends the search.
		Outer = StaticFindObjectFast(nullptr, Outer, Part);
		if (!Outer)
		{
			return nullptr;
		}
		Start = End + 1;
	}
}

UObject* StaticLoadObject(UClass* Class, UObject* InOuter, const TCHAR* Name, const TCHAR*, uint32 LoadFlags, void*)
{
	check(Class && Name);
	const FString Path = ConstructorHelpers::StripObjectClass(FString(Name));
	UObject* Result = StaticFindObject(Class, InOuter, *Path);
	if (!Result && Path.StartsWith(TEXT("/")))
	{
		FString PackageName = Path;
		FString ObjectName;
		if (!Path.Split(TEXT("."), &PackageName, &ObjectName))
		{
			int32 Slash = INDEX_NONE;
			Path.FindLastChar('/', Slash);
			// A path without an object part means the object named like its package:
			// /Game/UI/HUD/HUDMain is tried again as /Game/UI/HUD/HUDMain.HUDMain.
			ObjectName = Path.Mid(Slash + 1);
			Result = StaticFindObject(Class, nullptr, *(PackageName + TEXT(".") + ObjectName));
		}
		IAssetLoader* Loader = IAssetLoader::Get();
		// Names under /Script/ are looked up in memory only and are not passed to the loader.
		if (!Result && Loader && !PackageName.StartsWith(TEXT("/Script/")))
		{
			Result = Loader->LoadAsset(Class, PackageName, ObjectName);
		}
	}
	// StaticFindObject has already filtered by class, so this test matters for what the loader
	// returns. LOAD_NoWarn silences the message but does not change the result.
	if (Result && !Result->IsA(Class))
	{
		if (!(LoadFlags & LOAD_NoWarn))
		{
			UE_LOG(LogUObjectGlobals, Warning, TEXT("'%s' is a %s, not a %s"), Name, *Result->GetClass()->GetName(), *Class->GetName());
		}
		return nullptr;
	}
	if (!Result && !(LoadFlags & LOAD_NoWarn))
	{
		UE_LOG(LogUObjectGlobals, Warning, TEXT("Failed to find object '%s %s'"), *Class->GetName(), Name);
	}
	return Result;
}

UClass* StaticLoadClass(UClass* BaseClass, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename, uint32 LoadFlags, void* Sandbox)
{
	check(BaseClass);
	// The object sought is itself a class, hence UClass as the type to load; whether it derives
	// from BaseClass can only be tested afterwards.
	UClass* Class = (UClass*)StaticLoadObject(UClass::StaticClass(), InOuter, Name, Filename, LoadFlags, Sandbox);
	if (Class && !Class->IsChildOf(BaseClass))
	{
		if (!(LoadFlags & LOAD_NoWarn))
		{
			UE_LOG(LogUObjectGlobals, Warning, TEXT("'%s' is not a subclass of %s"), Name, *BaseClass->GetName());
		}
		return nullptr;
	}
	return Class;
}

int32 GetNumObjects()
{
	// Counts occupied slots, so freed ones waiting for reuse are left out.
	return FUObjectArray::Get().NumLive();
}
