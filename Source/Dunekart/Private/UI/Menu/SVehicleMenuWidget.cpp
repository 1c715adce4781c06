#include "UI/Menu/SVehicleMenuWidget.h"

#include "Engine/Console.h"
#include "Engine/Engine.h"
#include "Engine/GameViewportClient.h"
#include "Framework/Application/SlateApplication.h"
#include "Styling/CoreStyle.h"
#include "Styling/ISlateStyle.h"
#include "UI/Menu/SVehicleMenuItem.h"
#include "UI/Style/VehicleMenuSoundsWidgetStyle.h"
#include "UI/Style/VehicleMenuWidgetStyle.h"
#include "UI/Style/VehicleStyle.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SOverlay.h"

namespace
{
constexpr float MenuFadeDuration = 0.5f;
constexpr float MainMenuStartDelay = 0.3f;
constexpr float PanelSlideDuration = 0.2f;
constexpr float PreviewTextAlpha = 0.3f;

bool HasEntries(const TSharedPtr<TArray<FVehicleMenuItem>>& Menu)
{
	return Menu.IsValid() && Menu->Num() > 0;
}
} // namespace

void SVehicleMenuWidget::Construct(const FArguments& InArgs)
{
	Style = &FVehicleStyle::Get().GetWidgetStyle<FVehicleMenuStyle>(TEXT("DefaultVehicleMenuStyle"));

	bConsoleOpen = false;
	SelectedIndex = 0;
	OwnerHUD = InArgs._OwnerHUD;
	bGameMenu = InArgs._IsGameMenu;
	HideMenuKey = EKeys::Gamepad_Special_Right;

	SetVisibility(TAttribute<EVisibility>(this, &SVehicleMenuWidget::GetSlateVisibility));

	const FSlateBrush* NoBorder = FCoreStyle::Get().GetBrush(TEXT("NoBorder"));
	ChildSlot
	    [SNew(SOverlay) +
	     SOverlay::Slot()[SNew(SVerticalBox) +
	                      SVerticalBox::Slot()
	                          .HAlign(HAlign_Left)
	                          .VAlign(VAlign_Center)
	                          .Padding(this, &SVehicleMenuWidget::GetMenuOffset)
	                              [SNew(SBorder)
	                                   .BorderImage(NoBorder)
	                                   .Padding(FMargin(20.0f))
	                                   .DesiredSizeScale(this, &SVehicleMenuWidget::GetBottomScale)
	                                   .HAlign(HAlign_Left)
	                                   .VAlign(VAlign_Center)[SNew(SBorder)
	                                                              .BorderImage(NoBorder)
	                                                              .ColorAndOpacity(this, &SVehicleMenuWidget::GetBottomColor)
	                                                              .HAlign(HAlign_Left)
	                                                              .VAlign(VAlign_Center)[SNew(SHorizontalBox) +
	                                                                                     SHorizontalBox::Slot().AutoWidth().Padding(
	                                                                                         this, &SVehicleMenuWidget::GetLeftMenuOffset)
	                                                                                         [SAssignNew(LeftBox, SVerticalBox)] +
	                                                                                     SHorizontalBox::Slot().AutoWidth().Padding(
	                                                                                         this, &SVehicleMenuWidget::GetSubMenuOffset)
	                                                                                         [SAssignNew(RightBox, SVerticalBox)]]]]]];
}

SVehicleMenuWidget::~SVehicleMenuWidget() {}

FVehicleMenuItem& SVehicleMenuWidget::AddMenuItem(TSharedPtr<TArray<FVehicleMenuItem>>& Menu, const FText& Text)
{
	if (!Menu.IsValid())
	{
		Menu = MakeShared<TArray<FVehicleMenuItem>>();
	}
	return (*Menu)[Menu->Add(FVehicleMenuItem(Text))];
}

