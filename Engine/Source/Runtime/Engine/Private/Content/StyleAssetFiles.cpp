/*
 * Supplies Slate style assets from text files in the content directory. GetStyleAssets maps a
 * /Game/ directory to a folder on disk, and LoadStyleAsset parses each matching file and turns its
 * first usable object block into an object inside a package named after the file. ImportProperties
 * then fills that object from the block's lines. A static initializer registers the provider, and
 * bad files, blocks or lines are skipped so that the remaining ones still load.
 */
#include "Engine/StyleAssetFiles.h"

#include "ClassLookup.h"
#include "Engine/MapFormat.h"
#include "EngineLogs.h"
#include "HAL/FileManager.h"
#include "Misc/Paths.h"
#include "Styling/SlateGameResources.h"
#include "Styling/SlateWidgetStyleContainerBase.h"
#include "UObject/Package.h"
#include "UObject/Property.h"
#include "UObject/UObjectGlobals.h"

namespace
{
const TCHAR* const AssetFileSuffix = TEXT(".uasset.txt");

class FStyleAssetFileProvider : public ISlateStyleAssetProvider
{
public:
	explicit FStyleAssetFileProvider(const FString& InContentDir) : ContentDir(InContentDir) {}

	void GetStyleAssets(const FString& Directory, TArray<FSlateStyleAsset>& OutAssets) override
	{
		if (!Directory.StartsWith(TEXT("/Game/")))
		{
			return;
		}
		// RightChop(6) removes the six characters of "/Game/", so "/Game/Styles" becomes "Styles"
		// below the content directory.
		const FString Folder = (ContentDir.IsEmpty() ? FPaths::GameContentDir() : ContentDir) / Directory.RightChop(6);
		TArray<FString> Files;
		IFileManager::Get().FindFiles(Files, *Folder, TEXT("txt"));
		for (const FString& File : Files)
		{
			// The search only asks for txt, which also matches other text files. "Menu.uasset.txt"
			// in "/Game/Styles" passes and becomes the package "/Game/Styles/Menu".
			if (!File.EndsWith(AssetFileSuffix))
			{
				continue;
			}
			const FString PackageName = Directory / File.LeftChop(FCString::Strlen(AssetFileSuffix));
			if (USlateWidgetStyleContainerBase* Asset = LoadStyleAsset(Folder / File, PackageName))
			{
				OutAssets.Add({PackageName, Asset});
			}
		}
	}

private:
	static USlateWidgetStyleContainerBase* LoadStyleAsset(const FString& FileName, const FString& PackageName)
	{
		FMapDescription Description;
		if (!ParseMapFile(FileName, Description))
		{
			return nullptr;
		}
		UPackage* Package = CreatePackage(nullptr, *PackageName);
		for (const FMapObjectBlock& Block : Description.Objects)
		{
			// The static casts below rely on the class being derived from the base passed here. An
			// abstract class is refused because it cannot be instantiated.
			UClass* Class = FindClassByPath(Block.ClassPath, USlateWidgetStyleContainerBase::StaticClass());
			if (Class == nullptr || Class->HasAnyClassFlags(CLASS_Abstract))
			{
				UE_LOG(LogLoad, Warning, TEXT("%s:%d: '%s' is not a style asset class; object skipped"), *FileName, Block.Line,
				       *Block.ClassPath);
				continue;
			}
			// An object that already exists is returned as it is, so repeated queries share one
			// instance and changes to the file do not reach it.
			if (UObject* Existing = StaticFindObjectFast(Class, Package, FName(*Block.Name)))
			{
				return static_cast<USlateWidgetStyleContainerBase*>(Existing);
			}
			UObject* Asset = NewObject<UObject>(Package, Class, FName(*Block.Name));
			ImportProperties(Asset, Block.Properties, FileName);
			// Returns inside the loop: one file yields one asset, and blocks after the first
			// usable one are not looked at.
			return static_cast<USlateWidgetStyleContainerBase*>(Asset);
		}
		UE_LOG(LogLoad, Warning, TEXT("%s holds no style asset"), *FileName);
		return nullptr;
	}

	static void ImportProperties(UObject* Object, const TArray<FMapProperty>& Properties, const FString& FileName)
	{
		for (const FMapProperty& Line : Properties)
		{
			UProperty* Property = FindField<UProperty>(Object->GetClass(), FName(*Line.Key));
			if (Property == nullptr)
			{
				UE_LOG(LogLoad, Warning, TEXT("%s:%d: %s has no property '%s'; line skipped"), *FileName, Line.Line,
				       *Object->GetClass()->GetName(), *Line.Key);
				continue;
			}
			// ImportText writes straight into the object's memory and returns null if the text
			// does not parse.
			if (Property->ImportText(*Line.Value, Property->ContainerPtrToValuePtr<void>(Object), PPF_None, Object) == nullptr)
			{
				UE_LOG(LogLoad, Warning, TEXT("%s:%d: '%s' is not a value of %s.%s; line skipped"), *FileName, Line.Line, *Line.Value,
				       *Object->GetClass()->GetName(), *Line.Key);
			}
		}
	}

	// Empty: the game's content directory, as it is when asked.
	FString ContentDir;
};

// Installed while the engine's statics are made, so every style set made later finds the content's assets.
const bool bStyleAssetFilesInstalled = []()
{
	FSlateGameResources::SetAssetProvider(MakeStyleAssetFileProvider(FString()));
	return true;
}();
} // namespace

TSharedRef<ISlateStyleAssetProvider> MakeStyleAssetFileProvider(const FString& ContentDir)
{
	return MakeShared<FStyleAssetFileProvider>(ContentDir);
}
