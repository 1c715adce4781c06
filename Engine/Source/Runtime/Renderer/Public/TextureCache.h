#pragma once

// The pictures behind image brushes: PNG files in content, loaded on first use and kept. Game thread only.

#include "CoreMinimal.h"
#include "Image.h"

class FTextureCache
{
public:
	// ContentDir is where "/Game/..." names and relative file names point into.
	explicit FTextureCache(const FString& InContentDir) : ContentDir(InContentDir) {}

	// The picture for a brush's resource name: an asset path ("/Game/UI/Menu/LoadingScreen.LoadingScreen" reads
	// <content>/UI/Menu/LoadingScreen.png), a file relative to the content directory or an absolute file. Null, after
	// one warning, when the file is missing or damaged; the image lives until Flush or the cache's end.
	const FImage* FindOrLoad(const FString& ResourceName);

	// The file a resource name reads.
	FString GetFilename(const FString& ResourceName) const;

	// Forgets every picture, so that the next use reads the files again.
	void Flush() { Images.Empty(); }

	int32 GetNumLoaded() const { return Images.Num(); }

private:
	FString ContentDir;
	// Empty for names whose file did not load, so that each is reported once.
	TMap<FString, FImage> Images;
};
