#pragma once

// A Slate application per test at a fixed viewport size, stepped at 60 frames a second, with named brushes whose
// painted boxes the tests look up by name.

#include "SlateBasics.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class SlateTest : public testing::Test
{
protected:
	static constexpr float FrameTime = 1.0f / 64.0f;

	void SetUp() override
	{
		FSlateApplication::Create();
		FSlateApplication::Get().SetViewportSize(FVector2D(800.0f, 600.0f));
	}
	void TearDown() override { FSlateApplication::Shutdown(); }

	static FSlateApplication& App() { return FSlateApplication::Get(); }
	static void Frame() { App().Tick(FrameTime); }

	// A brush that names itself, so that the boxes it paints can be found.
	const FSlateBrush* Brush(const TCHAR* Name, const FVector2D& ImageSize = FVector2D(32.0f, 32.0f))
	{
		auto NewBrush = std::make_unique<FSlateBrush>();
		NewBrush->ResourceName = FName(Name);
		NewBrush->ImageSize = ImageSize;
		Owned.push_back(std::move(NewBrush));
		return Owned.back().get();
	}

	// The box the brush of that name painted in the last frame, or null.
	static const FSlateDrawElement* FindBox(const TCHAR* Name)
	{
		for (const FSlateDrawElement& Element : App().GetDrawElements().GetDrawElements())
		{
			if (Element.ElementType == FSlateDrawElement::ET_Box && Element.Brush.ResourceName == FName(Name))
			{
				return &Element;
			}
		}
		return nullptr;
	}

	// The part of the box that shows: its rectangle cut by its clipping rectangle.
	static FSlateRect VisibleRect(const FSlateDrawElement& Element)
	{
		return FSlateRect(Element.Position, Element.Position + Element.Size).IntersectionWith(Element.ClippingRect);
	}

	static FPointerEvent MouseAt(const FVector2D& Position, const FKey& Button = EKeys::LeftMouseButton)
	{
		TSet<FKey> Pressed;
		Pressed.Add(Button);
		return FPointerEvent(Position, Position, Pressed, Button, 0.0f, FModifierKeysState());
	}
	static FKeyboardEvent Key(const FKey& InKey) { return FKeyboardEvent(InKey, FModifierKeysState()); }
	static FControllerEvent Button(const FKey& InKey, int32 UserIndex = 0) { return FControllerEvent(InKey, UserIndex, 0.0f, false); }

private:
	std::vector<std::unique_ptr<FSlateBrush>> Owned;
};
