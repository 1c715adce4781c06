/*
 * Checks what the game module registers with the engine: its log category, an enum, a struct, its
 * classes and the module itself. Types are looked up by name at run time, so a rename or a changed
 * order that still compiles is caught here. The lookups rely on the fixture having registered the
 * module's types first.
 */
#include "Dunekart.h"

#include "Modules/ModuleManager.h"
#include "UObject/Class.h"
#include "UObject/Enum.h"
#include "UObject/Package.h"
#include "UObject/ScriptStruct.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
class DunekartModule : public ::testing::Test
{
protected:
	// Runs once before the tests of this suite. Types compiled into the program are queued for
	// registration, and until that queue is processed FindObject could not find them.
	static void SetUpTestSuite() { ProcessNewlyLoadedUObjects(); }
};
} // namespace

TEST_F(DunekartModule, LogCategoryExistsAtLogVerbosity)
{
	EXPECT_EQ(LogVehicle.GetCategoryName(), FName(TEXT("LogVehicle")));
	EXPECT_EQ(LogVehicle.GetDefaultVerbosity(), ELogVerbosity::Log);
	EXPECT_EQ(LogVehicle.GetCompileTimeVerbosity(), ELogVerbosity::All);
	// The lookup must return this very object, not merely a category with the same name.
	EXPECT_EQ(FLogCategoryBase::Find(FName(TEXT("LogVehicle"))), &LogVehicle);
}

TEST_F(DunekartModule, SurfaceKindEnumHasItsEntriesInOrder)
{
	// ANY_PACKAGE searches by short name alone, which is why the owning package is checked
	// separately below.
	const UEnum* Enum = FindObject<UEnum>(ANY_PACKAGE, TEXT("EPhysMaterialType"));
	ASSERT_NE(Enum, nullptr);
	EXPECT_EQ(Enum->GetOutermost()->GetName(), FString(TEXT("/Script/Dunekart")));
	const TCHAR* const Names[] = {TEXT("EPhysMaterialType::Unknown"), TEXT("EPhysMaterialType::Asphalt"),
	                              TEXT("EPhysMaterialType::Dirt"),    TEXT("EPhysMaterialType::Water"),
	                              TEXT("EPhysMaterialType::Wood"),    TEXT("EPhysMaterialType::Stone"),
	                              TEXT("EPhysMaterialType::Metal"),   TEXT("EPhysMaterialType::EPhysMaterialType_MAX")};
	// Seven kinds plus the generated MAX entry make 8. Values must equal their indices, 0 to 7, so
	// inserting a kind in the middle would shift the later ones and fail here.
	ASSERT_EQ(Enum->NumEnums(), 8);
	for (int32 Index = 0; Index < 8; ++Index)
	{
		EXPECT_EQ(Enum->GetNameByIndex(Index).ToString(), FString(Names[Index]));
		EXPECT_EQ(Enum->GetValueByIndex(Index), Index);
	}
}

TEST_F(DunekartModule, KeyBindingRowIsARegisteredStruct)
{
	const UScriptStruct* Struct = FindObject<UScriptStruct>(ANY_PACKAGE, TEXT("KeybindingUIConfig"));
	ASSERT_NE(Struct, nullptr);
	EXPECT_EQ(Struct->GetOutermost()->GetName(), FString(TEXT("/Script/Dunekart")));
	for (const TCHAR* Field : {TEXT("ActionName"), TEXT("AxisName"), TEXT("Key"), TEXT("Scale"), TEXT("DisplayName"), TEXT("GroupName")})
	{
		EXPECT_NE(Struct->FindPropertyByName(FName(Field)), nullptr) << Field;
	}
}

// Reflection drops the leading A or U of a C++ class name, so ADunekartMode is found as
// DunekartMode.
TEST_F(DunekartModule, GameClassesAreFoundByNameWithoutPrefix)
{
	for (const TCHAR* Name :
	     {TEXT("DunekartMode"), TEXT("DunekartState"), TEXT("VehicleBlueprintLibrary"), TEXT("DunekartUserSettings"),
	      TEXT("DunekartViewportClient"), TEXT("VehiclePlayerCameraManager"), TEXT("VehiclePlayerController"), TEXT("VehicleTrackPoint")})
	{
		const UClass* Class = FindObject<UClass>(ANY_PACKAGE, Name);
		ASSERT_NE(Class, nullptr) << Name;
		EXPECT_EQ(Class->GetPathName(), FString(TEXT("/Script/Dunekart.")) + Name);
	}
}

TEST_F(DunekartModule, LoadsByNameAsTheGameModule)
{
	IModuleInterface* Module = FModuleManager::Get().LoadModule(FName(TEXT("Dunekart")));
	ASSERT_NE(Module, nullptr);
	EXPECT_TRUE(Module->IsGameModule());
	// Loading again must return the same instance and not create a second one.
	EXPECT_EQ(FModuleManager::Get().LoadModule(FName(TEXT("Dunekart"))), Module);
}
