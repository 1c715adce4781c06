#include "UObject/CoreNet.h"

#include "ObjectInternals.h"

namespace
{
FString& LastFailedReason()
{
	static FString Reason;
	return Reason;
}
} // namespace

UProperty* GetReplicatedProperty(const UClass* CallingClass, const UClass* PropClass, const FName& PropertyName)
{
	checkf(CallingClass->IsChildOf(PropClass), TEXT("%s lists a property of %s, which is not one of its bases"), *CallingClass->GetName(),
	       *PropClass->GetName());
	UProperty* Property = FindField<UProperty>(PropClass, PropertyName);
	checkf(Property, TEXT("%s has no property %s"), *PropClass->GetName(), *PropertyName.ToString());
	checkf(Property->HasAnyPropertyFlags(CPF_Net), TEXT("%s.%s is not marked Replicated"), *PropClass->GetName(), *PropertyName.ToString());
	return Property;
}

void RPC_ValidateFailed(const TCHAR* Reason)
{
	UE_LOG(LogScript, Warning, TEXT("Remote call validation failed: %s"), Reason);
	LastFailedReason() = FString(Reason);
}

const TCHAR* RPC_GetLastFailedReason()
{
	return *LastFailedReason();
}

void RPC_ResetLastFailedReason()
{
	LastFailedReason().Empty();
}
