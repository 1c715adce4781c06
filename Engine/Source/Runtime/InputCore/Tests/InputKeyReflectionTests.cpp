#include "InputCoreTypes.h"
#include "UObject/Property.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

TEST(InputKeyReflection, KeyIsAStructWithItsNameAndOwnTextForm)
{
	ProcessNewlyLoadedUObjects();
	UScriptStruct* Struct = FKey::StaticStruct();
	ASSERT_NE(Struct, nullptr);
	EXPECT_STREQ(*Struct->GetName(), "Key");
	const UProperty* KeyName = Struct->FindPropertyByName(FName(TEXT("KeyName")));
	ASSERT_NE(KeyName, nullptr);

	// Configuration files reach the key through the struct's own text operations.
	UScriptStruct::ICppStructOps* Ops = Struct->GetCppStructOps();
	ASSERT_NE(Ops, nullptr);
	ASSERT_TRUE(Ops->HasImportTextItem());
	ASSERT_TRUE(Ops->HasExportTextItem());
	FKey Key;
	const TCHAR* Buffer = TEXT("Gamepad_RightShoulder,Scale=1.0");
	ASSERT_TRUE(Ops->ImportTextItem(Buffer, &Key, 0, nullptr, nullptr));
	EXPECT_EQ(Key, EKeys::Gamepad_RightShoulder);
	EXPECT_STREQ(Buffer, ",Scale=1.0");
	FString Text;
	ASSERT_TRUE(Ops->ExportTextItem(Text, &Key, nullptr, nullptr, 0, nullptr));
	EXPECT_STREQ(*Text, "Gamepad_RightShoulder");
	// The name is stored where the reflected property says it is.
	EXPECT_EQ(*KeyName->ContainerPtrToValuePtr<FName>(&Key), EKeys::Gamepad_RightShoulder.GetFName());
}
