/*
 * Checks the reflection data registered for the test types: paths and packages, class flags and
 * inheritance, enums, structs, functions, properties and replication lists. The tests look objects
 * up by name and compare them with what the declarations ask for. They share the registered class
 * objects and read them without changing them, so their order does not matter. The fixture
 * completes registration before each test body runs.
 */
#include "ReflectionTestTypes.h"

#include <gtest/gtest.h>

class RegistrationTest : public ::testing::Test
{
protected:
	// This runs once per test, so later calls in the same process find the types already
	// registered.
	void SetUp() override { ProcessNewlyLoadedUObjects(); }
};

TEST_F(RegistrationTest, ClassesAreFoundByNameInTheirPackage)
{
	struct FCase
	{
		const TCHAR* Path;
		UClass* Expected;
	};
	const FCase Cases[] = {
	    {TEXT("/Script/CoreUObjectTests.TestVehicle"), UTestVehicle::StaticClass()},
	    {TEXT("/Script/CoreUObjectTests.TestScriptVehicle"), UTestScriptVehicle::StaticClass()},
	    {TEXT("/Script/CoreUObject.Object"), UObject::StaticClass()},
	    {TEXT("/Script/CoreUObject.Class"), UClass::StaticClass()},
	};
	// The lookup is checked both ways: the path leads to the class, and the class gives back the
	// same path.
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(FindObject<UClass>(nullptr, Case.Path), Case.Expected) << Case.Path;
		EXPECT_EQ(Case.Expected->GetPathName(), FString(Case.Path));
	}
	// ANY_PACKAGE lets a short name match without its package; a name that matches nothing must
	// give null.
	EXPECT_EQ(FindObject<UClass>(ANY_PACKAGE, TEXT("TestVehicle")), UTestVehicle::StaticClass());
	EXPECT_EQ(FindObject<UClass>(ANY_PACKAGE, TEXT("NoSuchClass")), nullptr);
	UPackage* Package = UTestVehicle::StaticClass()->GetOutermost();
	EXPECT_EQ(Package->GetName(), FString(TEXT("/Script/CoreUObjectTests")));
	EXPECT_TRUE(Package->HasAnyPackageFlags(PKG_CompiledIn));
	EXPECT_TRUE(Package->GetGuid().IsValid());
}

TEST_F(RegistrationTest, ClassHierarchyAndFlagsFollowTheDeclarations)
{
	UClass* Vehicle = UTestVehicle::StaticClass();
	EXPECT_EQ(Vehicle->GetSuperClass(), UObject::StaticClass());
	EXPECT_EQ(UTestScriptVehicle::StaticClass()->GetSuperClass(), Vehicle);
	EXPECT_TRUE(Vehicle->HasAllClassFlags(CLASS_Native | CLASS_Config | CLASS_Constructed));
	EXPECT_EQ(Vehicle->ClassConfigName, FName(TEXT("Game")));
	// Config, transient and notplaceable are inherited; abstract is not; placeable clears notplaceable.
	UClass* Script = UTestScriptVehicle::StaticClass();
	EXPECT_TRUE(Script->HasAnyClassFlags(CLASS_Config));
	EXPECT_EQ(Script->ClassConfigName, FName(TEXT("Game")));
	EXPECT_TRUE(UTestAbstractBase::StaticClass()->HasAllClassFlags(CLASS_Abstract | CLASS_Transient | CLASS_NotPlaceable));
	UClass* Placeable = UTestPlaceable::StaticClass();
	EXPECT_TRUE(Placeable->HasAnyClassFlags(CLASS_Transient));
	// HasAnyClassFlags under EXPECT_FALSE demands that both flags are absent. The "All" variant
	// would already pass with one of them missing.
	EXPECT_FALSE(Placeable->HasAnyClassFlags(CLASS_Abstract | CLASS_NotPlaceable));
	// A pointer to a class instanced by default makes the property and its class instanced.
	EXPECT_TRUE(Vehicle->HasAnyClassFlags(CLASS_HasInstancedReference));
	// Part has no instancing specifier of its own; both flags follow from DefaultToInstanced on
	// UTestPart.
	EXPECT_TRUE(FindField<UProperty>(Vehicle, TEXT("Part"))->HasAllPropertyFlags(CPF_InstancedReference | CPF_ExportObject));
	EXPECT_EQ(UTestWithinVehicle::StaticClass()->ClassWithin, Vehicle);
	// A class declared without Within accepts any UObject as its outer.
	EXPECT_EQ(Vehicle->ClassWithin, UObject::StaticClass());
}

