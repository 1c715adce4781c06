#pragma once

#include "UObject/Class.h"

// Class tests on objects: Cast gives null for another class, CastChecked stops the process.
template <class To, class From>
To* Cast(From* Src)
{
	return Src && ((const UObject*)Src)->IsA(To::StaticClass()) ? (To*)Src : nullptr;
}

template <class To, class From>
const To* Cast(const From* Src)
{
	return Src && ((const UObject*)Src)->IsA(To::StaticClass()) ? (const To*)Src : nullptr;
}

COREUOBJECT_API void CastLogError(const UObject* Object, const UClass* To);

// Fatal when Src is null or not a To.
template <class To, class From>
To* CastChecked(From* Src)
{
	if (!Src || !((const UObject*)Src)->IsA(To::StaticClass()))
	{
		CastLogError((const UObject*)Src, To::StaticClass());
	}
	return (To*)Src;
}

template <class To, class From>
const To* CastChecked(const From* Src)
{
	if (!Src || !((const UObject*)Src)->IsA(To::StaticClass()))
	{
		CastLogError((const UObject*)Src, To::StaticClass());
	}
	return (const To*)Src;
}
