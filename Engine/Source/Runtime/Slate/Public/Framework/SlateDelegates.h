#pragma once

// Delegate types the stock widgets take as events.

#include "CoreMinimal.h"
#include "Input/Reply.h"
#include "Layout/Geometry.h"

// A button-like press; returns the reply to the press.
DECLARE_DELEGATE_RetVal(FReply, FOnClicked);
// A mouse event on a widget that does not handle it itself.
DECLARE_DELEGATE_RetVal_TwoParams(FReply, FPointerEventHandler, const FGeometry&, const FPointerEvent&);
