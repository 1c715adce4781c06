#include "UObject/ScriptDelegates.h"

#include "ObjectInternals.h"
#include "UObject/Class.h"

void FScriptDelegate::BindUFunction(UObject* InObject, const FName& InFunctionName)
{
	Object = InObject;
	FunctionName = InFunctionName;
}

void FScriptDelegate::Unbind()
{
	Object.Reset();
	FunctionName = NAME_None;
}

bool FScriptDelegate::IsBound() const
{
	return !FunctionName.IsNone() && Object.IsValid();
}

bool FScriptDelegate::IsBoundToObject(const UObject* InUserObject) const
{
	return InUserObject && Object.Get() == InUserObject;
}

void FScriptDelegate::ProcessDelegate(void* Parameters) const
{
	UObject* Target = Object.Get();
	checkf(Target && !FunctionName.IsNone(), TEXT("ProcessDelegate called with no object bound"));
	Target->ProcessEvent(Target->FindFunctionChecked(FunctionName), Parameters);
}

FString FScriptDelegate::ToString() const
{
	UObject* Target = Object.Get();
	return Target && !FunctionName.IsNone() ? Target->GetPathName() + TEXT(".") + FunctionName.ToString() : FString(TEXT("None"));
}

bool FMulticastScriptDelegate::IsBound() const
{
	for (const FScriptDelegate& Delegate : InvocationList)
	{
		if (Delegate.IsBound())
		{
			return true;
		}
	}
	return false;
}

bool FMulticastScriptDelegate::Contains(const FScriptDelegate& Delegate) const
{
	return InvocationList.Contains(Delegate);
}

bool FMulticastScriptDelegate::Contains(const UObject* InObject, FName InFunctionName) const
{
	return InvocationList.ContainsByPredicate(
	    [&](const FScriptDelegate& Delegate)
	    { return Delegate.IsBoundToObject(InObject) && Delegate.GetFunctionName() == InFunctionName; });
}

void FMulticastScriptDelegate::Add(const FScriptDelegate& Delegate)
{
	CompactInvocationList();
	InvocationList.Add(Delegate);
}

void FMulticastScriptDelegate::AddUnique(const FScriptDelegate& Delegate)
{
	CompactInvocationList();
	InvocationList.AddUnique(Delegate);
}

void FMulticastScriptDelegate::Remove(const FScriptDelegate& Delegate)
{
	InvocationList.Remove(Delegate);
}

void FMulticastScriptDelegate::Remove(const UObject* InObject, FName InFunctionName)
{
	InvocationList.RemoveAll([&](const FScriptDelegate& Delegate)
	                         { return Delegate.IsBoundToObject(InObject) && Delegate.GetFunctionName() == InFunctionName; });
}

void FMulticastScriptDelegate::RemoveAll(const UObject* Object)
{
	InvocationList.RemoveAll([&](const FScriptDelegate& Delegate) { return Delegate.IsBoundToObject(Object); });
}

void FMulticastScriptDelegate::ProcessMulticastDelegate(void* Parameters) const
{
	// A copy, so that bound functions may add or remove bindings while the broadcast runs.
	const TArray<FScriptDelegate> Snapshot = InvocationList;
	for (const FScriptDelegate& Delegate : Snapshot)
	{
		if (Delegate.IsBound())
		{
			Delegate.ProcessDelegate(Parameters);
		}
	}
	CompactInvocationList();
}

TArray<UObject*> FMulticastScriptDelegate::GetAllObjects() const
{
	TArray<UObject*> Result;
	for (const FScriptDelegate& Delegate : InvocationList)
	{
		if (UObject* Object = Delegate.GetUObject())
		{
			Result.Add(Object);
		}
	}
	return Result;
}

FString FMulticastScriptDelegate::ToString() const
{
	TArray<FString> Parts;
	for (const FScriptDelegate& Delegate : InvocationList)
	{
		if (Delegate.IsBound())
		{
			Parts.Add(Delegate.ToString());
		}
	}
	return FString(TEXT("(")) + FString::Join(Parts, TEXT(",")) + TEXT(")");
}

void FMulticastScriptDelegate::CompactInvocationList() const
{
	InvocationList.RemoveAll([](const FScriptDelegate& Delegate) { return !Delegate.IsBound(); });
}

FName StaticFunctionFName(const TCHAR* InMacroFunctionName)
{
	FString Text(InMacroFunctionName);
	int32 Colon = INDEX_NONE;
	if (Text.FindLastChar(':', Colon))
	{
		Text = Text.Mid(Colon + 1);
	}
	Text = Text.Replace(TEXT("&"), TEXT("")).TrimStartAndEnd();
	return FName(*Text);
}
