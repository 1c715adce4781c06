#pragma once

// The part of the Slate application that widgets and animations below the Slate module need: the toolkit's clock,
// the keyboard focus and the renderer. FSlateApplication (Slate module) is the one implementation.
// Game thread only.

#include "CoreMinimal.h"

class SWidget;
class FSlateRenderer;

class SLATECORE_API FSlateApplicationBase
{
public:
	virtual ~FSlateApplicationBase();

	static bool IsInitialized() { return CurrentBaseApplication != nullptr; }
	static FSlateApplicationBase& Get()
	{
		check(CurrentBaseApplication != nullptr);
		return *CurrentBaseApplication;
	}

	// Seconds since the application was made; advanced only by its Tick, so fixed steps give exact times.
	double GetCurrentTime() const { return CurrentTime; }
	// The application's time, or 0 when there is no application.
	static double GetCurrentTimeOrZero() { return CurrentBaseApplication != nullptr ? CurrentBaseApplication->CurrentTime : 0.0; }

	virtual TSharedPtr<SWidget> GetKeyboardFocusedWidget() const = 0;
	// Never null while the application lives.
	virtual FSlateRenderer* GetRenderer() const = 0;

protected:
	FSlateApplicationBase();

	double CurrentTime = 0.0;

private:
	static FSlateApplicationBase* CurrentBaseApplication;
};
