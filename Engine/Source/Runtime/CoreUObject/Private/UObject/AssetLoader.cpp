#include "UObject/AssetLoader.h"

namespace
{
IAssetLoader* GAssetLoader = nullptr;
}

IAssetLoader* IAssetLoader::Get()
{
	return GAssetLoader;
}

void IAssetLoader::Register(IAssetLoader* Loader)
{
	GAssetLoader = Loader;
}

void IAssetLoader::Unregister(IAssetLoader* Loader)
{
	if (GAssetLoader == Loader)
	{
		GAssetLoader = nullptr;
	}
}
