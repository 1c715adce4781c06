/*
 * Stores the canvas size passed to Init in SizeX and SizeY.
 */
#include "Engine/Canvas.h"

UCanvas::UCanvas(const class FPostConstructInitializeProperties& PCIP) : Super(PCIP) {}

void UCanvas::Init(const int32 InSizeX, const int32 InSizeY)
{
	SizeX = InSizeX;
	SizeY = InSizeY;
}
