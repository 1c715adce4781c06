#pragma once

// A bare application for the widget core's tests: a clock the test steps by hand and no focus.

#include "Application/SlateApplicationBase.h"
#include "Rendering/SlateRenderer.h"
#include "Widgets/SWidget.h"

class FSlateTestApplication : public FSlateApplicationBase
{
public:
	void Advance(double Seconds) { CurrentTime += Seconds; }

	TSharedPtr<SWidget> GetKeyboardFocusedWidget() const override { return nullptr; }
	FSlateRenderer* GetRenderer() const override { return &Renderer; }

private:
	mutable FSlateRenderer Renderer;
};