TEST_F(RegistrationTest, EnumEntriesHaveTheirValuesAndAMaxEntry)
{
	// The enum is registered under its namespace's name, not under the inner name Type.
	UEnum* Surface = FindObject<UEnum>(ANY_PACKAGE, TEXT("ETestSurface"));
	ASSERT_NE(Surface, nullptr);
	struct FCase
	{
		const TCHAR* Name;
		int64 Value;
	};
	// Dirt is set to 5, so Water continues with 6, and the added MAX entry is one above the
	// largest value, 7.
	const FCase Cases[] = {
	    {TEXT("ETestSurface::Unknown"), 0}, {TEXT("ETestSurface::Asphalt"), 1},          {TEXT("ETestSurface::Dirt"), 5},
	    {TEXT("ETestSurface::Water"), 6},   {TEXT("ETestSurface::ETestSurface_MAX"), 7},
	};
	// This must stop the test on a mismatch, since the loop below uses the same index for Cases,
	// which holds five entries.
	ASSERT_EQ(Surface->NumEnums(), 5);
	for (int32 Index = 0; Index < Surface->NumEnums(); ++Index)
	{
		EXPECT_EQ(Surface->GetNameByIndex(Index), FName(Cases[Index].Name));
		EXPECT_EQ(Surface->GetValueByIndex(Index), Cases[Index].Value);
		EXPECT_EQ(Surface->GetValueByName(FName(Cases[Index].Name)), Cases[Index].Value);
	}
	// Lookup is by value, not by index: Dirt has value 5 but sits at index 2. The short-name
	// functions leave out the "ETestSurface::" part.
	EXPECT_EQ(Surface->GetNameStringByValue(5), FString(TEXT("Dirt")));
	EXPECT_EQ(Surface->GetValueByNameString(TEXT("Water")), 6);
	EXPECT_EQ(Surface->GetValueByName(FName(TEXT("ETestSurface::Snow"))), INDEX_NONE);

	UEnum* Mode = FindObject<UEnum>(ANY_PACKAGE, TEXT("ETestRaceMode"));
	ASSERT_NE(Mode, nullptr);
	EXPECT_EQ(Mode->GetNameByIndex(Mode->NumEnums() - 1), FName(TEXT("ETestRaceMode::ETestRaceMode_MAX")));
	UEnum* Role = FindObject<UEnum>(ANY_PACKAGE, TEXT("ETestLegacyRole"));
	ASSERT_NE(Role, nullptr);
	EXPECT_EQ(Role->GetNameByIndex(1), FName(TEXT("ROLE_Simulated")));
	// In a plain enum the MAX entry takes the prefix its entries share, ROLE_, instead of the
	// enum's name.
	EXPECT_EQ(Role->GetNameByIndex(Role->NumEnums() - 1), FName(TEXT("ROLE_MAX")));
}

