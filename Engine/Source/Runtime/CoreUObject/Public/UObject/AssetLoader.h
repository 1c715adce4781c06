#pragma once

#include "UObject/ObjectBase.h"

// Loads content ("/Game/..." assets). The content layer registers one; StaticLoadObject asks it for objects it does
// not find in memory. A loader makes the asset inside its package (by name), so the next lookup finds it there.
class COREUOBJECT_API IAssetLoader
{
public:
	virtual ~IAssetLoader() = default;
	// PackageName "/Game/UI/HUD/HUDMain", ObjectName "HUDMain". Null when there is no such asset.
	virtual UObject* LoadAsset(UClass* Class, const FString& PackageName, const FString& ObjectName) = 0;

	// The registered loader (not owned), or null.
	static IAssetLoader* Get();
	static void Register(IAssetLoader* Loader);
	static void Unregister(IAssetLoader* Loader);
};