FVehicleMenuItem& SVehicleMenuWidget::AddCustomWidgetMenuItem(TSharedPtr<TArray<FVehicleMenuItem>>& Menu,
                                                              const TSharedPtr<SWidget>& CustomWidget)
{
	if (!Menu.IsValid())
	{
		Menu = MakeShared<TArray<FVehicleMenuItem>>();
	}
	return (*Menu)[Menu->Add(FVehicleMenuItem(CustomWidget))];
}

void SVehicleMenuWidget::SetupAnimations()
{
	const float StartDelay = bGameMenu ? 0.0f : MainMenuStartDelay;

	SubMenuAnimation = FCurveSequence();
	SubMenuCurve = SubMenuAnimation.AddCurve(0.0f, PanelSlideDuration, ECurveEaseFunction::QuadInOut);

	LeftMenuAnimation = FCurveSequence();
	LeftMenuCurve = LeftMenuAnimation.AddCurve(0.0f, PanelSlideDuration, ECurveEaseFunction::QuadInOut);
	LeftMenuAnimation.Play();

	MenuAnimation = FCurveSequence();
	BottomScaleCurve = MenuAnimation.AddCurve(StartDelay, MenuFadeDuration, ECurveEaseFunction::QuadInOut);
	BottomColorCurve = MenuAnimation.AddCurve(StartDelay, MenuFadeDuration, ECurveEaseFunction::QuadInOut);
	MenuOffsetCurve = MenuAnimation.AddCurve(StartDelay, MenuFadeDuration, ECurveEaseFunction::QuadInOut);
}

void SVehicleMenuWidget::BuildAndShowMenu()
{
	if (!CurrentMenu.IsValid())
	{
		return;
	}
	bLeftMenuChanging = false;
	bGoingBack = false;
	BuildLeftPanel(false);
	SetupAnimations();

	if (SelectedIndex < CurrentMenu->Num())
	{
		NextMenu = (*CurrentMenu)[SelectedIndex].SubMenu;
		if (NextMenu.IsValid())
		{
			bSubMenuChanging = true;
		}
	}
	bMenuHiding = false;
	PlayMenuSound(Style->MenuEnterSound);
}

void SVehicleMenuWidget::BuildLeftPanel(bool bInGoingBack)
{
	if (!CurrentMenu.IsValid())
	{
		return;
	}
	LeftBox->ClearChildren();

	if (bLeftMenuChanging)
	{
		if (bInGoingBack && MenuHistory.Num() > 0)
		{
			CurrentMenu = MenuHistory.Pop();
			if (CurrentMenu->Num() > 0 && (*CurrentMenu)[0].SubMenu.IsValid())
			{
				NextMenu = (*CurrentMenu)[0].SubMenu;
				bSubMenuChanging = true;
			}
		}
		else if (PendingLeftMenu.IsValid())
		{
			MenuHistory.Push(CurrentMenu);
			CurrentMenu = PendingLeftMenu;
		}
	}

	for (int32 ItemIndex = 0; ItemIndex < CurrentMenu->Num(); ++ItemIndex)
	{
		FVehicleMenuItem& Item = (*CurrentMenu)[ItemIndex];
		SVerticalBox::FSlot& Slot = LeftBox->AddSlot().HAlign(HAlign_Left).AutoHeight();
		if (Item.ItemKind == EVehicleMenuItemKind::Button)
		{
			Slot[SAssignNew(Item.ButtonWidget, SVehicleMenuItem)
			         .OwnerHUD(OwnerHUD)
			         .OnClicked(this, &SVehicleMenuWidget::ButtonClicked, ItemIndex)
			         .Text(this, &SVehicleMenuWidget::GetMenuItemText, ItemIndex)];
		}
		else if (Item.CustomWidget.IsValid())
		{
			Slot[Item.CustomWidget.ToSharedRef()];
		}
	}

	SelectedIndex = 0;
	if (HasEntries(CurrentMenu) && (*CurrentMenu)[0].ItemKind == EVehicleMenuItemKind::Button)
	{
		(*CurrentMenu)[0].ButtonWidget->SetMenuItemActive(true);
		FSlateApplication::Get().SetKeyboardFocus(SharedThis(this), EKeyboardFocusCause::SetDirectly);
	}
}

