#pragma once

#include "CoreMinimal.h"
#include "Image.h"

#include <filesystem>
#include <unistd.h>

// A directory of its own under the system's temporary directory, removed with everything in it.
class FScopedTempDir
{
public:
	explicit FScopedTempDir(const char* Prefix)
	    : Path(std::filesystem::temp_directory_path() / (std::string(Prefix) + "-" + std::to_string(getpid())))
	{
		std::filesystem::create_directories(Path);
	}
	~FScopedTempDir() { std::filesystem::remove_all(Path); }

	FString operator/(const char* Name) const { return FString((Path / Name).string()); }

	const std::filesystem::path Path;
};

// How many pixels of Image differ from Background, and the smallest box holding all of them.
struct FChangedPixels
{
	int32 Count = 0;
	int32 MinX = 0x7fffffff;
	int32 MinY = 0x7fffffff;
	int32 MaxX = -1;
	int32 MaxY = -1;
};

inline FChangedPixels FindChangedPixels(const FImage& Image, const FColor& Background)
{
	FChangedPixels Changed;
	for (int32 Y = 0; Y < Image.Height; ++Y)
	{
		for (int32 X = 0; X < Image.Width; ++X)
		{
			if (Image.GetPixel(X, Y) != Background)
			{
				++Changed.Count;
				Changed.MinX = FMath::Min(Changed.MinX, X);
				Changed.MinY = FMath::Min(Changed.MinY, Y);
				Changed.MaxX = FMath::Max(Changed.MaxX, X);
				Changed.MaxY = FMath::Max(Changed.MaxY, Y);
			}
		}
	}
	return Changed;
}

// Source-over of a straight-alpha colour onto a straight-alpha pixel, in 0..1 units, back to 8 bits.
inline FColor ReferenceBlend(const FColor& Source, const FColor& Dest)
{
	const float SourceA = Source.A / 255.0f;
	const float DestA = Dest.A / 255.0f;
	const float OutA = SourceA + DestA * (1.0f - SourceA);
	auto Channel = [&](uint8 S, uint8 D)
	{
		const float Premultiplied = S / 255.0f * SourceA + D / 255.0f * DestA * (1.0f - SourceA);
		return static_cast<uint8>(FMath::RoundToInt(OutA > 0.0f ? Premultiplied / OutA * 255.0f : 0.0f));
	};
	return FColor(Channel(Source.R, Dest.R), Channel(Source.G, Dest.G), Channel(Source.B, Dest.B),
	              static_cast<uint8>(FMath::RoundToInt(OutA * 255.0f)));
}

inline bool NearlyEqual(const FColor& A, const FColor& B, int32 Tolerance)
{
	return FMath::Abs(A.R - B.R) <= Tolerance && FMath::Abs(A.G - B.G) <= Tolerance && FMath::Abs(A.B - B.B) <= Tolerance &&
	       FMath::Abs(A.A - B.A) <= Tolerance;
}
