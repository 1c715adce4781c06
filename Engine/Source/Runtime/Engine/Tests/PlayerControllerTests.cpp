/*
 * Exercises a local player controller in a playing world: the objects it owns, the order in which
 * input reaches bindings, cinematic mode, the restart command and HUD replacement. The fixture
 * maps the T key to TestAction in the shared input settings and puts the old mappings back
 * afterwards. Input tests bind delegates, feed a key with InputKey, tick the world once and then
 * look at what ran.
 */
#include "GameModeTestWorld.h"

#include "Components/InputComponent.h"
#include "GameFramework/HUD.h"
#include "GameFramework/InputSettings.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerCameraManager.h"
#include "GameFramework/PlayerInput.h"
#include "UObject/UObjectGlobals.h"

namespace
{
class PlayerControllerTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// The settings are the class default object, shared by the whole process, so the mappings
		// are copied before the test one is added. The mapping is also in place before the player
		// is created.
		UInputSettings* Settings = GetMutableDefault<UInputSettings>();
		SavedActions = Settings->ActionMappings;
		Settings->AddActionMapping(FInputActionKeyMapping(TEXT("TestAction"), EKeys::T));
		Test.AddPlayerStart(FVector(0.0f, 0.0f, 100.0f));
		Controller = Test.AddLocalPlayer();
		Test.BeginPlay();
		Pawn = Controller->GetPawn();
		// A fatal failure in SetUp makes gtest skip the test body, so the tests can use Pawn
		// unchecked. TearDown still runs and restores the mappings.
		ASSERT_NE(Pawn, nullptr);
	}

	void TearDown() override { GetMutableDefault<UInputSettings>()->ActionMappings = SavedActions; }

	// Binds a press of TestAction to a counter. The lambda holds Counter by reference, so the key
	// must not be delivered after the caller's variable has gone.
	static void CountAction(UInputComponent* Component, int32& Counter, bool bExecuteWhenPaused = false)
	{
		FInputActionBinding Binding(TEXT("TestAction"), IE_Pressed);
		Binding.bExecuteWhenPaused = bExecuteWhenPaused;
		Binding.ActionDelegate.BindLambda([&Counter]() { ++Counter; });
		Component->AddActionBinding(Binding);
	}

	FGameModeTestWorld Test;
	TArray<FInputActionKeyMapping> SavedActions;
	APlayerController* Controller = nullptr;
	APawn* Pawn = nullptr;
};
} // namespace

TEST_F(PlayerControllerTest, LocalControllerHasInputCameraAndHud)
{
	EXPECT_TRUE(Controller->IsLocalPlayerController());
	EXPECT_TRUE(Controller->IsPrimaryPlayer());
	ASSERT_NE(Controller->PlayerInput, nullptr);
	ASSERT_NE(Controller->InputComponent, nullptr);
	EXPECT_EQ(Controller->InputComponent->GetName(), TEXT("PC_InputComponent0"));
	ASSERT_NE(Pawn->InputComponent, nullptr);
	EXPECT_EQ(Pawn->InputComponent->GetName(), TEXT("PawnInputComponent0"));

	ASSERT_NE(Controller->PlayerCameraManager, nullptr);
	EXPECT_EQ(Controller->PlayerCameraManager->GetClass(), *Controller->PlayerCameraManagerClass);
	EXPECT_EQ(Controller->PlayerCameraManager->PCOwner, Controller);
	// The camera looks at the possessed pawn, not at the controller.
	EXPECT_EQ(Controller->PlayerCameraManager->GetViewTarget(), Pawn);
	EXPECT_TRUE(Controller->PlayerCameraManager->bUseClientSideCameraUpdates);
	EXPECT_FALSE(Controller->PlayerCameraManager->bAlwaysApplyModifiers);

	ASSERT_NE(Controller->GetHUD(), nullptr);
	EXPECT_EQ(Controller->GetHUD()->GetClass(), *Test.GameMode->HUDClass);
	EXPECT_EQ(Controller->GetHUD()->PlayerOwner, Controller);
	EXPECT_TRUE(Controller->GetHUD()->bShowHUD);
}

TEST_F(PlayerControllerTest, ControllerBindingsComeBeforeThePawnsAndConsumeTheKey)
{
	int32 ControllerCount = 0;
	int32 PawnCount = 0;
	CountAction(Controller->InputComponent, ControllerCount);
	CountAction(Pawn->InputComponent, PawnCount);
	Controller->InputKey(EKeys::T, IE_Pressed, 1.0f, false);
	Test.Tick();
	// Both components bind the same action, but CountAction leaves bConsumeInput at its default,
	// so the controller's binding uses up the press and the pawn's count stays 0.
	EXPECT_EQ(ControllerCount, 1);
	EXPECT_EQ(PawnCount, 0);
}

