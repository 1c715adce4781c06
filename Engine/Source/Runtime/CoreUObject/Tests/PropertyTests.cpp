/*
 * Reads and writes a vehicle's fields through their property objects and compares the result with
 * the C++ members or with text. Export() and Import() carry most of the work: they look a property
 * up by name and apply it to whatever Vehicle points at. The tests cover one-bit bools, a round
 * trip for many property types, tolerant and refused spellings, and float precision.
 */
#include "ReflectionTestTypes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

class PropertyTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		ProcessNewlyLoadedUObjects();
		Vehicle = NewObject<UTestVehicle>();
	}

	// A missing property is reported by name, but the test goes on and gets null; callers that
	// need to stop must assert for themselves.
	template <class T>
	T* Property(const TCHAR* Name)
	{
		T* Result = FindField<T>(UTestVehicle::StaticClass(), FName(Name));
		EXPECT_NE(Result, nullptr) << Name;
		return Result;
	}

	FString Export(const TCHAR* Name)
	{
		UProperty* Found = Property<UProperty>(Name);
		FString Text;
		Found->ExportText_InContainer(0, Text, Vehicle, nullptr, Vehicle, PPF_None);
		return Text;
	}

	// The text goes in a heap buffer of its exact size, so that reading past its end is caught.
	bool Import(const TCHAR* Name, const TCHAR* Text)
	{
		UProperty* Found = Property<UProperty>(Name);
		// One extra for the terminator, which the copy must include.
		const SIZE_T Size = std::strlen(Text) + 1;
		const std::unique_ptr<TCHAR[]> Buffer(new TCHAR[Size]);
		std::memcpy(Buffer.get(), Text, Size);
		const TCHAR* End = Found->ImportText(Buffer.get(), Found->ContainerPtrToValuePtr<void>(Vehicle), PPF_None, Vehicle);
		// Null means that the text was refused. Where reading stopped is not checked, so true does
		// not prove that all the text was used.
		return End != nullptr;
	}

	UTestVehicle* Vehicle = nullptr;
};

TEST_F(PropertyTest, OneBitBoolIsReadAndWrittenThroughItsMask)
{
	UBoolProperty* Dying = Property<UBoolProperty>(TEXT("bIsDying"));
	UBoolProperty* Handbrake = Property<UBoolProperty>(TEXT("bHandbrake"));
	ASSERT_TRUE(Dying && Handbrake);
	EXPECT_FALSE(Dying->IsNativeBool());
	// Different masks let two flags be told apart even within one byte; setting one below must
	// leave the other alone.
	EXPECT_NE(Dying->GetByteMask(), Handbrake->GetByteMask());

	Dying->SetPropertyValue_InContainer(Vehicle, true);
	EXPECT_TRUE(Vehicle->bIsDying);
	EXPECT_FALSE(Vehicle->bHandbrake);
	EXPECT_TRUE(Dying->GetPropertyValue_InContainer(Vehicle));

	// The other direction: written by C++, read through the property.
	Vehicle->bHandbrake = true;
	Vehicle->bIsDying = false;
	EXPECT_FALSE(Dying->GetPropertyValue_InContainer(Vehicle));
	EXPECT_TRUE(Handbrake->GetPropertyValue_InContainer(Vehicle));

	UBoolProperty* Inverted = Property<UBoolProperty>(TEXT("bInvertedMouse"));
	// A whole bool rather than a single bit, so the same accessors must work without a one-bit
	// field.
	EXPECT_TRUE(Inverted->IsNativeBool());
	Inverted->SetPropertyValue_InContainer(Vehicle, true);
	EXPECT_TRUE(Vehicle->bInvertedMouse);
}

TEST_F(PropertyTest, ValuesExportAndImportInTheirTextForm)
{
	// Given a fixed name because Held is exported as a path, and the import has to find this same
	// object again from it.
	UObject* Target = NewObject<UTestPart>(Vehicle, UTestPart::StaticClass(), FName(TEXT("Target")));
	Vehicle->MouseSensitivity = 0.6f;
	Vehicle->bInvertedMouse = true;
	Vehicle->NumRacers = -42;
	Vehicle->Held = Target;
	Vehicle->Mode = ETestRaceMode::Finished;
	Vehicle->Surface = ETestSurface::Dirt;
	Vehicle->PartClass = UTestStrongPart::StaticClass();
	FTestKeyBinding Binding;
	Binding.ActionName = FName(TEXT("Handbrake"));
	Binding.Scale = -1.0f;
	// The quotes inside the text must be escaped on export. The comma in Note below tests that a
	// quoted value is not split into two fields.
	Binding.DisplayName = FText::FromString(TEXT("Hand \"brake\""));
	Binding.Note = TEXT("a, b");
	Binding.Surface = ETestSurface::Water;
	Vehicle->Bindings.Add(Binding);

	struct FCase
	{
		const TCHAR* Name;
		FString Expected;
	};
	const FCase Cases[] = {
	    {TEXT("MouseSensitivity"), TEXT("0.6")},
	    {TEXT("bInvertedMouse"), TEXT("True")},
	    {TEXT("NumRacers"), TEXT("-42")},
	    {TEXT("Mode"), TEXT("Finished")},
	    {TEXT("Surface"), TEXT("Dirt")},
	    {TEXT("Held"), FString(TEXT("TestPart'")) + Target->GetPathName() + TEXT("'")},
	    {TEXT("PartClass"), TEXT("Class'/Script/CoreUObjectTests.TestStrongPart'")},
	    {TEXT("Bindings"), TEXT("((ActionName=Handbrake,Scale=-1,DisplayName=\"Hand \\\"brake\\\"\",Note=\"a, b\",Surface=Water))")},
	};
	for (const FCase& Case : Cases)
	{
		const FString Text = Export(Case.Name);
		EXPECT_EQ(Text, Case.Expected) << Case.Name;
	}

	UTestVehicle* Original = Vehicle;
	// Export() and Import() now work on a fresh vehicle, so the values must come from the text;
	// Original keeps the first set for comparison.
	Vehicle = NewObject<UTestVehicle>();
	for (const FCase& Case : Cases)
	{
		EXPECT_TRUE(Import(Case.Name, *Case.Expected)) << Case.Name;
		// Exporting again must give the same text, and the comparison below checks the value
		// itself, in case two values share one text.
		EXPECT_EQ(Export(Case.Name), Case.Expected) << Case.Name;
		UProperty* Found = Property<UProperty>(Case.Name);
		EXPECT_TRUE(Found->Identical_InContainer(Vehicle, Original)) << Case.Name;
	}
	EXPECT_EQ(Vehicle->Held, Target);
	EXPECT_EQ(Vehicle->Bindings[0].Note, FString(TEXT("a, b")));
}

