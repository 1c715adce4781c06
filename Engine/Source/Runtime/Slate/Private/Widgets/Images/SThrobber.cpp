/*
 * Builds a row of equal pieces once and then animates them through bound attributes. Each piece's
 * border asks GetPieceScale and GetPieceColor for its look, and both work it out from the
 * application clock through GetPiecePulse, so no animation state is stored or advanced.
 */
#include "Widgets/Images/SThrobber.h"

#include "Application/SlateApplicationBase.h"
#include "Widgets/Images/SImage.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/SBoxPanel.h"

#include <cmath>

void SThrobber::Construct(const FArguments& InArgs)
{
	// At least one piece, which also keeps the division by NumPieces in GetPiecePulse valid.
	NumPieces = FMath::Max(1, InArgs._NumPieces);
	Animate = InArgs._Animate;
	const FSlateBrush* PieceImage = InArgs._PieceImage;
	const FVector2D PieceSize = PieceImage != nullptr ? PieceImage->ImageSize : FVector2D(0.0f, 0.0f);

	TSharedRef<SHorizontalBox> Row = SNew(SHorizontalBox);
	for (int32 PieceIndex = 0; PieceIndex < NumPieces; ++PieceIndex)
	{
		// The box keeps the piece's room while the border inside it grows and shrinks.
		TSharedRef<SWidget> Piece = SNew(SBorder)
		                                .BorderImage(FCoreStyle::Get().GetBrush(TEXT("NoBorder")))
		                                .Padding(0.0f)
		                                .DesiredSizeScale(this, &SThrobber::GetPieceScale, PieceIndex)
		                                .ColorAndOpacity(this, &SThrobber::GetPieceColor, PieceIndex)[SNew(SImage).Image(PieceImage)];
		TSharedRef<SWidget> Room =
		    SNew(SBox).WidthOverride(PieceSize.X).HeightOverride(PieceSize.Y).HAlign(HAlign_Center).VAlign(VAlign_Center)[Piece];
		Row->AddSlot().AutoWidth().VAlign(VAlign_Center)[Room];
	}
	ChildSlot[Row];
}

float SThrobber::GetPiecePulse(int32 PieceIndex) const
{
	// Each piece trails the one before it by 1/NumPieces of a period. With 4 pieces at time 0,
	// piece 1 has phase -0.25, which the floor wraps to 0.75, giving a pulse of 0.5.
	const double Phase = FSlateApplicationBase::GetCurrentTimeOrZero() / PulsePeriod - static_cast<double>(PieceIndex) / NumPieces;
	return 0.5f - 0.5f * FMath::Cos(static_cast<float>(2.0 * PI * (Phase - std::floor(Phase))));
}

FVector2D SThrobber::GetPieceScale(int32 PieceIndex) const
{
	// Runs from half to full size, so a piece doesn't outgrow its reserved room.
	const float Scale = 0.5f + 0.5f * GetPiecePulse(PieceIndex);
	return FVector2D((Animate & Horizontal) != 0 ? Scale : 1.0f, (Animate & Vertical) != 0 ? Scale : 1.0f);
}

FLinearColor SThrobber::GetPieceColor(int32 PieceIndex) const
{
	return FLinearColor(1.0f, 1.0f, 1.0f, (Animate & Opacity) != 0 ? 0.3f + 0.7f * GetPiecePulse(PieceIndex) : 1.0f);
}
