/*
 * Turns a map description into live objects in a world. SpawnMapContents makes the free objects,
 * then applies the world settings, then spawns the actors, and one importer carries the
 * description and the result through these steps. Text values are written into objects through
 * their reflected properties. A bad entry is logged, counted and passed over, so the rest of the
 * map still loads. Actors come back with their construction deferred, and FinishMapActors must run
 * on the result to complete them.
 */
#include "Engine/MapLoader.h"

#include "ClassLookup.h"
#include "Components/ActorComponent.h"
#include "Engine/MapFormat.h"
#include "Engine/World.h"
#include "EngineLogs.h"
#include "GameFramework/GameMode.h"
#include "GameFramework/WorldSettings.h"
#include "UObject/Property.h"
#include "UObject/UObjectGlobals.h"

namespace
{
class FMapImporter
{
public:
	FMapImporter(const FMapDescription& InMap, FMapContents& InContents) : Map(InMap), Contents(InContents) {}

	void Bad(int32 Line, const FString& What)
	{
		UE_LOG(LogLoad, Warning, TEXT("%s:%d: %s"), *Map.FileName, Line, *What);
		++Contents.NumBadLines;
	}

	void ImportProperties(UObject* Object, const TArray<FMapProperty>& Properties)
	{
		for (const FMapProperty& MapProperty : Properties)
		{
			// FindField also searches parent classes, so a key may name an inherited property.
			UProperty* Property = FindField<UProperty>(Object->GetClass(), FName(*MapProperty.Key));
			if (Property == nullptr)
			{
				Bad(MapProperty.Line,
				    FString::Printf(TEXT("%s has no property '%s'; line skipped"), *Object->GetClass()->GetName(), *MapProperty.Key));
				continue;
			}
			// ImportText writes straight into the object's memory and returns where it stopped
			// reading, or null when the text does not parse.
			const TCHAR* End = Property->ImportText(*MapProperty.Value, Property->ContainerPtrToValuePtr<void>(Object), PPF_None, Object);
			if (End == nullptr)
			{
				Bad(MapProperty.Line, FString::Printf(TEXT("'%s' is not a value of %s.%s; line skipped"), *MapProperty.Value,
				                                      *Object->GetClass()->GetName(), *MapProperty.Key));
				continue;
			}
			// The value is already stored at this point, so trailing text is reported without
			// undoing it.
			if (!FString(End).TrimStartAndEnd().IsEmpty())
			{
				Bad(MapProperty.Line, FString::Printf(TEXT("text after the value of %s is ignored: '%s'"), *MapProperty.Key, End));
			}
		}
	}

	void MakeObjects(UWorld* World)
	{
		UPackage* Package = World->GetOutermost();
		for (const FMapObjectBlock& Block : Map.Objects)
		{
			UClass* Class = FindClassByPath(Block.ClassPath, UObject::StaticClass());
			// Actors and components are refused here: actors have to be spawned through the world,
			// and components are reached through their actor's block.
			if (Class == nullptr || Class->HasAnyClassFlags(CLASS_Abstract) || Class->IsChildOf(AActor::StaticClass()) ||
			    Class->IsChildOf(UActorComponent::StaticClass()))
			{
				Bad(Block.Line,
				    FString::Printf(TEXT("'%s' is not a class of free objects; object %s skipped"), *Block.ClassPath, *Block.Name));
				continue;
			}
			// NewObject with a name already used in the package would rebuild the existing object
			// in place, so taken names are turned away first.
			if (StaticFindObjectFast(nullptr, Package, FName(*Block.Name)) != nullptr)
			{
				Bad(Block.Line, FString::Printf(TEXT("the name %s is taken; object skipped"), *Block.Name));
				continue;
			}
			UObject* Object = NewObject<UObject>(Package, Class, FName(*Block.Name));
			ImportProperties(Object, Block.Properties);
		}
	}

