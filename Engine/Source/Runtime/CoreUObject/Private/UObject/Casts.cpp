#include "Templates/Casts.h"

#include "ObjectInternals.h"

void CastLogError(const UObject* Object, const UClass* To)
{
	UE_LOG(LogUObjectGlobals, Fatal, TEXT("Cast of %s to %s failed"), Object ? *Object->GetFullName() : TEXT("nullptr"), *To->GetName());
}
