/*
 * Sends key and axis events through a viewport client with two local players and checks that the
 * controller id picks whose PlayerInput receives them.
 */
#include "Engine/GameViewportClient.h"
#include "GameFramework/PlayerInput.h"
#include "GameModeTestWorld.h"
#include "UObject/UObjectGlobals.h"

TEST(InputViewport, ViewInputGoesToThePlayerOfItsController)
{
	FGameModeTestWorld Test;
	Test.AddPlayerStart(FVector(0.0f, 0.0f, 100.0f));
	APlayerController* First = Test.AddLocalPlayer();
	APlayerController* Second = Test.AddLocalPlayer();
	Test.BeginPlay();
	UGameViewportClient* Viewport = NewObject<UGameViewportClient>(GEngine);
	EXPECT_TRUE(First->IsPrimaryPlayer());
	EXPECT_FALSE(Second->IsPrimaryPlayer());

	EXPECT_TRUE(Viewport->InputKey(1, EKeys::Gamepad_FaceButton_Bottom, IE_Pressed, 1.0f, true));
	EXPECT_TRUE(Viewport->InputAxis(0, EKeys::MouseX, 2.0f, 1.0f / 60.0f, 1, false));
	// No player has id 7, so the event is reported as unhandled.
	EXPECT_FALSE(Viewport->InputKey(7, EKeys::SpaceBar, IE_Pressed, 1.0f, false));
	EXPECT_TRUE(Second->PlayerInput->IsPressed(EKeys::Gamepad_FaceButton_Bottom));
	EXPECT_FALSE(First->PlayerInput->IsPressed(EKeys::Gamepad_FaceButton_Bottom));
	// Key state is visible at once, but the axis value is read after a tick, scaled by mouse
	// sensitivity.
	Test.Tick();
	EXPECT_FLOAT_EQ(First->PlayerInput->GetKeyValue(EKeys::MouseX), 2.0f * First->PlayerInput->GetMouseSensitivity());
	EXPECT_FLOAT_EQ(Second->PlayerInput->GetKeyValue(EKeys::MouseX), 0.0f);
}