void SVehicleMenuWidget::BuildRightPanel()
{
	RightBox->ClearChildren();
	if (!HasEntries(NextMenu))
	{
		return;
	}
	for (FVehicleMenuItem& Item : *NextMenu)
	{
		if (Item.ItemKind != EVehicleMenuItemKind::Button)
		{
			continue;
		}
		RightBox->AddSlot()
		    .HAlign(HAlign_Center)
		    .AutoHeight()[SAssignNew(Item.ButtonWidget, SVehicleMenuItem)
		                      .OwnerHUD(OwnerHUD)
		                      .Text(Item.Text.ToString())
		                      .InactiveTextAlpha(PreviewTextAlpha)];
	}
}

FString SVehicleMenuWidget::GetMenuItemText(int32 Index) const
{
	if (!CurrentMenu.IsValid() || !CurrentMenu->IsValidIndex(Index))
	{
		return FString();
	}
	return (*CurrentMenu)[Index].Text.ToString();
}

FReply SVehicleMenuWidget::ButtonClicked(int32 ButtonIndex)
{
	if (ButtonIndex == SelectedIndex)
	{
		ConfirmMenuItem();
	}
	else if (CurrentMenu.IsValid() && CurrentMenu->IsValidIndex(ButtonIndex))
	{
		if (CurrentMenu->IsValidIndex(SelectedIndex) && (*CurrentMenu)[SelectedIndex].ButtonWidget.IsValid())
		{
			(*CurrentMenu)[SelectedIndex].ButtonWidget->SetMenuItemActive(false);
		}
		SelectedIndex = ButtonIndex;
		FVehicleMenuItem& Selected = (*CurrentMenu)[SelectedIndex];
		if (Selected.ButtonWidget.IsValid())
		{
			Selected.ButtonWidget->SetMenuItemActive(true);
		}
		NextMenu = Selected.SubMenu;
		bSubMenuChanging = true;
		PlayMenuSound(
		    FVehicleStyle::Get().GetWidgetStyle<FVehicleMenuSoundsStyle>(TEXT("DefaultVehicleMenuSoundsStyle")).MenuItemChangeSound);
	}
	return FReply::Handled().SetKeyboardFocus(SharedThis(this), EKeyboardFocusCause::SetDirectly);
}

void SVehicleMenuWidget::ConfirmMenuItem()
{
	if (!CurrentMenu.IsValid() || !CurrentMenu->IsValidIndex(SelectedIndex))
	{
		return;
	}
	const FVehicleMenuItem& Selected = (*CurrentMenu)[SelectedIndex];
	if (Selected.OnConfirm.IsBound())
	{
		// A copy: the action may rebuild the menu that holds the entry.
		const FOnMenuItemConfirmed OnConfirm = Selected.OnConfirm;
		OnConfirm.Execute();
	}
	else if (HasEntries(Selected.SubMenu))
	{
		EnterSubMenu();
	}
}

void SVehicleMenuWidget::EnterSubMenu()
{
	bLeftMenuChanging = true;
	bGoingBack = false;
	PlayMenuSound(Style->MenuEnterSound);
}

void SVehicleMenuWidget::MenuGoBack()
{
	if (MenuHistory.Num() > 0)
	{
		bLeftMenuChanging = true;
		bGoingBack = true;
		PlayMenuSound(Style->MenuExitSound);
	}
	else if (bGameMenu)
	{
		PlayMenuSound(Style->MenuExitSound);
		OnToggleMenu.ExecuteIfBound();
	}
}

void SVehicleMenuWidget::FadeIn()
{
	MenuAnimation.Play();
	FSlateApplication::Get().SetKeyboardFocus(SharedThis(this), EKeyboardFocusCause::SetDirectly);
}

void SVehicleMenuWidget::HideMenu()
{
	if (bMenuHiding)
	{
		return;
	}
	if (MenuAnimation.IsAtEnd())
	{
		MenuAnimation.PlayReverse();
	}
	else
	{
		MenuAnimation.Reverse();
	}
	bMenuHiding = true;
}