TEST_F(RegistrationTest, StructsAreRegisteredWithoutTheirPrefix)
{
	UScriptStruct* Binding = FindObject<UScriptStruct>(ANY_PACKAGE, TEXT("TestKeyBinding"));
	ASSERT_NE(Binding, nullptr);
	EXPECT_EQ(Binding, FTestKeyBinding::StaticStruct());
	// Memory laid out through reflection has to fit the C++ struct exactly, trailing padding
	// included.
	EXPECT_EQ(Binding->GetPropertiesSize(), static_cast<int32>(sizeof(FTestKeyBinding)));
	ASSERT_NE(Binding->GetCppStructOps(), nullptr);
	// Nothing in the struct's declaration opts in to a native copy, so its operations report none.
	EXPECT_FALSE(Binding->GetCppStructOps()->HasCopy());
	UScriptStruct* Vector = FindObject<UScriptStruct>(nullptr, TEXT("/Script/CoreUObject.Vector"));
	ASSERT_NE(Vector, nullptr);
	EXPECT_EQ(FindField<UProperty>(Vector, TEXT("Z"))->GetOffset_ForInternal(), static_cast<int32>(STRUCT_OFFSET(FVector, Z)));
}

TEST_F(RegistrationTest, FunctionsCarryTheirFlagsAndParameters)
{
	UClass* Vehicle = UTestVehicle::StaticClass();
	struct FCase
	{
		const TCHAR* Name;
		uint32 Has;
		uint32 HasNot;
	};
	// CrossFinishLine and GetScoreValue are events without a C++ body in the vehicle, so
	// FUNC_Native must be missing. ServerSetRacers has a native body and is also dispatched as an
	// event, so it carries both flags. DescribeObject counts as having out parameters because
	// Prefix is passed by reference.
	const FCase Cases[] = {
	    {TEXT("AddNumbers"), FUNC_Native | FUNC_Final | FUNC_Public | FUNC_BlueprintCallable, FUNC_Event | FUNC_Const},
	    {TEXT("GetSensitivity"), FUNC_Native | FUNC_BlueprintPure | FUNC_BlueprintCallable | FUNC_Const, FUNC_Event},
	    {TEXT("DescribeObject"), FUNC_Native | FUNC_Static | FUNC_Final | FUNC_HasOutParms, FUNC_Event},
	    {TEXT("CrossFinishLine"), FUNC_Event | FUNC_BlueprintEvent | FUNC_BlueprintCallable | FUNC_Public, FUNC_Native},
	    {TEXT("GetScoreValue"), FUNC_Event | FUNC_BlueprintEvent | FUNC_BlueprintPure | FUNC_Const, FUNC_Native},
	    {TEXT("ServerSetRacers"), FUNC_Native | FUNC_Net | FUNC_NetServer | FUNC_NetReliable | FUNC_NetValidate | FUNC_Event, FUNC_Final},
	    {TEXT("OnRep_Dying"), FUNC_Native | FUNC_Final | FUNC_Public, FUNC_Event},
	};
	for (const FCase& Case : Cases)
	{
		UFunction* Function = Vehicle->FindFunctionByName(FName(Case.Name));
		ASSERT_NE(Function, nullptr) << Case.Name;
		EXPECT_TRUE(Function->HasAllFunctionFlags(Case.Has)) << Case.Name;
		EXPECT_FALSE(Function->HasAnyFunctionFlags(Case.HasNot)) << Case.Name;
	}
	UFunction* Add = Vehicle->FindFunctionByName(FName(TEXT("AddNumbers")));
	// The return value counts as a parameter: A, B and ReturnValue make three.
	EXPECT_EQ(Add->NumParms, 3);
	UProperty* Return = Add->GetReturnProperty();
	ASSERT_NE(Return, nullptr);
	EXPECT_EQ(Return->GetFName(), FName(TEXT("ReturnValue")));
	EXPECT_TRUE(Return->HasAllPropertyFlags(CPF_Parm | CPF_OutParm | CPF_ReturnParm));
	// A delegate type is registered as a signature function, named after the type without its F
	// and with a fixed suffix. The property must point to that same function object, not to a
	// copy.
	UFunction* Signature = Vehicle->FindFunctionByName(FName(TEXT("TestScoreChanged__DelegateSignature")));
	ASSERT_NE(Signature, nullptr);
	EXPECT_TRUE(Signature->HasAllFunctionFlags(FUNC_Delegate | FUNC_MulticastDelegate));
	UMulticastDelegateProperty* OnScoreChanged = FindField<UMulticastDelegateProperty>(Vehicle, TEXT("OnScoreChanged"));
	ASSERT_NE(OnScoreChanged, nullptr);
	EXPECT_EQ(OnScoreChanged->SignatureFunction, Signature);
	EXPECT_TRUE(OnScoreChanged->HasAnyPropertyFlags(CPF_BlueprintAssignable));
}

