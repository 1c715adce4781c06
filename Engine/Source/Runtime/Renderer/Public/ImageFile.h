#pragma once

// PNG files in and out of FImage (libpng). Failures are logged on LogRenderer and never stop the program.

#include "CoreMinimal.h"
#include "Image.h"

// Reads any PNG (palette, grey, 16-bit and gamma-tagged files are converted to 8-bit sRGB RGBA). On failure OutImage
// is left empty. Pictures wider or taller than 16384 pixels are refused as damaged.
bool LoadPNG(const FString& Path, FImage& OutImage);

// Writes Image as an 8-bit RGBA PNG, replacing any file at Path. An empty image or an unwritable path fails.
bool SavePNG(const FImage& Image, const FString& Path);