void SVehicleMenuWidget::Tick(const FGeometry& AllottedGeometry, const double InCurrentTime, const float InDeltaTime)
{
	SCompoundWidget::Tick(AllottedGeometry, InCurrentTime, InDeltaTime);

	bool bConsoleIsOpenNow = false;
	if (GEngine != nullptr && GEngine->GameViewport != nullptr && GEngine->GameViewport->ViewportConsole != nullptr)
	{
		const FName ConsoleState = GEngine->GameViewport->ViewportConsole->ConsoleState;
		bConsoleIsOpenNow = ConsoleState == NAME_Typing || ConsoleState == NAME_Open;
	}
	if (bConsoleIsOpenNow)
	{
		if (!bConsoleOpen)
		{
			bConsoleOpen = true;
			FSlateApplication::Get().SetFocusToGameViewport();
		}
	}
	else if (bConsoleOpen)
	{
		bConsoleOpen = false;
		FSlateApplication::Get().SetKeyboardFocus(SharedThis(this), EKeyboardFocusCause::SetDirectly);
	}

	if (MenuAnimation.IsAtStart())
	{
		if (!bMenuHiding)
		{
			FadeIn();
		}
		else
		{
			bMenuHiding = false;
			OnMenuHidden.ExecuteIfBound();
		}
	}

	if (!MenuAnimation.IsAtEnd())
	{
		return;
	}

	if (bLeftMenuChanging)
	{
		if (LeftMenuAnimation.IsAtEnd())
		{
			PendingLeftMenu = NextMenu;
			if (HasEntries(NextMenu) && HasEntries((*NextMenu)[0].SubMenu))
			{
				NextMenu = (*NextMenu)[0].SubMenu;
			}
			else
			{
				NextMenu.Reset();
			}
			bSubMenuChanging = true;
			LeftMenuAnimation.PlayReverse();
		}
		if (!LeftMenuAnimation.IsPlaying())
		{
			if (HasEntries(CurrentMenu))
			{
				BuildLeftPanel(bGoingBack);
				LeftMenuAnimation.Play();
			}
			if (IsLoneCustomWidgetMenu())
			{
				FSlateApplication::Get().SetKeyboardFocus((*CurrentMenu)[0].CustomWidget, EKeyboardFocusCause::SetDirectly);
			}
			bLeftMenuChanging = false;
		}
	}

	if (bSubMenuChanging)
	{
		if (SubMenuAnimation.IsAtEnd())
		{
			SubMenuAnimation.PlayReverse();
		}
		if (!SubMenuAnimation.IsPlaying())
		{
			if (HasEntries(NextMenu))
			{
				BuildRightPanel();
				SubMenuAnimation.Play();
			}
			bSubMenuChanging = false;
		}
	}
}

bool SVehicleMenuWidget::IsLoneCustomWidgetMenu() const
{
	return CurrentMenu.IsValid() && CurrentMenu->Num() == 1 && (*CurrentMenu)[0].ItemKind == EVehicleMenuItemKind::CustomWidget &&
	       (*CurrentMenu)[0].CustomWidget.IsValid();
}

FReply SVehicleMenuWidget::OnKeyboardFocusReceived(const FGeometry&, const FKeyboardFocusEvent&)
{
	if (IsLoneCustomWidgetMenu())
	{
		return FReply::Handled().ReleaseJoystickCapture().SetKeyboardFocus((*CurrentMenu)[0].CustomWidget.ToSharedRef(),
		                                                                   EKeyboardFocusCause::SetDirectly);
	}
	return FReply::Handled().ReleaseMouseCapture().CaptureJoystick(SharedThis(this));
}

