#include "ObjectInternals.h"
#include "UObject/Class.h"
#include "UObject/GCObject.h"
#include "UObject/Package.h"
#include "UObject/Property.h"
#include "UObject/UObjectGlobals.h"
#include "UObjectArray.h"

#include <unordered_map>
#include <vector>

namespace
{
// Marks what it is handed and queues it for a visit of its own references.
class FReachabilityCollector : public FReferenceCollector
{
public:
	explicit FReachabilityCollector(int32 NumSlots) : Marks(static_cast<SIZE_T>(NumSlots), false) {}

	virtual void HandleObjectReference(UObject*& InObject, const UObject*, const UProperty*) override
	{
		if (!InObject)
		{
			return;
		}
		if (InObject->IsPendingKill())
		{
			InObject = nullptr;
			return;
		}
		Mark(InObject);
	}

	void Mark(UObject* Object)
	{
		const int32 Index = Object->GetUniqueID();
		if (Index >= 0 && Index < static_cast<int32>(Marks.size()) && !Marks[static_cast<SIZE_T>(Index)])
		{
			Marks[static_cast<SIZE_T>(Index)] = true;
			Pending.push_back(Object);
		}
	}

	bool IsMarked(int32 Index) const { return Marks[static_cast<SIZE_T>(Index)]; }

	void AddDefaultSubobject(UObject* Subobject) { DefaultSubobjects.emplace(Subobject->GetOuter(), Subobject); }

	void VisitAll()
	{
		while (!Pending.empty())
		{
			UObject* Object = Pending.back();
			Pending.pop_back();
			UClass* Class = Object->GetClass();
			Mark(Class);
			if (UObject* Outer = Object->GetOuter())
			{
				Mark(Outer);
			}
			auto Range = DefaultSubobjects.equal_range(Object);
			for (auto It = Range.first; It != Range.second; ++It)
			{
				Mark(It->second);
			}
			for (UProperty* Property = Class->RefLink; Property; Property = Property->NextRef)
			{
				Property->AddReferencedObjectsInContainer(Object, *this, Object);
			}
			Class->CallAddReferencedObjects(Object, *this);
		}
	}

private:
	std::vector<bool> Marks;
	std::vector<UObject*> Pending;
	std::unordered_multimap<UObject*, UObject*> DefaultSubobjects;
};

bool IsAlwaysKept(const UObject* Object, EObjectFlags KeepFlags)
{
	if (Object->HasAnyFlags(RF_RootSet | RF_Native | RF_ClassDefaultObject | KeepFlags))
	{
		return true;
	}
	return Object->IsA(UPackage::StaticClass()) && ((const UPackage*)Object)->HasAnyPackageFlags(PKG_CompiledIn);
}
} // namespace

void CollectGarbage(EObjectFlags KeepFlags, bool)
{
	FUObjectArray& Objects = FUObjectArray::Get();
	const int32 NumSlots = Objects.NumSlots();
	FReachabilityCollector Collector(NumSlots);
	for (int32 Index = 0; Index < NumSlots; ++Index)
	{
		UObject* Object = static_cast<UObject*>(Objects.GetObject(Index));
		if (!Object)
		{
			continue;
		}
		if (IsAlwaysKept(Object, KeepFlags))
		{
			Collector.Mark(Object);
		}
		// A default subobject lives as long as the object that made it in its constructor, unless destroyed.
		if (Object->HasAnyFlags(RF_DefaultSubObject) && !Object->IsPendingKill() && Object->GetOuter())
		{
			Collector.AddDefaultSubobject(Object);
		}
	}
	for (FGCObject* Referencer : FGCObject::GetAllReferencers())
	{
		Referencer->AddReferencedObjects(Collector);
	}
	Collector.VisitAll();

	std::vector<UObject*> Unreachable;
	for (int32 Index = 0; Index < NumSlots; ++Index)
	{
		UObject* Object = static_cast<UObject*>(Objects.GetObject(Index));
		if (Object && !Collector.IsMarked(Index))
		{
			Object->SetFlags(RF_Unreachable);
			Unreachable.push_back(Object);
		}
	}
	for (UObject* Object : Unreachable)
	{
		Object->ConditionalBeginDestroy();
	}
	for (UObject* Object : Unreachable)
	{
		Object->ConditionalFinishDestroy();
	}
	for (UObject* Object : Unreachable)
	{
		DestroyObjectMemory(Object);
	}
	if (!Unreachable.empty())
	{
		UE_LOG(LogGarbage, Verbose, TEXT("Collected %d objects, %d remain"), static_cast<int32>(Unreachable.size()), Objects.NumLive());
	}
}
