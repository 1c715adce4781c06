#pragma once

// The game viewport widget: it holds the user interface over the game view (its content) and passes every input
// event that reaches it - unhandled by the widgets inside, or sent to it because it has keyboard focus - to its
// viewport interface. It takes keyboard focus (SetFocusToGameViewport gives it).

#include "CoreMinimal.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/ISlateViewport.h"
#include "Widgets/SCompoundWidget.h"

class SLATE_API SViewport : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SViewport) {}
	SLATE_DEFAULT_SLOT(FArguments, Content)
	SLATE_ARGUMENT(TSharedPtr<ISlateViewport>, ViewportInterface)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);

	void SetContent(const TSharedRef<SWidget>& InContent) { ChildSlot.AttachWidget(InContent); }
	// Held weakly: the game side owns its viewport object.
	void SetViewportInterface(const TSharedPtr<ISlateViewport>& InViewportInterface) { ViewportInterface = InViewportInterface; }
	TSharedPtr<ISlateViewport> GetViewportInterface() const { return ViewportInterface.Pin(); }

	bool SupportsKeyboardFocus() const override { return true; }
	FReply OnKeyboardFocusReceived(const FGeometry& MyGeometry, const FKeyboardFocusEvent& InKeyboardFocusEvent) override;
	void OnKeyboardFocusLost(const FKeyboardFocusEvent& InKeyboardFocusEvent) override;
	FReply OnKeyChar(const FGeometry& MyGeometry, const FCharacterEvent& InCharacterEvent) override;
	FReply OnKeyDown(const FGeometry& MyGeometry, const FKeyboardEvent& InKeyboardEvent) override;
	FReply OnKeyUp(const FGeometry& MyGeometry, const FKeyboardEvent& InKeyboardEvent) override;
	FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	FReply OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	FReply OnMouseMove(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	FReply OnMouseWheel(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	FReply OnMouseButtonDoubleClick(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	FReply OnControllerButtonPressed(const FGeometry& MyGeometry, const FControllerEvent& ControllerEvent) override;
	FReply OnControllerButtonReleased(const FGeometry& MyGeometry, const FControllerEvent& ControllerEvent) override;
	FReply OnControllerAnalogValueChanged(const FGeometry& MyGeometry, const FControllerEvent& ControllerEvent) override;

private:
	TWeakPtr<ISlateViewport> ViewportInterface;
};