FReply SVehicleMenuWidget::OnKeyDown(const FGeometry&, const FKeyboardEvent& InKeyboardEvent)
{
	const FKey Key = InKeyboardEvent.GetKey();
	const int32 NumEntries = CurrentMenu.IsValid() ? CurrentMenu->Num() : 0;
	if (Key == EKeys::Up)
	{
		if (SelectedIndex - 1 >= 0)
		{
			ButtonClicked(SelectedIndex - 1);
		}
	}
	else if (Key == EKeys::Down)
	{
		if (SelectedIndex + 1 < NumEntries)
		{
			ButtonClicked(SelectedIndex + 1);
		}
	}
	else if (Key == EKeys::Enter)
	{
		ConfirmMenuItem();
	}
	else if (Key == EKeys::Escape)
	{
		MenuGoBack();
	}
	else
	{
		return FReply::Unhandled();
	}
	return FReply::Handled();
}

FReply SVehicleMenuWidget::OnControllerButtonPressed(const FGeometry&, const FControllerEvent& ControllerEvent)
{
	const FKey Key = ControllerEvent.GetEffectingButton();
	const int32 NumEntries = CurrentMenu.IsValid() ? CurrentMenu->Num() : 0;
	if (Key == EKeys::Gamepad_DPad_Up || Key == EKeys::Gamepad_LeftStick_Up)
	{
		if (SelectedIndex > 0)
		{
			ButtonClicked(SelectedIndex - 1);
		}
	}
	else if (Key == EKeys::Gamepad_DPad_Down || Key == EKeys::Gamepad_LeftStick_Down)
	{
		if (SelectedIndex + 1 < NumEntries)
		{
			ButtonClicked(SelectedIndex + 1);
		}
	}
	else if (Key == EKeys::Gamepad_FaceButton_Bottom)
	{
		ConfirmMenuItem();
	}
	else if (Key == EKeys::Gamepad_FaceButton_Right || Key == EKeys::Gamepad_Special_Left)
	{
		MenuGoBack();
	}
	else if (Key.GetFName() == HideMenuKey.GetFName())
	{
		OnToggleMenu.ExecuteIfBound();
	}
	else
	{
		return FReply::Unhandled();
	}
	return FReply::Handled();
}

FReply SVehicleMenuWidget::OnMouseButtonDown(const FGeometry&, const FPointerEvent&)
{
	// During the fade-out a press is ignored, so the fade-out ends and OnMenuHidden fires as the HUD expects.
	if (MenuAnimation.IsPlaying() && !bMenuHiding)
	{
		MenuAnimation.JumpToEnd();
	}
	return FReply::Handled().SetKeyboardFocus(SharedThis(this), EKeyboardFocusCause::SetDirectly);
}

void SVehicleMenuWidget::PlayMenuSound(const FSlateSound& Sound) const
{
	FSlateApplication::Get().PlaySound(Sound, 0);
}

EVisibility SVehicleMenuWidget::GetSlateVisibility() const
{
	return bConsoleOpen ? EVisibility::HitTestInvisible : EVisibility::Visible;
}

FMargin SVehicleMenuWidget::GetMenuOffset() const
{
	return FMargin(MenuOffsetCurve.GetLerp() * 1200.0f - 820.0f, 0.0f, 0.0f, 0.0f);
}

FVector2D SVehicleMenuWidget::GetBottomScale() const
{
	const float Lerp = BottomScaleCurve.GetLerp();
	return FVector2D(Lerp, Lerp);
}

FLinearColor SVehicleMenuWidget::GetBottomColor() const
{
	return FLinearColor(1.0f, 1.0f, 1.0f, BottomColorCurve.GetLerp());
}

FMargin SVehicleMenuWidget::GetLeftMenuOffset() const
{
	const float Width = LeftBox->GetDesiredSize().X;
	return FMargin(0.0f, 0.0f, Width * LeftMenuCurve.GetLerp() - Width, 0.0f);
}

FMargin SVehicleMenuWidget::GetSubMenuOffset() const
{
	const float Width = RightBox->GetDesiredSize().X;
	return FMargin(0.0f, 0.0f, Width * SubMenuCurve.GetLerp() - Width, 0.0f);
}