TEST_F(PlayerControllerTest, InputRunsWhilePausedOnlyForBindingsThatAllowIt)
{
	int32 Normal = 0;
	int32 WhilePaused = 0;
	// Both bindings sit on one component and share one key, so bExecuteWhenPaused is all that
	// tells them apart.
	CountAction(Controller->InputComponent, Normal);
	CountAction(Controller->InputComponent, WhilePaused, true);
	ASSERT_TRUE(Controller->SetPause(true));
	Controller->InputKey(EKeys::T, IE_Pressed, 1.0f, false);
	Test.Tick();
	EXPECT_EQ(Normal, 0);
	EXPECT_EQ(WhilePaused, 1);
}

TEST_F(PlayerControllerTest, CinematicModeTakesAndGivesBackEachBlockOnce)
{
	Controller->SetCinematicMode(true, true, true, true, true);
	EXPECT_TRUE(Controller->bCinematicMode);
	EXPECT_FALSE(Controller->GetHUD()->bShowHUD);
	EXPECT_TRUE(Pawn->IsHidden());
	EXPECT_TRUE(Controller->IsMoveInputIgnored());
	EXPECT_TRUE(Controller->IsLookInputIgnored());

	// Asks for the move and look blocks a second time. The single switch-off that follows must
	// release both, so a repeated request may not be counted twice.
	Controller->SetCinematicMode(true, false, false, true, true);
	Controller->SetCinematicMode(false, false, false, true, true);
	EXPECT_FALSE(Controller->IsMoveInputIgnored());
	EXPECT_FALSE(Controller->IsLookInputIgnored());
	// The switch-off passed false for the second and third arguments, so the HUD and the pawn stay
	// hidden until a call names them.
	EXPECT_FALSE(Controller->GetHUD()->bShowHUD);
	EXPECT_TRUE(Pawn->IsHidden());

	Controller->SetCinematicMode(false, true, true, false, false);
	EXPECT_TRUE(Controller->GetHUD()->bShowHUD);
	EXPECT_FALSE(Pawn->IsHidden());
}

TEST_F(PlayerControllerTest, RestartLevelConsoleCommandRequestsTravel)
{
	// Checked first, so that the pending travel seen below can be put down to the command. The
	// test ends at the request and does not carry the travel out.
	EXPECT_FALSE(GEngine->HasPendingTravel());
	Controller->ConsoleCommand(TEXT("RestartLevel"), false);
	EXPECT_TRUE(GEngine->HasPendingTravel());
}

TEST_F(PlayerControllerTest, ClientSetHudReplacesTheHud)
{
	// Kept to prove that the old HUD is destroyed and not merely dropped by the controller.
	AHUD* OldHUD = Controller->GetHUD();
	Controller->ClientSetHUD(AHUD::StaticClass());
	ASSERT_NE(Controller->GetHUD(), nullptr);
	EXPECT_NE(Controller->GetHUD(), OldHUD);
	EXPECT_TRUE(OldHUD->IsActorBeingDestroyed());

	// A null class removes the HUD without putting another in its place.
	Controller->ClientSetHUD(nullptr);
	EXPECT_EQ(Controller->GetHUD(), nullptr);
}

TEST_F(PlayerControllerTest, PushedComponentsComeFirstByPriority)
{
	UInputComponent* Low = NewObject<UInputComponent>(Controller);
	UInputComponent* High = NewObject<UInputComponent>(Controller);
	Low->Priority = 1;
	High->Priority = 5;
	TArray<FString> Order;
	for (UInputComponent* Component : {Controller->InputComponent, Low, High})
	{
		FInputActionBinding Binding(TEXT("TestAction"), IE_Pressed);
		// Without this the first component would use up the press and Order would hold a single
		// name.
		Binding.bConsumeInput = false;
		const FString Name = Component == Low ? TEXT("Low") : Component == High ? TEXT("High") : TEXT("Controller");
		// Name is captured by value because it ends with each pass of the loop, while Order is
		// shared by reference and outlives the presses.
		Binding.ActionDelegate.BindLambda([&Order, Name]() { Order.Add(Name); });
		Component->AddActionBinding(Binding);
	}
	// High is pushed first and Low last, so plain stacking would put Low in front. The expected
	// order follows priority instead, 5 before 1, with the controller's own component, which is
	// not pushed, at the end.
	Controller->PushInputComponent(High);
	Controller->PushInputComponent(Low);
	Controller->InputKey(EKeys::T, IE_Pressed, 1.0f, false);
	Test.Tick();
	const TArray<FString> Expected = {TEXT("High"), TEXT("Low"), TEXT("Controller")};
	EXPECT_EQ(Order, Expected);

	EXPECT_TRUE(Controller->PopInputComponent(High));
	// The first pop already took the component out, so a second one finds nothing and reports
	// false.
	EXPECT_FALSE(Controller->PopInputComponent(High));
	Order.Empty();
	// The key is still held from the first press, so it is released and ticked before being
	// pressed anew. The release adds nothing to Order, as the bindings listen for IE_Pressed.
	Controller->InputKey(EKeys::T, IE_Released, 0.0f, false);
	Test.Tick();
	Controller->InputKey(EKeys::T, IE_Pressed, 1.0f, false);
	Test.Tick();
	const TArray<FString> WithoutHigh = {TEXT("Low"), TEXT("Controller")};
	EXPECT_EQ(Order, WithoutHigh);
}
