/*
 * Checks that the viewport client shows no transition messages and that the engine configuration
 * names this class and the user settings class. The environment is made first in each test because
 * it loads the configuration.
 */
#include "DunekartViewportClient.h"
#include "UserSettingsTestEnvironment.h"

TEST(DunekartViewportClient, ShowsNoTransitionMessages)
{
	FUserSettingsTestEnvironment Env;
	UDunekartViewportClient* Client = NewObject<UDunekartViewportClient>(Env.Engine());
	Env.Keep(Client);
	EXPECT_TRUE(Client->bSuppressTransitionMessage);
	EXPECT_TRUE(Client->GetTransitionMessage().IsEmpty());
	EXPECT_EQ(Client->GetOuter(), Env.Engine());
	EXPECT_TRUE(UDunekartViewportClient::StaticClass()->HasAnyClassFlags(CLASS_Transient));
}

TEST(DunekartViewportClient, IsTheConfiguredViewportClass)
{
	FUserSettingsTestEnvironment Env;
	FString ClassName;
	ASSERT_TRUE(GConfig->GetString(TEXT("/Script/Engine.Engine"), TEXT("GameViewportClientClassName"), ClassName, GEngineIni));
	// A configured path that cannot be resolved fails here as well as one that names another
	// class.
	EXPECT_EQ(LoadClass<UGameViewportClient>(nullptr, *ClassName), UDunekartViewportClient::StaticClass());
	ASSERT_TRUE(GConfig->GetString(TEXT("/Script/Engine.Engine"), TEXT("GameUserSettingsClassName"), ClassName, GEngineIni));
	EXPECT_EQ(LoadClass<UGameUserSettings>(nullptr, *ClassName), UDunekartUserSettings::StaticClass());
}
