/*
 * Covers the life of an object up to its use: naming and placement under an outer, default
 * objects, default subobjects, casts, lookup by path and loading through a registered loader. Most
 * tests construct an object, then reach it again by another route and expect the same pointer. The
 * death tests at the end cover requests that must stop the program.
 */
#include "ReflectionTestTypes.h"

#include <gtest/gtest.h>

class ObjectTest : public ::testing::Test
{
protected:
	void SetUp() override { ProcessNewlyLoadedUObjects(); }
};

TEST_F(ObjectTest, NewObjectsAreNamedPlacedAndFoundByPath)
{
	UTestVehicle* First = NewObject<UTestVehicle>();
	UTestVehicle* Second = NewObject<UTestVehicle>();
	EXPECT_NE(First->GetFName(), Second->GetFName());
	EXPECT_TRUE(First->GetName().StartsWith(TEXT("TestVehicle_")));
	EXPECT_EQ(First->GetOuter(), GetTransientPackage());

	UPackage* Package = CreatePackage(nullptr, TEXT("/Game/Tests/Garage"));
	UTestVehicle* Named = NewObject<UTestVehicle>(Package, nullptr, FName(TEXT("Buggy")));
	// A dot separates package from object, and a colon separates the object from its subobject, as
	// in Garage.Buggy:Part0 below.
	EXPECT_EQ(Named->GetPathName(), FString(TEXT("/Game/Tests/Garage.Buggy")));
	EXPECT_EQ(Named->Part->GetPathName(), FString(TEXT("/Game/Tests/Garage.Buggy:Part0")));
	EXPECT_EQ(Named->GetFullName(), FString(TEXT("TestVehicle /Game/Tests/Garage.Buggy")));
	EXPECT_EQ(FindObject<UTestVehicle>(nullptr, TEXT("/Game/Tests/Garage.Buggy")), Named);
	EXPECT_EQ(FindObject<UTestPart>(nullptr, TEXT("/Game/Tests/Garage.Buggy:Part0")), Named->Part);
	EXPECT_EQ(FindObject<UTestVehicle>(Package, TEXT("Buggy")), Named);
	// Buggy exists but is a vehicle; a match by name with the wrong class counts as not found.
	EXPECT_EQ(FindObject<UTestPart>(Package, TEXT("Buggy")), nullptr);
	// The quoted form with a class name in front is accepted and leads to the same object.
	EXPECT_EQ(StaticLoadObject(UTestVehicle::StaticClass(), nullptr, TEXT("TestVehicle'/Game/Tests/Garage.Buggy'")), Named);
}

TEST_F(ObjectTest, DefaultObjectIsMadeOnFirstRequestAndIsATemplate)
{
	const UTestVehicle* Default = GetDefault<UTestVehicle>();
	ASSERT_NE(Default, nullptr);
	EXPECT_EQ(Default, UTestVehicle::StaticClass()->GetDefaultObject());
	EXPECT_TRUE(Default->HasAnyFlags(RF_ClassDefaultObject));
	EXPECT_TRUE(Default->IsTemplate());
	// The part is a template too, because it belongs to the default object.
	EXPECT_TRUE(Default->Part->IsTemplate());
	EXPECT_EQ(Default->GetName(), FString(TEXT("Default__TestVehicle")));
	EXPECT_FALSE(NewObject<UTestVehicle>()->IsTemplate());
	// Both accessors give the one shared default object, so a change made through this one is seen
	// by all its readers.
	EXPECT_EQ(GetMutableDefault<UTestVehicle>(), Default);
}

TEST_F(ObjectTest, DerivedConstructorReplacesTheClassOfADefaultSubobject)
{
	UTestVehicle* Plain = NewObject<UTestVehicle>();
	// The base class creates Part, but the derived constructor has chosen UTestStrongPart for it.
	// The base's own pointer then refers to that subclass, with Strength 10.
	UTestVehicle* Script = NewObject<UTestScriptVehicle>();
	ASSERT_NE(Plain->Part, nullptr);
	ASSERT_NE(Script->Part, nullptr);
	EXPECT_EQ(Plain->Part->GetClass(), UTestPart::StaticClass());
	EXPECT_EQ(Script->Part->GetClass(), UTestStrongPart::StaticClass());
	EXPECT_EQ(Script->Part->Strength, 10);
	EXPECT_EQ(Script->Part->GetOuter(), Script);
	EXPECT_TRUE(Script->Part->HasAnyFlags(RF_DefaultSubObject));
}

