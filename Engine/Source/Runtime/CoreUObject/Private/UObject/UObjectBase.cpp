/*
 * Gives objects their storage and identity. A normal object starts in StaticAllocateObject, which
 * queues class, outer, name and flags under the new address; the default UObjectBase constructor
 * takes that entry and puts the object in FUObjectArray. An object built from an explicit class
 * and flags stays outside the table until Register and DeferredRegister give it a package and a
 * name. Registrations wait in one list, which UObjectForceRegistration and
 * UObjectProcessRegistrants empty.
 */
#include "UObject/UObjectBase.h"

#include "ObjectInternals.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"
#include "UObjectArray.h"

#include <cstdlib>
#include <vector>

namespace
{
thread_local std::vector<FPendingConstruction> GPendingConstructions;

struct FPendingRegistrant
{
	UObjectBase* Object;
	const TCHAR* PackageName;
	const TCHAR* Name;
};

std::vector<FPendingRegistrant>& PendingRegistrants()
{
	// A function-local static is built on first use, so Register also works when called from
	// static initialisers of other files.
	static std::vector<FPendingRegistrant> Registrants;
	return Registrants;
}
} // namespace

void PushPendingConstruction(const FPendingConstruction& Pending)
{
	GPendingConstructions.push_back(Pending);
}

bool TakePendingConstruction(const void* Memory, FPendingConstruction& OutPending)
{
	// The search runs newest first because constructions nest: an object made inside another's
	// constructor is pushed later and taken earlier.
	for (auto It = GPendingConstructions.rbegin(); It != GPendingConstructions.rend(); ++It)
	{
		if (It->Memory == Memory)
		{
			OutPending = *It;
			// The base of a reverse iterator lies one past its element, so stepping on once first
			// gives the forward iterator to the entry just found.
			GPendingConstructions.erase(std::next(It).base());
			return true;
		}
	}
	return false;
}

UObjectBase::UObjectBase()
{
	FPendingConstruction Pending;
	checkf(TakePendingConstruction(this, Pending),
	       TEXT("Objects are made with NewObject or StaticConstructObject, not with new or on the stack"));
	ObjectFlags = Pending.Flags;
	ClassPrivate = Pending.Class;
	NamePrivate = Pending.Name;
	OuterPrivate = Pending.Outer;
	InternalIndex = FUObjectArray::Get().Add(this);
	FUObjectArray::Get().Hash(this);
}

UObjectBase::UObjectBase(UClass* InClass, EObjectFlags InFlags)
    : ObjectFlags(InFlags), InternalIndex(INDEX_NONE), ClassPrivate(InClass), NamePrivate(NAME_None), OuterPrivate(nullptr)
{
}

UObjectBase::~UObjectBase()
{
	// INDEX_NONE marks an object that never entered the table, so there is nothing to take out.
	if (InternalIndex != INDEX_NONE)
	{
		FUObjectArray::Get().Unhash(this);
		FUObjectArray::Get().Remove(InternalIndex);
		InternalIndex = INDEX_NONE;
	}
}

void UObjectBase::Register(const TCHAR* PackageName, const TCHAR* InName)
{
	PendingRegistrants().push_back(FPendingRegistrant{this, PackageName, InName});
	if (IsObjectSystemStarted())
	{
		UObjectForceRegistration(this);
	}
}

void UObjectBase::DeferredRegister(UClass* UClassStaticClass, const TCHAR* PackageName, const TCHAR* InName)
{
	check(InternalIndex == INDEX_NONE);
	UPackage* Package = CreatePackage(nullptr, PackageName);
	Package->PackageFlags |= PKG_CompiledIn;
	Package->SetFlags(RF_Native);
	OuterPrivate = Package;
	ClassPrivate = UClassStaticClass;
	NamePrivate = FName(InName);
	InternalIndex = FUObjectArray::Get().Add(this);
	FUObjectArray::Get().Hash(this);

	UClass* Class = static_cast<UClass*>(this);
	if (Class->HasAnyClassFlags(CLASS_Intrinsic) && !Class->HasAnyClassFlags(CLASS_Constructed))
	{
		// Hand-declared classes have no generated construction; they are complete once registered.
		if (UClass* SuperClass = Class->GetSuperClass())
		{
			// The superclass is registered first, so that it is ready when this class links
			// against it.
			UObjectForceRegistration(SuperClass);
		}
		Class->ClassFlags |= CLASS_Constructed;
		Class->StaticLink();
	}
}

void UObjectBase::LowLevelRename(FName NewName, UObject* NewOuter)
{
	// The old entry must go while NamePrivate still holds the old name, since Unhash searches by
	// it. A null NewOuter keeps the present outer.
	FUObjectArray::Get().Unhash(this);
	NamePrivate = NewName;
	if (NewOuter)
	{
		OuterPrivate = NewOuter;
	}
	FUObjectArray::Get().Hash(this);
}

void UObjectForceRegistration(UObjectBase* Object)
{
	std::vector<FPendingRegistrant>& Registrants = PendingRegistrants();
	for (SIZE_T Index = 0; Index < Registrants.size(); ++Index)
	{
		if (Registrants[Index].Object == Object)
		{
			// The entry is copied and erased before the call, because DeferredRegister can come
			// back here for a superclass and shift the vector.
			const FPendingRegistrant Registrant = Registrants[Index];
			Registrants.erase(Registrants.begin() + static_cast<std::ptrdiff_t>(Index));
			Object->DeferredRegister(UClass::StaticClass(), Registrant.PackageName, Registrant.Name);
			return;
		}
	}
}

void UObjectProcessRegistrants()
{
	std::vector<FPendingRegistrant>& Registrants = PendingRegistrants();
	// Each call erases at least the front entry, so the loop ends; entries added meanwhile are
	// handled too.
	while (!Registrants.empty())
	{
		UObjectForceRegistration(Registrants.front().Object);
	}
}

UObject* StaticAllocateObject(UClass* Class, UObject* InOuter, FName Name, EObjectFlags SetFlags, SIZE_T Size)
{
	check(Class);
	const SIZE_T ClassSize = static_cast<SIZE_T>(Class->GetPropertiesSize());
	const SIZE_T AllocationSize = ClassSize > Size ? ClassSize : Size;
	void* Memory = std::calloc(1, AllocationSize);
	check(Memory);
	if (Name.IsNone())
	{
		Name = MakeUniqueObjectName(InOuter, Class);
	}
	PushPendingConstruction(FPendingConstruction{Memory, Class, InOuter, Name, SetFlags});
	UObject* Object = static_cast<UObject*>(Memory);
	if (SetFlags & RF_ClassDefaultObject)
	{
		// The default object is reachable through its class while its constructor runs.
		Class->ClassDefaultObject = Object;
	}
	return Object;
}

void DestroyObjectMemory(UObject* Object)
{
	// The memory came from calloc, so the destructor is called by hand and the block goes back
	// through free, not delete.
	Object->~UObject();
	std::free(static_cast<void*>(Object));
}