	void SetWorldSettings(UWorld* World)
	{
		AWorldSettings* WorldSettings = World->GetWorldSettings();
		ImportProperties(WorldSettings, Map.WorldSettings);
		// Without a path, DefaultGameMode keeps what the properties above left in it; a valid path
		// overrides them.
		if (Map.GameModeClassPath.IsEmpty())
		{
			return;
		}
		UClass* GameModeClass = FindClassByPath(Map.GameModeClassPath, AGameMode::StaticClass());
		if (GameModeClass == nullptr || GameModeClass->HasAnyClassFlags(CLASS_Abstract))
		{
			Bad(Map.GameModeLine,
			    FString::Printf(TEXT("'%s' is not a game mode class; the default game mode is used"), *Map.GameModeClassPath));
			return;
		}
		WorldSettings->DefaultGameMode = GameModeClass;
	}

	void SpawnActors(UWorld* World)
	{
		for (const FMapActorBlock& Block : Map.Actors)
		{
			UClass* Class = FindClassByPath(Block.ClassPath, AActor::StaticClass());
			if (Class == nullptr || Class->HasAnyClassFlags(CLASS_Abstract | CLASS_NotPlaceable))
			{
				Bad(Block.Line, FString::Printf(TEXT("'%s' is not a placeable actor class; actor %s skipped"), *Block.ClassPath,
				                                Block.Name.IsEmpty() ? TEXT("(unnamed)") : *Block.Name));
				continue;
			}
			FActorSpawnParameters SpawnParameters;
			// NAME_None lets the world pick a unique name.
			SpawnParameters.Name = Block.Name.IsEmpty() ? FName(NAME_None) : FName(*Block.Name);
			// The map's placement stands even where actors overlap.
			SpawnParameters.bNoCollisionFail = true;
			// Construction waits for FinishMapActors so that it sees the imported properties.
			SpawnParameters.bDeferConstruction = true;
			AActor* Actor = World->SpawnActor(Class, &Block.Location, &Block.Rotation, SpawnParameters);
			if (Actor == nullptr)
			{
				Bad(Block.Line, FString::Printf(TEXT("actor %s of %s could not be spawned; skipped"), *Block.Name, *Block.ClassPath));
				continue;
			}
			ImportProperties(Actor, Block.Properties);
			for (const FMapComponentBlock& ComponentBlock : Block.Components)
			{
				UActorComponent* Component = FindComponent(Actor, ComponentBlock.Name);
				if (Component == nullptr)
				{
					Bad(ComponentBlock.Line,
					    FString::Printf(TEXT("%s has no component %s; block skipped"), *Actor->GetName(), *ComponentBlock.Name));
					continue;
				}
				ImportProperties(Component, ComponentBlock.Properties);
			}
			// Components may have registered during the spawn with their default values;
			// registering them again picks up the imported ones.
			if (Block.Properties.Num() > 0 || Block.Components.Num() > 0)
			{
				Actor->ReregisterAllComponents();
			}
			Contents.Actors.Add(Actor);
		}
	}

private:
	static UActorComponent* FindComponent(const AActor* Actor, const FString& Name)
	{
		TArray<UActorComponent*> Components;
		Actor->GetComponents(Components);
		UActorComponent* const* Found =
		    Components.FindByPredicate([&Name](const UActorComponent* Component) { return Component->GetName() == Name; });
		return Found != nullptr ? *Found : nullptr;
	}

	const FMapDescription& Map;
	FMapContents& Contents;
};
} // namespace

FMapContents SpawnMapContents(UWorld* World, const FMapDescription& Map)
{
	FMapContents Contents;
	FMapImporter Importer(Map, Contents);
	// Free objects come first so that values in the settings and actors can refer to them by name.
	Importer.MakeObjects(World);
	Importer.SetWorldSettings(World);
	Importer.SpawnActors(World);
	return Contents;
}

void FinishMapActors(const FMapContents& Contents)
{
	for (AActor* Actor : Contents.Actors)
	{
		// Finishing one actor can run code that destroys another in the list.
		if (Actor != nullptr && !Actor->IsPendingKill())
		{
			Actor->FinishSpawning(Actor->GetTransform());
		}
	}
}
