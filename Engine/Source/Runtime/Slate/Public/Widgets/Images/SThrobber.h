#pragma once

// A row of pieces that pulse one after another, showing that something is going on. Each piece grows and shrinks
// (vertically, horizontally or both) and fades along the Slate application's clock; the row keeps its size.

#include "CoreMinimal.h"
#include "Styling/CoreStyle.h"
#include "Styling/ISlateStyle.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SCompoundWidget.h"

class SLATE_API SThrobber : public SCompoundWidget
{
public:
	enum EAnimation
	{
		Vertical = 0x1 << 0,
		Horizontal = 0x1 << 1,
		Opacity = 0x1 << 2,
		VerticalAndOpacity = Vertical | Opacity,
		All = Vertical | Horizontal | Opacity,
	};

	// Seconds for one pulse of every piece.
	static constexpr float PulsePeriod = 1.2f;

	SLATE_BEGIN_ARGS(SThrobber) : _PieceImage(FCoreStyle::Get().GetBrush(TEXT("Throbber.Chunk"))), _NumPieces(3), _Animate(SThrobber::All)
	{
	}
	SLATE_ARGUMENT(const FSlateBrush*, PieceImage)
	SLATE_ARGUMENT(int32, NumPieces)
	SLATE_ARGUMENT(EAnimation, Animate)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);

	// The piece's pulse at the application's current time, 0..1.
	float GetPiecePulse(int32 PieceIndex) const;

private:
	FVector2D GetPieceScale(int32 PieceIndex) const;
	FLinearColor GetPieceColor(int32 PieceIndex) const;

	int32 NumPieces = 3;
	EAnimation Animate = All;
};
