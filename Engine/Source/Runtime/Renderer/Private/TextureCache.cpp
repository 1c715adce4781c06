/*
 * Maps resource names to files and keeps each loaded picture under the name asked for, so two
 * names for one file load it twice.
 */
#include "TextureCache.h"

#include "ImageFile.h"
#include "Misc/Paths.h"

FString FTextureCache::GetFilename(const FString& ResourceName) const
{
	const FString GamePrefix(TEXT("/Game/"));
	if (ResourceName.StartsWith(GamePrefix, ESearchCase::CaseSensitive))
	{
		// An object path names the package and then the object inside it; the file is the package's.
		FString Package = ResourceName.RightChop(GamePrefix.Len());
		int32 LastSlash = INDEX_NONE;
		int32 Dot = INDEX_NONE;
		// Only a dot after the last slash starts the object name, so "v1.2/Icon" keeps its
		// directory intact.
		if (Package.FindLastChar('.', Dot) && (!Package.FindLastChar('/', LastSlash) || Dot > LastSlash))
		{
			Package = Package.Left(Dot);
		}
		return ContentDir / Package + TEXT(".png");
	}
	return FPaths::IsRelative(ResourceName) ? ContentDir / ResourceName : ResourceName;
}

const FImage* FTextureCache::FindOrLoad(const FString& ResourceName)
{
	const FImage* Image = Images.Find(ResourceName);
	if (!Image)
	{
		FImage Loaded;
		// The result can be ignored: a failed load leaves Loaded empty, and storing that stops
		// further attempts until Flush.
		LoadPNG(GetFilename(ResourceName), Loaded);
		Image = &Images.Emplace(ResourceName, std::move(Loaded));
	}
	return Image->IsEmpty() ? nullptr : Image;
}