TEST_F(PropertyTest, ImportAcceptsOtherSpellingsAndRejectsDamagedText)
{
	struct FCase
	{
		const TCHAR* Name;
		const TCHAR* Text;
		bool bAccepted;
		FString Result;
	};
	// The cases share one vehicle and depend on their order: a refused text leaves the earlier
	// value, so "Flying" still shows Racing and "maybe" still shows the False set by "0". A
	// cut-off array leaves Bindings empty. The unknown key Colour is skipped while its neighbours
	// are read, and fields not named keep their defaults, such as Scale 1. Each accepted array
	// replaces the last, so the final case exports one entry, not two.
	const FCase Cases[] = {
	    {TEXT("bInvertedMouse"), TEXT("yes"), true, TEXT("True")},
	    {TEXT("bInvertedMouse"), TEXT("0"), true, TEXT("False")},
	    {TEXT("bInvertedMouse"), TEXT("maybe"), false, TEXT("False")},
	    {TEXT("Mode"), TEXT("ETestRaceMode::Racing"), true, TEXT("Racing")},
	    {TEXT("Mode"), TEXT("Flying"), false, TEXT("Racing")},
	    {TEXT("Surface"), TEXT("6"), true, TEXT("Water")},
	    {TEXT("NumRacers"), TEXT("many"), false, TEXT("0")},
	    {TEXT("MouseSensitivity"), TEXT("2.500000"), true, TEXT("2.5")},
	    {TEXT("Held"), TEXT("None"), true, TEXT("None")},
	    {TEXT("Held"), TEXT("/Script/CoreUObjectTests.NoSuchObject"), false, TEXT("None")},
	    {TEXT("PartClass"), TEXT("/Script/CoreUObjectTests.TestVehicle"), false, TEXT("None")},
	    {TEXT("Bindings"), TEXT("((ActionName=Jump,Scale=2"), false, TEXT("()")},
	    {TEXT("Bindings"), TEXT("((ActionName[0"), false, TEXT("()")},
	    {TEXT("Bindings"), TEXT("((ActionName=Jump,Colour=Red,Scale=2))"), true,
	     TEXT("((ActionName=Jump,Scale=2,DisplayName=\"\",Note=\"\",Surface=Unknown))")},
	    {TEXT("Bindings"), TEXT("((DisplayName=NSLOCTEXT(\"Keys\", \"Jump\", \"Jump!\")))"), true,
	     TEXT("((ActionName=None,Scale=1,DisplayName=\"Jump!\",Note=\"\",Surface=Unknown))")},
	};
	for (const FCase& Case : Cases)
	{
		// Import must come first, since the export then shows what it left behind.
		EXPECT_EQ(Import(Case.Name, Case.Text), Case.bAccepted) << Case.Name << " " << Case.Text;
		EXPECT_EQ(Export(Case.Name), Case.Result) << Case.Name << " " << Case.Text;
	}
}

TEST_F(PropertyTest, FloatsExportTheShortestTextThatReadsBack)
{
	UFloatProperty* Sensitivity = Property<UFloatProperty>(TEXT("MouseSensitivity"));
	// One third has no exact decimal form and needs many digits, and 16777217 is 2^24 + 1, which a
	// float cannot hold, so it is stored as 16777216.
	const float Values[] = {0.1f, 1.0f / 3.0f, 250000.0f, -0.05f, 1e-7f, 16777217.0f};
	for (const float Value : Values)
	{
		Vehicle->MouseSensitivity = Value;
		const FString Text = Export(TEXT("MouseSensitivity"));
		// Cleared so that an import that changes nothing cannot pass by leaving the old value in
		// place.
		Vehicle->MouseSensitivity = 0.0f;
		ASSERT_TRUE(Import(TEXT("MouseSensitivity"), *Text)) << *Text;
		EXPECT_EQ(Vehicle->MouseSensitivity, Value) << *Text;
		// Bounds the length, so that printing needless digits fails even when the value reads back
		// correctly.
		EXPECT_LE(Text.Len(), 12) << *Text;
	}
	EXPECT_EQ(LexToSanitizedString(0.1, false), FString(TEXT("0.1")));
	EXPECT_TRUE(Sensitivity->IsFloatingPoint());
}
