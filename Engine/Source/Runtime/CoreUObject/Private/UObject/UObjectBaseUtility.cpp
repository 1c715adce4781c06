/*
 * Answers questions about an object by walking its chain of outers: its path, its package, its
 * container of a given class and whether it is part of a template.
 */
#include "UObject/UObjectBaseUtility.h"

#include "UObject/Class.h"
#include "UObject/Package.h"

void UObjectBaseUtility::MarkPendingKill()
{
	checkf(!IsRooted(), TEXT("Cannot mark the rooted object %s pending kill"), *GetFullName());
	SetFlags(RF_PendingKill);
}

FString UObjectBaseUtility::GetPathName(const UObject* StopOuter) const
{
	if (this == (const UObjectBaseUtility*)StopOuter)
	{
		return FString(TEXT("None"));
	}
	FString Result;
	const UObject* Outer = GetOuter();
	if (Outer && Outer != StopOuter)
	{
		// The recursion builds the path from the outside in. For Actor in Level in Map in package
		// /Game/Map it gives /Game/Map.Map:Level.Actor: only Level's outer is a non-package that
		// sits directly in a package, so only Level gets the colon.
		Result = Outer->GetPathName(StopOuter);
		// The first object below a package's top-level object is separated by ':'.
		const UObject* OuterOuter = Outer->GetOuter();
		const bool bSubobjectDelimiter = !Outer->IsA(UPackage::StaticClass()) && OuterOuter && OuterOuter->IsA(UPackage::StaticClass());
		Result += bSubobjectDelimiter ? TEXT(":") : TEXT(".");
	}
	Result += GetName();
	return Result;
}

FString UObjectBaseUtility::GetFullName(const UObject* StopOuter) const
{
	return GetClass()->GetName() + TEXT(" ") + GetPathName(StopOuter);
}

UPackage* UObjectBaseUtility::GetOutermost() const
{
	const UObjectBaseUtility* Top = this;
	while (Top->GetOuter())
	{
		Top = Top->GetOuter();
	}
	return (UPackage*)Top;
}

bool UObjectBaseUtility::IsA(const UClass* SomeBase) const
{
	return SomeBase && GetClass()->IsChildOf(SomeBase);
}

bool UObjectBaseUtility::IsTemplate(EObjectFlags TemplateTypes) const
{
	// The object itself is tested first, so a part of a template counts as a template even without
	// the flag.
	for (const UObjectBaseUtility* Test = this; Test; Test = Test->GetOuter())
	{
		if (Test->HasAnyFlags(TemplateTypes))
		{
			return true;
		}
	}
	return false;
}

bool UObjectBaseUtility::IsIn(const UObject* SomeOuter) const
{
	// The walk starts at the outer, so an object is not in itself.
	for (const UObject* Test = GetOuter(); Test; Test = Test->GetOuter())
	{
		if (Test == SomeOuter)
		{
			return true;
		}
	}
	return false;
}

UObject* UObjectBaseUtility::GetTypedOuter(UClass* Target) const
{
	for (UObject* Test = GetOuter(); Test; Test = Test->GetOuter())
	{
		if (Test->IsA(Target))
		{
			return Test;
		}
	}
	return nullptr;
}
