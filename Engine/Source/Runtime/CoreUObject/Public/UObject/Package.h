#pragma once

#include "Misc/Guid.h"
#include "UObject/Object.h"

// The outermost object of a set of objects: "/Script/<Module>" for compiled-in types, "/Game/..." for content,
// "/Engine/Transient" for objects that belong nowhere.
class COREUOBJECT_API UPackage : public UObject
{
	DECLARE_CLASS(UPackage, UObject, CLASS_Native | CLASS_Intrinsic, 0, CoreUObject, COREUOBJECT_API)

public:
	UPackage(const FPostConstructInitializeProperties& PCIP) : UObject(PCIP) {}

	void SetGuid(const FGuid& InGuid) { Guid = InGuid; }
	const FGuid& GetGuid() const { return Guid; }
	bool HasAnyPackageFlags(uint32 Flags) const { return (PackageFlags & Flags) != 0; }

	uint32 PackageFlags = PKG_None;

private:
	FGuid Guid;
};