TEST_F(RegistrationTest, PropertiesCarryTheirSpecifiers)
{
	UClass* Vehicle = UTestVehicle::StaticClass();
	struct FCase
	{
		const TCHAR* Name;
		uint64 Has;
	};
	// One specifier can set several flags. For bIsDying, VisibleDefaultsOnly gives the three edit
	// flags, BlueprintReadOnly the two Blueprint flags, and ReplicatedUsing gives CPF_Net and
	// CPF_RepNotify.
	const FCase Cases[] = {
	    {TEXT("MouseSensitivity"), CPF_Config},
	    {TEXT("Bindings"), CPF_Config},
	    {TEXT("bIsDying"),
	     CPF_Edit | CPF_EditConst | CPF_DisableEditOnInstance | CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_Net | CPF_RepNotify},
	    {TEXT("NumRacers"), CPF_Transient | CPF_Net},
	    {TEXT("PartClass"), CPF_Edit | CPF_DisableEditOnInstance},
	};
	for (const FCase& Case : Cases)
	{
		UProperty* Property = FindField<UProperty>(Vehicle, Case.Name);
		ASSERT_NE(Property, nullptr) << Case.Name;
		EXPECT_TRUE(Property->HasAllPropertyFlags(Case.Has)) << Case.Name;
	}
	UProperty* Dying = FindField<UProperty>(Vehicle, TEXT("bIsDying"));
	EXPECT_EQ(Dying->RepNotifyFunc, FName(TEXT("OnRep_Dying")));
	// A fixed C++ array is one property with a dimension, not one property per element.
	EXPECT_EQ(FindField<UProperty>(Vehicle, TEXT("HeldSlots"))->ArrayDim, 2);
	UClassProperty* PartClass = FindField<UClassProperty>(Vehicle, TEXT("PartClass"));
	ASSERT_NE(PartClass, nullptr);
	EXPECT_EQ(PartClass->MetaClass, UTestPart::StaticClass());
	// TEnumAsByte is reflected as a byte property that keeps a link to its enum.
	UByteProperty* Surface = FindField<UByteProperty>(Vehicle, TEXT("Surface"));
	ASSERT_NE(Surface, nullptr);
	EXPECT_EQ(Surface->Enum, FindObject<UEnum>(ANY_PACKAGE, TEXT("ETestSurface")));
}

TEST_F(RegistrationTest, ReplicatedPropertiesAreNumberedAndListed)
{
	UTestVehicle* Vehicle = NewObject<UTestVehicle>();
	TArray<FLifetimeProperty> Lifetime;
	Vehicle->GetLifetimeReplicatedProps(Lifetime);
	UProperty* Dying = FindField<UProperty>(UTestVehicle::StaticClass(), TEXT("bIsDying"));
	UProperty* Racers = FindField<UProperty>(UTestVehicle::StaticClass(), TEXT("NumRacers"));
	// The count is asserted first because the next lines index the array.
	ASSERT_EQ(Lifetime.Num(), 2);
	EXPECT_EQ(Lifetime[0], FLifetimeProperty(Dying->RepIndex));
	// The condition is part of the comparison, so a NumRacers entry without COND_OwnerOnly would
	// fail here.
	EXPECT_EQ(Lifetime[1], FLifetimeProperty(Racers->RepIndex, COND_OwnerOnly));
	EXPECT_NE(Dying->RepIndex, Racers->RepIndex);
	EXPECT_EQ(UTestVehicle::StaticClass()->ClassReps.Num(), 2);
}