TEST_F(ObjectTest, CastsFollowTheClassHierarchy)
{
	// Held as UObject so that the casts below must decide from the object's class at run time.
	UObject* Script = NewObject<UTestScriptVehicle>();
	UObject* Part = NewObject<UTestPart>();
	EXPECT_EQ(Cast<UTestVehicle>(Script), Script);
	EXPECT_EQ(Cast<UTestScriptVehicle>(Part), nullptr);
	// The cast gives the template a source type, which a bare nullptr lacks.
	EXPECT_EQ(Cast<UTestVehicle>(static_cast<UObject*>(nullptr)), nullptr);
	EXPECT_EQ(CastChecked<UTestVehicle>(Script), Script);
	EXPECT_TRUE(Script->IsA<UTestVehicle>());
	EXPECT_FALSE(Part->IsA(UTestVehicle::StaticClass()));
	TSubclassOf<UTestPart> PartClass = UTestStrongPart::StaticClass();
	EXPECT_EQ(*PartClass, UTestStrongPart::StaticClass());
	// An unrelated class can be assigned, but it reads back as null.
	TSubclassOf<UTestPart> Wrong = UTestVehicle::StaticClass();
	EXPECT_EQ(*Wrong, nullptr);
}

TEST_F(ObjectTest, AssetLookupGoesThroughTheRegisteredLoader)
{
	// Makes only objects named Seat and counts the requests, which shows when a lookup was
	// answered from memory.
	struct FLoader : IAssetLoader
	{
		UObject* LoadAsset(UClass* Class, const FString& PackageName, const FString& ObjectName) override
		{
			++Loads;
			if (ObjectName != FString(TEXT("Seat")))
			{
				return nullptr;
			}
			return StaticConstructObject(Class, CreatePackage(nullptr, *PackageName), FName(*ObjectName));
		}
		int32 Loads = 0;
	} Loader;
	IAssetLoader::Register(&Loader);
	// With no object name given, the last part of the path serves for both: /Game/Tests/Seat
	// becomes /Game/Tests/Seat.Seat.
	UTestPart* Seat = LoadObject<UTestPart>(nullptr, TEXT("/Game/Tests/Seat"));
	ASSERT_NE(Seat, nullptr);
	EXPECT_EQ(Seat->GetPathName(), FString(TEXT("/Game/Tests/Seat.Seat")));
	EXPECT_EQ(LoadObject<UTestPart>(nullptr, TEXT("/Game/Tests/Seat.Seat")), Seat);
	// Still 1: the second request found the loaded object and never reached the loader.
	EXPECT_EQ(Loader.Loads, 1);
	EXPECT_EQ(LoadObject<UTestPart>(nullptr, TEXT("/Game/Tests/Wheel"), nullptr, LOAD_NoWarn), nullptr);
	// Loader is a local, so it must be unregistered before the test ends. The lookup that follows
	// also shows that having no loader gives null, not a crash.
	IAssetLoader::Unregister(&Loader);
	EXPECT_EQ(LoadObject<UTestPart>(nullptr, TEXT("/Game/Tests/Mirror"), nullptr, LOAD_NoWarn), nullptr);
	ConstructorHelpers::FObjectFinder<UTestPart> Found(TEXT("TestPart'/Game/Tests/Seat.Seat'"));
	EXPECT_EQ(Found.Object, Seat);
	ConstructorHelpers::FObjectFinder<UTestPart> Missing(TEXT("/Game/Tests/Mirror"));
	EXPECT_FALSE(Missing.Succeeded());
}

using ObjectDeathTest = ObjectTest;

TEST_F(ObjectDeathTest, CastCheckedOnAnotherClassIsFatal)
{
	UObject* Part = NewObject<UTestPart>();
	// The expected text is a regular expression; .* covers the object's path, which contains a
	// generated name.
	EXPECT_DEATH(CastChecked<UTestVehicle>(Part), "Cast of TestPart .* to TestVehicle failed");
}

TEST_F(ObjectDeathTest, AbstractClassesAndForeignOutersAreRefused)
{
	EXPECT_DEATH(NewObject<UTestAbstractBase>(), "abstract class TestAbstractBase");
	// Without an outer the object would go in the transient package, which is not a TestVehicle.
	// Given a vehicle as its outer, as in the next line, it is made.
	EXPECT_DEATH(NewObject<UTestWithinVehicle>(), "must be within a TestVehicle");
	EXPECT_NE(NewObject<UTestWithinVehicle>(NewObject<UTestVehicle>()), nullptr);
}
